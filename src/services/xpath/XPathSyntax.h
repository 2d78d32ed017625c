#pragma once

#include "runtime/object/Texts.h"

namespace tw {

/// The characters of the XPath dialect.
struct XPathSyntax {
    static constexpr char ASTERISK = '*';
    static constexpr char DOT = '.';
    static constexpr char SLASH = '/';
    static constexpr char AT = '@';
    static constexpr char OPEN_BRACKET = '[';
    static constexpr char CLOSE_BRACKET = ']';
    static constexpr char PIPE = '|';
    static constexpr char EQUAL = '=';
    static constexpr char QUOTE = '\'';
    static constexpr char DOUBLE_QUOTE = '"';

    [[nodiscard]] static constexpr bool isName(char code) { return isWordCharacter(code) || code == '-'; }
    [[nodiscard]] static constexpr bool isDigit(char code) { return tw::isDigit(code); }
    [[nodiscard]] static constexpr bool isQuote(char code) { return code == QUOTE || code == DOUBLE_QUOTE; }
};

}  // namespace tw
