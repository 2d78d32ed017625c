/*
 * Draws the visible part of a text field in the coordinates of its layout. Painting first moves
 * the cairo origin to the text and clips to the field's box, then draws each line with its
 * selection over it, and the caret last. The translation and the clip are still on the context
 * when paint returns. The painter only refers to the field and its layout, so both must outlive
 * it.
 */
#include "runtime/text/TextPainter.h"

#include <algorithm>

#include "runtime/object/Numbers.h"
#include "runtime/text/TextLayout.h"

namespace tw {
namespace {

constexpr std::uint32_t SELECTED_TEXT = 0xFFFFFF;
constexpr std::uint32_t SELECTION = 0x000000;
constexpr std::uint32_t SELECTION_WITHOUT_FOCUS = 0x808080;
constexpr double LINE_HEIGHTS_PER_CARET_WIDTH = 22;

}  // namespace

TextPainter::TextPainter(const TextField& field, const Canvas& canvas)
    : _field(field),
      _layout(field.layout()),
      _cairo(canvas.context),
      _origin(field.textOrigin()),
      _toPixels(Matrix::translation(_origin.x, _origin.y).then(canvas.matrix)),
      _box(field.contentBounds().translated(Point() - _origin)) {}

void TextPainter::paint(bool withCaret) const {
    cairo_translate(_cairo, _origin.x, _origin.y);
    addSharpRectangle(_box);
    cairo_clip(_cairo);

    const bool active = _field.hasFocus() && _field.takesFocus();
    const bool withSelection = !_field.selection().empty() && (active || _field.alwaysShowSelection());
    // The scroll position counts lines from 1, the layout from 0.
    for (int line = _field.scrollV() - 1; line <= _layout.lineAt(_box.bottom()); ++line) {
        _layout.paint(_cairo, line);
        if (withSelection) paintSelection(line, active ? SELECTION : SELECTION_WITHOUT_FOCUS);
    }
    if (withCaret && _field.selection().empty()) paintCaret();
}

void TextPainter::paintSelection(int line, std::uint32_t background) const {
    cairo_save(_cairo);
    // The line is drawn again in one colour inside these boxes, so a glyph that is partly selected
    // changes colour at the box's edge. Without boxes the clip is empty and nothing is drawn.
    for (const Rect& box : _layout.boxesOf(_field.selection(), line)) addSharpRectangle(box);
    cairo_clip(_cairo);
    setSourceColor(_cairo, background);
    cairo_paint(_cairo);
    _layout.paint(_cairo, line, SELECTED_TEXT);
    cairo_restore(_cairo);
}

void TextPainter::paintCaret() const {
    const auto& line = _layout.lines()[_layout.lineOf(_field.caretIndex())];
    const double width = std::max(roundHalfUp(line.height() / LINE_HEIGHTS_PER_CARET_WIDTH), 1.0);
    // Pulls a caret after the last character back inside the right edge; in a box narrower than
    // the caret the left edge wins.
    const double x = std::max(std::min(_layout.caretX(_field.caretIndex()), _box.right() - width), _box.x);
    addSharpRectangle({x, line.y, width, line.height()});
    setSourceColor(_cairo, *_field.attributesFor(_field.selection()).color);
    cairo_fill(_cairo);
}

void TextPainter::addSharpRectangle(const Rect& rect) const {
    Rect sharp = rect;
    if (const auto fromPixels = _toPixels.inverse(); fromPixels && _toPixels.isUpright()) {
        Rect pixels = _toPixels.apply(rect).rounded();
        // A thin rectangle keeps at least one pixel after rounding, and an empty one stays empty.
        pixels.width = std::max(pixels.width, rect.isEmpty() ? 0.0 : 1.0);
        sharp = fromPixels->apply(pixels);
    }
    cairo_rectangle(_cairo, sharp.x, sharp.y, sharp.width, sharp.height);
}

}  // namespace tw
