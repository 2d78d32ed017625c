/*
 * Carries text properties between a `TextFormat` and a named style of a `CssSheet`, in either
 * direction. The constructor selects the property pairs, and both directions loop over that same
 * selection, so attributes outside it are left alone. The static helpers build a temporary
 * converter and run it once.
 */
#include "components/styles/CSSTextFormat.h"

#include <algorithm>
#include <charconv>

#include "runtime/object/Numbers.h"

namespace tw {
namespace {

std::string colorText(const Value& color) {
    char digits[16];
    // The buffer holds the longest 32-bit value, a sign and eight digits. `to_chars` writes no
    // terminator, so its end pointer bounds the text: 0xff8000 gives "#ff8000".
    return "#" + std::string(digits, std::to_chars(std::begin(digits), std::end(digits), color.toInt32(), 16).ptr);
}

}  // namespace

struct CSSTextFormat::Pair {
    std::string_view css;
    std::string_view attribute;
    /// The keywords of a property that is a flag in the format.
    std::string_view on = {};
    std::string_view off = {};

    // A pair with keywords is a flag: a true bold gives "bold" and a false one "normal". Other
    // values except the colour pass unchanged.
    [[nodiscard]] Value toCss(const Value& value) const {
        if (css == COLOR) return colorText(value);
        return on.empty() ? value : Value(value.toBoolean() ? on : off);
    }
};

CSSTextFormat::CSSTextFormat(Ref<TextFormat> format, Ref<CssSheet> sheet, std::string style,
                             const Properties& properties)
    : _format(format ? std::move(format) : make<TextFormat>()),
      _sheet(sheet ? std::move(sheet) : make<CssSheet>()),
      _style(std::move(style)) {
    // Static because `_pairs` keeps pointers to these elements after the constructor returns.
    static constexpr Pair PAIRS[] = {
        {COLOR, "color"},
        {FONT_FAMILY, "font"},
        {FONT_SIZE, "size"},
        {FONT_STYLE, "italic", "italic", "normal"},
        {FONT_WEIGHT, "bold", "bold", "normal"},
        {KERNING, "kerning"},
        {LEADING, "leading"},
        {LETTER_SPACING, "letterSpacing"},
        {MARGIN_LEFT, "leftMargin"},
        {MARGIN_RIGHT, "rightMargin"},
        {TEXT_ALIGN, "align"},
        {TEXT_DECORATION, "underline", "underline", "none"},
        {TEXT_INDENT, "indent"},
    };
    for (const Pair& pair : PAIRS) {
        // No list selects every pair, an empty list selects none, and names that the table lacks
        // are ignored.
        if (!properties || std::count(properties->begin(), properties->end(), pair.css) > 0) _pairs.push_back(&pair);
    }
}

std::string CSSTextFormat::format(std::string_view className, std::string_view text) {
    return "<span class='" + std::string(className) + "'>" + std::string(text) + "</span>";
}

void CSSTextFormat::formatToCss(Ref<TextFormat> format, Ref<CssSheet> sheet, std::string style,
                                const Properties& properties) {
    CSSTextFormat(std::move(format), std::move(sheet), std::move(style), properties).fmtToCss();
}

void CSSTextFormat::cssToFormat(Ref<CssSheet> sheet, std::string style, Ref<TextFormat> format,
                                const Properties& properties) {
    CSSTextFormat(std::move(format), std::move(sheet), std::move(style), properties).cssToFmt();
}

CssStyle CSSTextFormat::styleObject() const {
    // Starting from the present style keeps its properties that are not selected.
    CssStyle style = _sheet->getStyle(_style);
    for (const Pair* pair : _pairs) style[std::string(pair->css)] = pair->toCss(_format->readMember(pair->attribute));
    return style;
}

void CSSTextFormat::fmtToCss() const {
    _sheet->setStyle(_style, styleObject());
}

void CSSTextFormat::cssToFmt() const {
    // An attribute that the style does not set is still written, with the value it has in this
    // temporary format.
    const auto styled = make<TextFormat>(_sheet->attributesOf(_style));
    for (const Pair* pair : _pairs) _format->writeMember(pair->attribute, styled->readMember(pair->attribute));
}

}  // namespace tw
