#pragma once

namespace tw {

/// A width and a height.
struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

}  // namespace tw
