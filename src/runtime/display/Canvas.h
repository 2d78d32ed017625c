#pragma once

#include "runtime/display/Geometry.h"

using cairo_t = struct _cairo;  // NOLINT(bugprone-reserved-identifier)

namespace tw {

/// What a display object paints itself on.
struct Canvas {
    /// Set up for the object's own coordinates; its state is restored afterwards.
    cairo_t* context = nullptr;
    /// From the object's own coordinates to pixels.
    Matrix matrix;
    /// The opacity to paint with. It is 1 unless the object `fadesItself()`.
    double alpha = 1;
    /// The pixels that can ever be seen, of which the context's clip may leave only some.
    Rect window;
    /// The window is one cell of a nine-slice grid, which the matrix fits exactly: nothing may move to meet a pixel.
    bool sliced = false;
    /// The object serves as a mask, so its transparent fills count as solid.
    bool masking = false;
};

}  // namespace tw
