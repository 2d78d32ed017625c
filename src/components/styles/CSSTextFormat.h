#pragma once

#include <array>

#include "runtime/text/CssSheet.h"

namespace tw {

/// Translates between a text format and one style of a CSS sheet, and writes the markup that shows text in a style.
class CSSTextFormat {
public:
    /// The CSS properties to convert; none stands for `ALL`.
    using Properties = std::optional<std::vector<std::string_view>>;

    static constexpr std::string_view COLOR = "color";
    static constexpr std::string_view DISPLAY = "display";
    static constexpr std::string_view FONT_FAMILY = "fontFamily";
    static constexpr std::string_view FONT_SIZE = "fontSize";
    static constexpr std::string_view FONT_STYLE = "fontStyle";
    static constexpr std::string_view FONT_WEIGHT = "fontWeight";
    static constexpr std::string_view KERNING = "kerning";
    static constexpr std::string_view LEADING = "leading";
    static constexpr std::string_view LETTER_SPACING = "letterSpacing";
    static constexpr std::string_view MARGIN_LEFT = "marginLeft";
    static constexpr std::string_view MARGIN_RIGHT = "marginRight";
    static constexpr std::string_view TEXT_ALIGN = "textAlign";
    static constexpr std::string_view TEXT_DECORATION = "textDecoration";
    static constexpr std::string_view TEXT_INDENT = "textIndent";
    static constexpr std::array ALL = {COLOR,      FONT_FAMILY,     FONT_SIZE,      FONT_STYLE,  FONT_WEIGHT,
                                       KERNING,    LEADING,         LETTER_SPACING, MARGIN_LEFT, MARGIN_RIGHT,
                                       TEXT_ALIGN, TEXT_DECORATION, TEXT_INDENT};

    /// A null format or sheet is replaced by a new, empty one.
    CSSTextFormat(Ref<TextFormat> format, Ref<CssSheet> sheet, std::string style, const Properties& properties = {});

    /// The text, not escaped, in a span of that class.
    [[nodiscard]] static std::string format(std::string_view className, std::string_view text);
    static void formatToCss(Ref<TextFormat> format, Ref<CssSheet> sheet, std::string style,
                            const Properties& properties = {});
    static void cssToFormat(Ref<CssSheet> sheet, std::string style, Ref<TextFormat> format,
                            const Properties& properties = {});

    [[nodiscard]] const Ref<TextFormat>& textFormat() const { return _format; }
    [[nodiscard]] const Ref<CssSheet>& styleSheet() const { return _sheet; }
    [[nodiscard]] const std::string& style() const { return _style; }

    /// A copy of the sheet's style, with the converted properties taken from the format. Colours have no leading zeros.
    [[nodiscard]] CssStyle styleObject() const;
    void fmtToCss() const;
    /// A property that the style lacks becomes unset in the format.
    void cssToFmt() const;

private:
    struct Pair;

    Ref<TextFormat> _format;
    Ref<CssSheet> _sheet;
    std::string _style;
    std::vector<const Pair*> _pairs;
};

}  // namespace tw
