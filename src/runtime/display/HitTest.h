#pragma once

#include "runtime/display/DisplayObject.h"

namespace tw {

/// Finds what lies at a point, which is given in the coordinates of the object that is asked.
class HitTest {
public:
    /// The topmost object there that takes pointer events; null for none.
    [[nodiscard]] static DisplayObject* target(DisplayObject& object, Point local);

private:
    struct Hit {
        bool touched = false;
        DisplayObject* target = nullptr;
    };

    [[nodiscard]] static Hit search(DisplayObject& object, Point local);
    /// Whether the object or a visible descendant has content there, whatever the pointer switches and the masks.
    [[nodiscard]] static bool touches(const DisplayObject& object, Point local);
};

}  // namespace tw
