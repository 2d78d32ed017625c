#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 texts.
namespace tw {

inline constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Blank, tab, line feed, vertical tab, form feed or carriage return.
[[nodiscard]] constexpr bool isSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
[[nodiscard]] constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
/// An ASCII letter.
[[nodiscard]] constexpr bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
/// An ASCII letter, a digit or the underscore.
[[nodiscard]] constexpr bool isWordCharacter(char c) {
    return isLetter(c) || isDigit(c) || c == '_';
}

[[nodiscard]] bool contains(std::string_view text, std::string_view part);
[[nodiscard]] std::string_view trim(std::string_view text);
[[nodiscard]] std::string_view trimStart(std::string_view text);

/// The pieces between the delimiters, empty ones included; never an empty list.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view delimiter);
[[nodiscard]] std::string join(const std::vector<std::string>& pieces, std::string_view delimiter);
[[nodiscard]] std::string replaceFirst(std::string_view text, std::string_view from, std::string_view to);
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Changes the case in any script.
[[nodiscard]] std::string toLower(std::string_view text);
[[nodiscard]] std::string toUpper(std::string_view text);

/// Takes the first character off a text that is not empty. A byte that begins no valid character reads as
/// REPLACEMENT_CHARACTER, here and below.
char32_t takeCharacter(std::string_view& text);
void appendCharacter(std::string& text, char32_t character);
[[nodiscard]] std::size_t characterCount(std::string_view text);
/// Each character as a text of its own.
[[nodiscard]] std::vector<std::string> charactersOf(std::string_view text);
/// The beginning of the text, up to `count` characters long.
[[nodiscard]] std::string_view firstCharacters(std::string_view text, std::size_t count);
/// Bytes as a valid text, without a leading byte order mark.
[[nodiscard]] std::string decodeUtf8(std::string_view bytes);

}  // namespace tw
