#pragma once

#include "runtime/text/RichText.h"

namespace tw {

class CssSheet;

/// Reads the tags a, b, br, font, i, p, span and u, their `class` attributes, and character references.
///
/// Never fails: markup that is unknown or broken shows as text. `sheet` may be null. With `condenseWhite` each stretch
/// of white space is one blank.
[[nodiscard]] RichText readHtml(std::string_view html, const TextAttributes& base, const CssSheet* sheet,
                                bool condenseWhite = false);

/// The markup that reads as the text.
[[nodiscard]] std::string escapeHtml(std::string_view text);

}  // namespace tw
