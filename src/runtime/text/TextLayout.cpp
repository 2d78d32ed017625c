/*
 * Turns a rich text into positioned lines and answers where characters, carets and selections lie
 * in them. The constructor cuts the text at line feeds, gives each paragraph its own Pango layout,
 * stacks the lines from top to bottom and then aligns them. _lines and _shaped run in parallel,
 * and the Pango lines in _shaped belong to the layouts that _paragraphs keeps alive. Callers count
 * characters of the whole text while Pango counts UTF-8 bytes of one paragraph, so queries pass
 * through indexOfByte and byteOfIndex.
 */
#include "runtime/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"

namespace tw {
namespace {

constexpr char32_t PASSWORD_BULLET = 0x2022;

// The clamp in saneLength keeps the result well inside an int: 10000 pixels become 10240000 units.
int toUnits(double length) {
    return pango_units_from_double(saneLength(length));
}

int byteOffset(const char* text, int characters) {
    return static_cast<int>(g_utf8_offset_to_pointer(text, characters) - text);
}

// Every attribute read here must be set, since the optionals are dereferenced unchecked. The list
// takes ownership of what is inserted, and the byte range has to be on the attribute before that.
void addAttributes(PangoAttrList* list, int firstByte, int endByte, const TextAttributes& style, double thickness) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = firstByte;
        attribute->end_index = endByte;
        pango_attr_list_insert(list, attribute);
    };
    add(pango_attr_font_desc_new(programState<Typesetter>().fontFor(style, thickness)->description.get()));
    if (*style.letterSpacing != 0) add(pango_attr_letter_spacing_new(toUnits(*style.letterSpacing)));
    if (!*style.kerning) add(pango_attr_font_features_new("kern=0"));

    // Pango does not draw these two, but they make it end a run of glyphs wherever they change.
    add(pango_attr_foreground_new(*style.color >> 16 & 0xFF, *style.color >> 8 & 0xFF, *style.color & 0xFF));
    if (*style.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
}

// Walks the spans in order and moves range.begin forward as characters are styled. For the range 5
// to 12 and spans ending at 3, 8 and 20, the first is skipped, the second styles three characters
// and the third four. In a password, where a bullet takes three bytes, those are bytes 0 to 9 and
// 9 to 21.
PangoOwner<PangoLayout> shape(const RichText& text, TextRange range, const TextLayout::Options& options) {
    // One bullet stands for each character, so indices stay those of the real text although the
    // byte offsets differ.
    const std::string shown =
        options.password ? toUtf8(std::u32string(range.length(), PASSWORD_BULLET)) : toUtf8(text.slice(range));
    const PangoOwner<PangoAttrList> attributes(pango_attr_list_new());
    int byte = 0;
    for (const auto& span : text.spans()) {
        const int end = std::min(span.end, range.end);
        // Passes over spans that end before the paragraph and, once range.begin has reached its
        // end, those that follow it.
        if (end <= range.begin) continue;
        const int endByte = byte + byteOffset(shown.c_str() + byte, end - range.begin);
        addAttributes(attributes.get(), byte, endByte, span.attributes, options.thickness);
        byte = endByte;
        range.begin = end;
    }
    auto layout = programState<Typesetter>().newLayout();
    pango_layout_set_text(layout.get(), shown.data(), static_cast<int>(shown.size()));
    pango_layout_set_attributes(layout.get(), attributes.get());
    return layout;
}

void wrap(PangoLayout* layout, const TextAttributes& style, double width) {
    // Pango reads a width of -1 as unlimited, so margins that use up the whole width leave one
    // unit instead.
    pango_layout_set_width(layout, std::max(toUnits(width - *style.leftMargin - *style.rightMargin), 1));
    // Pango takes a negative indent as a hanging one, which would push the later lines in. Here it
    // only moves the first line to the left, through the left margin that addParagraph stores.
    pango_layout_set_indent(layout, std::max(toUnits(*style.indent), 0));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_justify(layout, style.align == TextAlign::Justify);
}

double widthOf(const PangoLayoutLine& line) {
    double width = 0;
    for (const GSList* run = line.runs; run; run = run->next) {
        width += pango_units_to_double(pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs));
    }
    return width;
}

// Glyphs are sharpest, and an underline is crisp, when the baseline lies between two rows of device pixels.
double snappedToPixelRow(cairo_t* cairo, double y) {
    double x = 0;
    cairo_user_to_device(cairo, &x, &y);
    // At a scale of 2 and no offset, a y of 10.3 is 20.6 on the device, rounds to 21 and comes
    // back as 10.5.
    y = std::round(y);
    cairo_device_to_user(cairo, &x, &y);
    return y;
}

}  // namespace

void setSourceColor(cairo_t* cairo, std::uint32_t color) {
    cairo_set_source_rgb(cairo, (color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0);
}

TextLayout::TextLayout(RichText text, const TextAttributes& blank, const Options& options) : _text(std::move(text)) {
    // The comparison includes the length, so an empty text and the end of a text after a line feed
    // still get a line. "ab" and a line feed give the ranges 0 to 2 and 3 to 3.
    for (int begin = 0; begin <= _text.length();) {
        const int end = static_cast<int>(std::min(_text.characters().find('\n', begin), _text.characters().size()));
        addParagraph({begin, end}, _text.empty() ? blank : _text.attributesAt(begin), options);
        begin = end + 1;
    }
    align(options.width);
}

void TextLayout::addParagraph(TextRange range, const TextAttributes& style, const Options& options) {
    // The raw pointer outlives growth of _paragraphs, because only the owners move and not the
    // layouts.
    PangoLayout* layout = _paragraphs.emplace_back(shape(_text, range, options)).get();
    if (options.wrap) wrap(layout, style, options.width);

    double indent = saneLength(*style.indent);
    // Wrapping must be set before this point: changing a layout makes Pango discard the lines it
    // has broken, and _shaped keeps pointers to them.
    for (const GSList* item = pango_layout_get_lines_readonly(layout); item; item = item->next) {
        auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
        // The exchange gives the indent to the first line alone. With a margin of 10 and an indent
        // of 20, the lines start at 30, 10, 10.
        const Shaped shaped{glyphs, range.begin, *style.align, saneLength(*style.leftMargin) + std::exchange(indent, 0),
                            saneLength(*style.rightMargin)};
        Line line{.range = {indexOfByte(shaped, glyphs->start_index),
                            indexOfByte(shaped, glyphs->start_index + glyphs->length)},
                  .y = _lines.empty() ? 0 : _lines.back().bottom() + _lines.back().leading,
                  .width = widthOf(*glyphs),
                  .leading = saneLength(*style.leading)};
        // Has to come before the line is stored, since the next line's y is taken from this one's
        // bottom.
        measureHeight(line, style, options.thickness);
        _textWidth = std::max(_textWidth, line.width);
        _widthWithMargins = std::max(_widthWithMargins, shaped.leftMargin + line.width + shaped.rightMargin);
        _lines.push_back(line);
        _shaped.push_back(shaped);
    }
}

// From the fonts that were asked for, so that a glyph from a fallback font does not move the baseline.
void TextLayout::measureHeight(Line& line, const TextAttributes& style, double thickness) const {
    const auto makeRoomFor = [&](const TextAttributes& attributes) {
        const auto font = programState<Typesetter>().fontFor(attributes, thickness);
        line.ascent = std::max(line.ascent, font->ascent);
        line.descent = std::max(line.descent, font->descent);
    };
    // A line without characters overlaps no span, so the paragraph's style gives its height.
    if (line.range.empty()) return makeRoomFor(style);
    for (const auto& span : _text.spans()) {
        if (span.end > line.range.begin) makeRoomFor(span.attributes);
        if (span.end >= line.range.end) break;
    }
}

void TextLayout::align(double width) {
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        const Shaped& shaped = _shaped[i];
        const double spare =
            std::max(saneLength(width) - shaped.leftMargin - shaped.rightMargin - _lines[i].width, 0.0);
        const double share = shaped.align == TextAlign::Right ? 1 : shaped.align == TextAlign::Center ? 0.5 : 0;
        _lines[i].x = shaped.leftMargin + spare * share;
    }
}

int TextLayout::lineOf(int index) const {
    const auto begun = [index](const Line& line) { return line.range.begin <= index; };
    return static_cast<int>(std::partition_point(_lines.begin() + 1, _lines.end(), begun) - _lines.begin()) - 1;
}

// Searches one by one because a strongly negative leading can put a line above its predecessor,
// and the tops are then not sorted. Heights above the text give the first line and heights below
// it the last.
int TextLayout::lineAt(double y) const {
    const auto below = std::find_if(_lines.begin() + 1, _lines.end(), [y](const Line& line) { return line.y > y; });
    return static_cast<int>(below - _lines.begin()) - 1;
}

int TextLayout::firstLineShownWith(int last, double height) const {
    int first = last;
    while (first > 0 && _lines[last].bottom() - _lines[first - 1].y <= height) --first;
    return first;
}

std::optional<int> TextLayout::characterAt(double x, double y) const {
    const int number = lineAt(y);
    const Line& line = _lines[number];
    // A positive leading counts as part of the line above it, while a negative one does not shrink
    // the line. An empty line has no width and so never holds a point.
    const bool inside =
        y >= line.y && y < line.bottom() + std::max(line.leading, 0.0) && x >= line.x && x < line.x + line.width;
    if (!inside) return std::nullopt;
    int byte = 0;
    pango_layout_line_x_to_index(_shaped[number].glyphs, pango_units_from_double(x - line.x), &byte, nullptr);
    return indexOfByte(_shaped[number], byte);
}

double TextLayout::caretX(int index) const {
    const int number = lineOf(index);
    int x = 0;
    const Line& line = _lines[number];
    // At the end of a line the caret takes the trailing edge of the last character. An empty line
    // has no such character and uses the leading edge at its start.
    const bool atEnd = index >= line.range.end && !line.range.empty();
    const int byte = byteOfIndex(_shaped[number], atEnd ? line.range.end - 1 : index);
    pango_layout_line_index_to_x(_shaped[number].glyphs, byte, atEnd, &x);
    return line.x + pango_units_to_double(x);
}

int TextLayout::caretAt(int line, double x) const {
    int byte = 0;
    int trailing = 0;
    // One pixel beyond either edge is enough to count as outside, and the clamp keeps a far-off x
    // from overflowing Pango's integer units.
    const double withinLine = std::clamp(x - _lines[line].x, -1.0, _lines[line].width + 1);
    pango_layout_line_x_to_index(_shaped[line].glyphs, pango_units_from_double(withinLine), &byte, &trailing);
    // Trailing is 0 in the leading half of a grapheme and otherwise its number of characters, so
    // the caret never lands inside a grapheme.
    return indexOfByte(_shaped[line], byte) + trailing;
}

std::vector<Rect> TextLayout::boxesOf(TextRange range, int line) const {
    const Shaped& shaped = _shaped[line];
    // Clamping both ends to the line makes a range that misses it empty, and no box is added.
    const int begin = byteOfIndex(shaped, std::clamp(range.begin, _lines[line].range.begin, _lines[line].range.end));
    const int end = byteOfIndex(shaped, std::clamp(range.end, _lines[line].range.begin, _lines[line].range.end));

    std::vector<Rect> boxes;
    double x = _lines[line].x;
    for (const GSList* item = shaped.glyphs->runs; item; item = item->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(item->data);
        const char* text = pango_layout_get_text(shaped.glyphs->layout) + run.item->offset;
        const auto edge = [&](int byte, bool trailing) {
            int offset = 0;
            pango_glyph_string_index_to_x(run.glyphs, text, run.item->length, &run.item->analysis, byte, trailing,
                                          &offset);
            return x + pango_units_to_double(offset);
        };
        // Moves the range from paragraph bytes to bytes of this run. Bytes 4 to 10 against a run
        // of 8 bytes at offset 6 become 0 to 4.
        const int first = std::max(begin - run.item->offset, 0);
        const int last = std::min(end - run.item->offset, run.item->length);
        if (first < last) {
            // The closing edge is the trailing edge of the last covered character, which in a
            // right-to-left run lies to the left of the first edge.
            const int lastCharacter = static_cast<int>(g_utf8_prev_char(text + last) - text);
            boxes.push_back(Rect::between({edge(first, false), _lines[line].y},
                                          {edge(lastCharacter, true), _lines[line].bottom()}));
        }
        x += pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
    }
    return boxes;
}

void TextLayout::paint(cairo_t* cairo, int line, std::optional<std::uint32_t> color) const {
    const double baseline = snappedToPixelRow(cairo, _lines[line].y + _lines[line].ascent);
    double x = _lines[line].x;
    for (const GSList* item = _shaped[line].glyphs->runs; item; item = item->next) {
        const auto& run = *static_cast<PangoGlyphItem*>(item->data);
        // One lookup for each run is enough because addAttributes makes runs end wherever the
        // colour or the underline changes.
        const TextAttributes& style = _text.attributesAt(indexOfByte(_shaped[line], run.item->offset));
        const double width = pango_units_to_double(pango_glyph_string_get_width(run.glyphs));
        setSourceColor(cairo, color.value_or(*style.color));
        cairo_move_to(cairo, x, baseline);
        pango_cairo_show_glyph_string(cairo, run.item->analysis.font, run.glyphs);
        // Showing glyphs leaves a current point behind, which would otherwise stay in the path for
        // whatever is drawn next.
        cairo_new_path(cairo);
        if (*style.underline) {
            // A sixteenth of the size, in whole units and at least 1: size 12 gives 1 and size 48
            // gives 3.
            const double stroke = std::max(std::round(saneLength(*style.size) / 16), 1.0);
            cairo_rectangle(cairo, x, baseline + stroke, width, stroke);
            cairo_fill(cairo);
        }
        x += width;
    }
}

// Counts characters in the text the layout shows, so a password is measured in its bullets. With a
// paragraph that begins at 10, byte 6 of three-byte bullets is index 12. The byte must lie on a
// character boundary.
int TextLayout::indexOfByte(const Shaped& shaped, int byte) {
    return shaped.paragraphBegin + static_cast<int>(g_utf8_strlen(pango_layout_get_text(shaped.glyphs->layout), byte));
}

int TextLayout::byteOfIndex(const Shaped& shaped, int index) {
    return byteOffset(pango_layout_get_text(shaped.glyphs->layout), index - shaped.paragraphBegin);
}

}  // namespace tw
