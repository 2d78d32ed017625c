#pragma once

#include "runtime/display/Shape.h"

namespace tw {

/// The small triangle of an unskinned combo box or scroll bar.
class PlainArrow : public Shape {
public:
    enum class Pointing { Up, Down };

    explicit PlainArrow(Pointing pointing);
};

}  // namespace tw
