#pragma once

#include <string>

#include "runtime/object/EnumNames.h"

namespace tw::chords {

/// How the five notes between the naturals are written. `nameOf` gives the key that documents use.
enum class Spelling { Sharp, Flat };
constexpr auto namesOf(Spelling) {
    return std::array{"#", "b"};
}

/// Any key but "#" is the flat spelling.
[[nodiscard]] constexpr Spelling spellingOf(std::string_view key) {
    return enumNamed<Spelling>(key).value_or(Spelling::Flat);
}

/// "Eb" for "D#" in the flat spelling, and the reverse. A name without a twin stays as it is.
[[nodiscard]] std::string respell(std::string_view note, Spelling spelling);

}  // namespace tw::chords
