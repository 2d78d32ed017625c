#pragma once

#include <functional>

#include "runtime/display/Canvas.h"
#include "runtime/display/Screen.h"

using cairo_surface_t = struct _cairo_surface;  // NOLINT(bugprone-reserved-identifier)

namespace tw {

/// Premultiplied pixels that can be drawn on and drawn from.
class Raster {
public:
    /// Transparent at first. An opaque one ignores its alpha, which makes it quicker to draw from. Throws when there
    /// can be none of that size.
    Raster(int width, int height, bool opaque = false);
    /// A view of a screen's picture.
    explicit Raster(const PixelBuffer& picture);
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;
    ~Raster();

    [[nodiscard]] cairo_surface_t* surface() const { return _surface; }
    /// To read or to change.
    [[nodiscard]] PixelBuffer pixels() const;

    /// Lends a context in which the raster's top left pixel is at `origin`.
    void paint(Point origin, const std::function<void(cairo_t*)>& painting);
    /// Draws the raster pixel for pixel, whatever the context's transform.
    void blit(cairo_t* context, Point origin, double alpha) const;

private:
    cairo_surface_t* _surface;
};

/// Restores a context's state at the end of a scope.
class SavedState {
public:
    explicit SavedState(cairo_t* context);
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState();

private:
    cairo_t* _context;
};

/// False, and nothing is changed, for a matrix that flattens the plane.
bool setTransform(cairo_t* context, const Matrix& matrix);
void clipTo(cairo_t* context, const Rect& area);
void setColor(cairo_t* context, std::uint32_t color, double alpha);
/// Makes a raster, in the context's present coordinates, the source; without `repeat` its edges continue outward.
void setPicture(cairo_t* context, const Raster& picture, bool repeat, bool smooth);

/// The matrix, changed as little as makes an upright rectangle's edges meet whole pixels.
[[nodiscard]] Matrix snapped(const Matrix& matrix, const Rect& rect);

}  // namespace tw
