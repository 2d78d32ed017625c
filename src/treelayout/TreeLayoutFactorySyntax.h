#pragma once

#include <array>
#include <string_view>

namespace tw {

/// The vocabulary of the layout document.
struct TreeLayoutFactorySyntax {
    using Word = std::string_view;

    static constexpr Word TARGET = "target", TARGETS = "targets", LAYOUT = "layout", LAYOUTS = "layouts";
    static constexpr Word ID = "id", ENABLED = "enabled", ENABLER = "enabler", ENABLERS = "enabler", DATA = "data";
    static constexpr Word RELATIVE = "relative", BOX = "box", TYPE = "type", ALIGN = "align", IGNORE = "ignore";
    static constexpr Word REGULATOR = "regulator", X = "x", Y = "y", WIDTH = "width", HEIGHT = "height";
    static constexpr Word PERCENT_WIDTH = "percentWidth", PERCENT_HEIGHT = "percentHeight", PADDING = "padding";
    static constexpr Word RELATIVE_WIDTH = "relativeWidth", RELATIVE_HEIGHT = "relativeHeight";
    static constexpr Word TRUE = "true", FALSE = "false";

    /// A code is a list of tokens joined by "|", in any letter case. These are the spellings of each token.
    using Token = std::array<Word, 4>;

    static constexpr Token top{"t", "top"}, bottom{"b", "bottom"}, left{"l", "left"}, right{"r", "right"};
    static constexpr Token all{"a", "all"}, scale{"s", "scale"}, object{"o", "object"};
    static constexpr Token horizontal{"h", "hor", "horizontal", "hizontal"}, vertical{"v", "ver", "vertical", "vtical"};
    static constexpr Token list_x{"x"}, list_y{"y"}, list_width{"w", "width"}, list_height{"h", "height"};
};

}  // namespace tw
