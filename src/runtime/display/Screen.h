#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/display/Geometry.h"

namespace tw {

enum class Cursor { Arrow, Hand, Text };

/// Somebody's pixels, row by row, each 0xAARRGGBB. A screen ignores the alpha.
struct PixelBuffer {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    /// Pixels, not bytes, from one row to the next.
    int stride = 0;
};

/// Where a host shows the stage. What goes the other way, the host feeds to the `InputRouter`.
class Screen {
public:
    virtual ~Screen() = default;

    /// The size in pixels that the stage starts with; the host reports later ones to `InputRouter::resize`.
    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;

    /// While false, nothing is drawn at the end of a turn and changes pile up.
    [[nodiscard]] virtual bool isWatched() const { return true; }
    /// The picture to draw in, asked for anew each time. It must still hold what was drawn last; a host that lost it
    /// calls `InputRouter::expose`.
    [[nodiscard]] virtual PixelBuffer picture() = 0;
    /// Shows the parts of the picture that were drawn: at least one, all whole pixels inside it.
    virtual void present(const std::vector<Rect>& parts) = 0;

    virtual void setCursor(Cursor cursor) = 0;
    /// Starts text input, with the on-screen keyboard if there is one, for a field at this place; none ends it.
    virtual void setTextInput(const std::optional<Rect>& field) = 0;
};

}  // namespace tw
