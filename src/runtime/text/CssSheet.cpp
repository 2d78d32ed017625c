/*
 * Keeps CSS styles by selector and translates their properties into text attributes. attributesOf
 * looks a style up and hands it to attributesOfCss, which sends each property that is not none
 * through readProperty into one TextAttributes. Property names that readProperty does not know
 * have no effect. getStyle gives out a copy, so a changed style takes effect here once it is
 * passed back to setStyle.
 */
#include "runtime/text/CssSheet.h"

#include <cmath>

#include "runtime/object/ClassBuilder.h"

namespace tw {
namespace {

// Takes a number as it is and a text with or without "px": "12px" is cut to "12" and gives 12. NaN
// marks what could not be parsed and becomes an unset length.
std::optional<double> readLength(const Value& value) {
    const double length = [&] {
        if (value.isNumber()) return value.toNumber();
        const std::string text = value.toString();
        return parseNumber(text.ends_with("px") ? text.substr(0, text.size() - 2) : text);
    }();
    return std::isnan(length) ? std::nullopt : std::optional(length);
}

// The digits are parsed as a hexadecimal literal: "#ff0000" becomes "0xff0000", which is 16711680.
// A text without "#", such as "red", gives no colour.
std::optional<std::uint32_t> readColor(const std::string& text) {
    const double color = text.starts_with('#') ? parseNumber("0x" + text.substr(1)) : NOT_A_NUMBER;
    return std::isnan(color) ? std::nullopt : std::optional(toUint32(color));
}

void readProperty(std::string_view name, const Value& value, TextAttributes& attributes) {
    if (name == "color") attributes.color = readColor(value.toString());
    if (name == "fontFamily") attributes.font = value.toString();
    if (name == "fontSize") attributes.size = readLength(value);
    // Here, as for weight and decoration, any other text means false, not unset.
    if (name == "fontStyle") attributes.italic = value.toString() == "italic";
    if (name == "fontWeight") attributes.bold = value.toString() == "bold";
    if (name == "kerning") attributes.kerning = value.toBoolean();
    if (name == "leading") attributes.leading = readLength(value);
    if (name == "letterSpacing") attributes.letterSpacing = readLength(value);
    if (name == "marginLeft") attributes.leftMargin = readLength(value);
    if (name == "marginRight") attributes.rightMargin = readLength(value);
    if (name == "textAlign") attributes.align = enumNamed<TextAlign>(value.toString());
    if (name == "textDecoration") attributes.underline = value.toString() == "underline";
    if (name == "textIndent") attributes.indent = readLength(value);
}

}  // namespace

void CssSheet::describe(ClassBuilder<CssSheet>& type) {
    type.method("getStyle", &CssSheet::getStyle);
    type.method("setStyle", &CssSheet::setStyle);
}

CssStyle CssSheet::getStyle(std::string_view selector) const {
    const auto found = _styles.find(selector);
    return found == _styles.end() ? CssStyle() : found->second;
}

void CssSheet::setStyle(std::string_view selector, CssStyle style) {
    // Replaces the whole style under that selector; properties of the earlier one are not merged
    // in.
    _styles.insert_or_assign(std::string(selector), std::move(style));
}

TextAttributes CssSheet::attributesOf(std::string_view selector) const {
    const auto found = _styles.find(selector);
    return found == _styles.end() ? TextAttributes() : attributesOfCss(found->second);
}

TextAttributes attributesOfCss(const CssStyle& style) {
    TextAttributes attributes;
    for (const auto& [name, value] : style) {
        if (!value.isNone()) readProperty(name, value, attributes);
    }
    return attributes;
}

}  // namespace tw
