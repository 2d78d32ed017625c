#pragma once

#include <string_view>

namespace tw {

/// A pointer whose look is chosen by name.
class ICursor {
public:
    virtual ~ICursor() = default;

    virtual void show(std::string_view name) = 0;
    virtual void hide() = 0;
};

}  // namespace tw
