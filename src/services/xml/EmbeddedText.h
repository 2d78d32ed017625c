#pragma once

#include <optional>
#include <string>

namespace tw {

class Class;

/// Resolves the backslash escapes of embedded documents and of properties. `\n` and `\t` become a line feed and a tab,
/// unless a backslash precedes them; then each remaining backslash gives way to the character after it, if that is no
/// line break.
[[nodiscard]] std::string unescapeEmbeddedText(std::string text);

/// The unescaped text of a new instance of the class; none when that is no byte block.
[[nodiscard]] std::optional<std::string> embeddedTextOf(const Class& type);

}  // namespace tw
