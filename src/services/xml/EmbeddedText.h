#pragma once

#include <string>

namespace tw {

/// Resolves the backslash escapes of embedded documents and of properties. `\n` and `\t` become a line feed and a tab,
/// unless a backslash precedes them; then each remaining backslash gives way to the character after it, if that is no
/// line break.
[[nodiscard]] std::string unescapeEmbeddedText(std::string text);

}  // namespace tw
