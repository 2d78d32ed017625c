/*
 * Keeps styled text in a box and measures, scrolls, selects and paints it. Whole texts and
 * restyled copies go through setContent, and replacements of the selection through replace; both
 * end in relayout, which drops the layout and fits the box if it sizes itself. layout builds a new
 * one when something next measures or draws. Setters that do not affect the layout just mark the
 * field dirty, if anything. Scroll positions are stored as set and limited again on reading,
 * because text and box can change in between. Input goes to an editor that is made for the first
 * event.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "runtime/text/CssSheet.h"
#include "runtime/text/Html.h"
#include "runtime/text/TextEditor.h"
#include "runtime/text/TextLayout.h"
#include "runtime/text/TextPainter.h"

namespace tw {
namespace {

// Stores the value and tells whether it differs from the old one, so that setters can skip
// needless layouts and events. exchange copies the value here, which leaves it intact for the
// comparison.
template <class T>
bool assign(T& setting, T value) {
    return std::exchange(setting, value) != value;
}

// Turns a length seen from the parent into one of the field's own: 200 at a scale of -2 is 100. At
// scale 0 the length is taken as it is, and negative lengths become 0.
double unscaled(double length, double scale) {
    return std::max(scale == 0 ? length : length / std::abs(scale), 0.0);
}

}  // namespace

TextField::TextField() = default;
// Defined here, where TextLayout is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
TextField::~TextField() = default;

void TextField::describe(ClassBuilder<TextField>& type) {
    type.extends<DisplayObject>();
    type.property("text", &TextField::text, &TextField::setText);
    type.property("htmlText", &TextField::htmlText, &TextField::setHtmlText);
    type.property("autoSize", &TextField::autoSize, &TextField::setAutoSize);
    type.property("wordWrap", &TextField::wordWrap, &TextField::setWordWrap);
    type.property("defaultTextFormat", &TextField::defaultTextFormat, &TextField::setDefaultTextFormat);
    type.property("textColor", &TextField::textColor, &TextField::setTextColor);
    type.property("styleSheet", &TextField::styleSheet, &TextField::setStyleSheet);
    type.property("condenseWhite", &TextField::condenseWhite, &TextField::setCondenseWhite);
    type.property("thickness", &TextField::thickness, &TextField::setThickness);
    type.property("embedFonts", &TextField::embedFonts, &TextField::setEmbedFonts);
    type.property("antiAliasType", &TextField::antiAliasType, &TextField::setAntiAliasType);
    type.property("gridFitType", &TextField::gridFitType, &TextField::setGridFitType);
    type.property("sharpness", &TextField::sharpness, &TextField::setSharpness);
    type.property("scrollH", &TextField::scrollH, &TextField::setScrollH);
    type.property("scrollV", &TextField::scrollV, &TextField::setScrollV);
    type.property("mouseWheelEnabled", &TextField::mouseWheelEnabled, &TextField::setMouseWheelEnabled);
    type.property("type", &TextField::type, &TextField::setType);
    type.property("multiline", &TextField::multiline, &TextField::setMultiline);
    type.property("maxChars", &TextField::maxChars, &TextField::setMaxChars);
    type.property("restrict", &TextField::restrict, &TextField::setRestrict);
    type.property("displayAsPassword", &TextField::displayAsPassword, &TextField::setDisplayAsPassword);
    type.property("selectable", &TextField::selectable, &TextField::setSelectable);
    type.property("alwaysShowSelection", &TextField::alwaysShowSelection, &TextField::setAlwaysShowSelection);
    type.property("length", &TextField::length);
    type.property("textWidth", &TextField::textWidth);
    type.property("textHeight", &TextField::textHeight);
    type.property("numLines", &TextField::numLines);
    type.property("maxScrollH", &TextField::maxScrollH);
    type.property("maxScrollV", &TextField::maxScrollV);
    type.property("caretIndex", &TextField::caretIndex);
    type.property("selectionBeginIndex", &TextField::selectionBeginIndex);
    type.property("selectionEndIndex", &TextField::selectionEndIndex);
    // The defaults of the C++ declaration are repeated, since a member pointer does not carry
    // them.
    type.method("getTextFormat", &TextField::getTextFormat, {0, -1});
    type.method("setTextFormat", &TextField::setTextFormat, {0, -1});
    type.method("getCharIndexAtPoint", &TextField::getCharIndexAtPoint);
    type.method("getCharBoundaries", &TextField::getCharBoundaries);
    type.method("setSelection", &TextField::setSelection);
    type.method("replaceSelectedText", &TextField::replaceSelectedText);
}

std::string TextField::text() const {
    return toUtf8(_content.characters());
}

void TextField::setText(const std::string& text) {
    RichText content;
    content.append(toCharacters(text), _defaults);
    // Dropped even if the content proves equal and setContent returns early, so htmlText then
    // escapes the plain text.
    _html.reset();
    setContent(std::move(content));
}

std::string TextField::htmlText() const {
    // The qualified call keeps to this class's text, even where a subclass overrides it.
    return _html ? *_html : escapeHtml(TextField::text());
}

void TextField::setHtmlText(const std::string& html) {
    // The source is kept as written, both for reading back and for setStyleSheet, which parses it
    // again.
    _html = html;
    setContent(readHtml(html, _defaults, _styleSheet.get(), _condenseWhite));
}

double TextField::width() const {
    return matrix().isUpright() ? _width * std::abs(scaleX()) : DisplayObject::width();
}

void TextField::setWidth(double width) {
    if (!std::isfinite(width) || !assign(_width, unscaled(width, scaleX()))) return;
    // Line breaks depend on the width only when wrapping. Otherwise the lines stay and are just
    // aligned anew, which is cheaper. Without wrapping, an automatic size then replaces the width
    // set here.
    if (_wordWrap) _layout.reset();
    if (_layout) _layout->align(innerWidth());
    fitToText();
    markDirty();
}

double TextField::height() const {
    return matrix().isUpright() ? _height * std::abs(scaleY()) : DisplayObject::height();
}

void TextField::setHeight(double height) {
    if (!std::isfinite(height) || !assign(_height, unscaled(height, scaleY()))) return;
    fitToText();
    markDirty();
}

void TextField::setAutoSize(TextAutoSize autoSize) {
    if (!assign(_autoSize, autoSize)) return;
    fitToText();
    markDirty();
}

void TextField::setWordWrap(bool wrap) {
    if (assign(_wordWrap, wrap)) relayout();
}

Ref<TextFormat> TextField::defaultTextFormat() const {
    return make<TextFormat>(_defaults);
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    _defaults.apply(format);
    // Existing characters keep their own attributes, so the defaults affect the present layout
    // only when there are none.
    if (_content.empty()) relayout();
}

Ref<TextFormat> TextField::getTextFormat(int begin, int end) const {
    const TextRange range = rangeOf(begin, end);
    return make<TextFormat>(range.empty() ? attributesFor(range) : _content.commonAttributes(range));
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    // Working on a copy lets setContent compare old with new and do nothing if the format changes
    // nothing.
    RichText content = _content;
    content.restyle(rangeOf(begin, end), format);
    setContent(std::move(content));
}

void TextField::setTextColor(std::uint32_t color) {
    // Only the colour is set in this format, so font, size and the rest stay as they are.
    const auto format = make<TextFormat>(TextAttributes{.color = color});
    setDefaultTextFormat(*format);
    setTextFormat(*format);
}

void TextField::setStyleSheet(Ref<CssSheet> sheet) {
    if (assign(_styleSheet, std::move(sheet)) && _html) TextField::setHtmlText(*_html);
}

void TextField::setThickness(double thickness) {
    if (assign(_thickness, thickness)) relayout();
}

double TextField::textWidth() const {
    return layout().textWidth();
}

double TextField::textHeight() const {
    return layout().textHeight();
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines().size());
}

TextLineMetrics TextField::getLineMetrics(int line) const {
    if (line < 0 || line >= numLines()) throw Error("The text field has no line " + std::to_string(line));
    const auto& found = layout().lines()[line];
    return {GUTTER + found.x, found.width, found.height() + found.leading, found.ascent, found.descent, found.leading};
}

int TextField::getCharIndexAtPoint(double x, double y) const {
    const Point point = Point{x, y} - textOrigin();
    // Text that is scrolled or runs out of the box still has a place in the layout, so points
    // outside the box are ruled out here.
    const bool inside = x >= 0 && x <= _width && y >= 0 && y <= _height;
    return inside ? layout().characterAt(point.x, point.y).value_or(-1) : -1;
}

std::optional<Rect> TextField::getCharBoundaries(int index) const {
    if (index < 0 || index >= length()) return std::nullopt;
    const auto boxes = layout().boxesOf({index, index + 1}, layout().lineOf(index));
    return boxes.empty() ? std::nullopt : std::optional(boxes.front().translated(textOrigin()));
}

double TextField::scrollH() const {
    return std::min(_scrollH, maxScrollH());
}

void TextField::setScrollH(double pixels) {
    // clamp would let a NaN through, hence the test for finite numbers. The event is sent only if
    // the stored position changes.
    if (std::isfinite(pixels) && assign(_scrollH, std::clamp(pixels, 0.0, maxScrollH()))) announceScroll();
}

double TextField::maxScrollH() const {
    // A text 250 wide in a box of 200 leaves 196 between the gutters and can scroll by 54.
    return std::max(layout().widthWithMargins() - innerWidth(), 0.0);
}

int TextField::scrollV() const {
    return _scrollV == 1 ? 1 : std::min(_scrollV, maxScrollV());
}

void TextField::setScrollV(int line) {
    if (assign(_scrollV, std::clamp(line, 1, maxScrollV()))) announceScroll();
}

void TextField::announceScroll() {
    markDirty();
    dispatchEvent(Event(SCROLL));
}

int TextField::maxScrollV() const {
    return layout().firstLineShownWith(numLines() - 1, innerHeight()) + 1;
}

void TextField::setType(TextFieldType type) {
    if (!assign(_type, type)) return;
    // The type is already stored, so takesText answers for the new one here and below.
    setTabEnabled(takesText());
    if (!takesText() && hasFocus()) stage()->setFocus(nullptr);
    markDirty();
}

void TextField::setDisplayAsPassword(bool password) {
    if (assign(_displayAsPassword, password)) relayout();
}

void TextField::setSelectable(bool selectable) {
    if (assign(_selectable, selectable)) markDirty();
}

void TextField::setAlwaysShowSelection(bool always) {
    if (assign(_alwaysShowSelection, always)) markDirty();
}

void TextField::setSelection(int anchor, int caret) {
    _anchor = std::clamp(anchor, 0, length());
    _caret = std::clamp(caret, 0, length());
    revealCaret();
    markDirty();
}

void TextField::replaceSelectedText(const std::string& text) {
    // Counting from the end finds the caret without knowing how many characters go in. With 2 to 5
    // of 10 selected, 5 follow; after 4 are inserted the length is 11 and the caret stands at 6.
    const int following = length() - selection().end;
    replace(selection(), toCharacters(text));
    setSelection(length() - following, length() - following);
}

void TextField::paint(const Canvas& canvas) const {
    const bool caretLit = _editor && _editor->caretLit();
    if (!_content.empty() || caretLit) TextPainter(*this, canvas).paint(caretLit);
}

std::optional<Cursor> TextField::pointerCursor() const {
    return takesFocus() ? std::optional(Cursor::Text) : std::nullopt;
}

void TextField::handleInput(Event& event) {
    if (!_editor) _editor = make<TextEditor>(*this);
    _editor->handle(event);
}

// Const callers may build the layout, as the member is mutable. The reference lasts until the
// layout is next dropped, so do not hold it across setters. Whatever goes into the options must
// drop or realign the layout when it changes.
const TextLayout& TextField::layout() const {
    if (!_layout) {
        const TextLayout::Options options{innerWidth(), _wordWrap, _displayAsPassword, _thickness};
        _layout = std::make_unique<TextLayout>(_content, _defaults, options);
    }
    return *_layout;
}

Point TextField::textOrigin() const {
    // If the third line starts at 30 in the layout, a scrollV of 3 puts the origin at 2 - 30 =
    // -28. The getters limit the position, so the index stays valid after the text has shrunk.
    return {GUTTER - scrollH(), GUTTER - layout().lines()[scrollV() - 1].y};
}

TextRange TextField::selection() const {
    return {std::min(_anchor, _caret), std::max(_anchor, _caret)};
}

TextRange TextField::rangeOf(int begin, int end) const {
    // The end is settled first because it bounds the beginning. In a text of 8, (0, -1) gives 0 to
    // 8, and (6, 3) gives the empty range at 3.
    end = end < 0 ? length() : std::min(end, length());
    return {std::clamp(begin, 0, end), end};
}

const TextAttributes& TextField::attributesFor(TextRange range) const {
    // Inserted text continues the look of the character before it, while a replacement takes that
    // of the first one replaced. At the start of a text attributesAt is asked for -1 and has to
    // accept it.
    return _content.empty() ? _defaults : _content.attributesAt(range.empty() ? range.begin - 1 : range.begin);
}

// Text that only changes its looks keeps the user's place in it.
void TextField::setContent(RichText content) {
    if (content == _content) return;
    // Both flags must be worked out before the content is moved and the scroll position reset.
    const bool rewritten = content.characters() != _content.characters();
    const bool rewound = rewritten && (_scrollH != 0 || _scrollV != 1);
    _content = std::move(content);
    if (rewritten) {
        _anchor = _caret = length();
        _scrollH = 0;
        _scrollV = 1;
    }
    relayout();
    // Needs the new layout, so it follows relayout. Other fields stay at the top, although their
    // caret is at the end.
    if (takesText() && hasFocus()) revealCaret();
    if (rewound) announceScroll();
}

void TextField::replace(TextRange range, std::u32string_view characters) {
    _content.replace(range, characters, attributesFor(range));
    _html.reset();
    // The text may have become shorter, and both places must lie within it before anything
    // measures the caret.
    _anchor = std::min(_anchor, length());
    _caret = std::min(_caret, length());
    relayout();
}

void TextField::relayout() {
    // Must come before fitToText, which would otherwise measure the old text.
    _layout.reset();
    fitToText();
    markDirty();
}

void TextField::fitToText() {
    if (_autoSize == TextAutoSize::None) return;
    _height = textHeight() + 2 * GUTTER;
    if (_wordWrap) return;
    // The lines are measured before the new width is stored and then aligned to it. textHeight has
    // already built the layout, so the pointer is not null.
    const double before = std::exchange(_width, std::max(layout().widthWithMargins(), textWidth()) + 2 * GUTTER);
    _layout->align(innerWidth());
    const double share = _autoSize == TextAutoSize::Right ? 1 : _autoSize == TextAutoSize::Center ? 0.5 : 0;
    // Growing from 100 to 140 at scale 1 moves x by -40 for Right and -20 for Center, so the right
    // edge or the middle stays put. The scale turns the difference into the parent's units.
    setX(x() + (before - _width) * share * scaleX());
}

void TextField::revealCaret() {
    const double x = layout().caretX(_caret);
    // Scrolls no further than needed. With 96 between the gutters and the caret at 150, a position
    // of 0 becomes 54; with the caret at 20, 54 becomes 20.
    setScrollH(std::min(std::max(scrollH(), x - innerWidth()), x));
    const int line = layout().lineOf(_caret);
    setScrollV(std::clamp(scrollV() - 1, layout().firstLineShownWith(line, innerHeight()), line) + 1);
}

}  // namespace tw
