#pragma once

#include "runtime/display/Canvas.h"
#include "runtime/text/TextField.h"

// Private to runtime/text.
namespace tw {

/// Draws a field's lines, its selection and its caret.
class TextPainter {
public:
    TextPainter(const TextField& field, const Canvas& canvas);

    void paint(bool withCaret) const;

private:
    void paintSelection(int line, std::uint32_t background) const;
    void paintCaret() const;
    /// Adds a rectangle of the layout to the path, with its edges between pixels.
    void addSharpRectangle(const Rect& rect) const;

    const TextField& _field;
    const TextLayout& _layout;
    cairo_t* _cairo;
    Point _origin;
    Matrix _toPixels;
    Rect _box;  // the field, in the layout's coordinates
};

}  // namespace tw
