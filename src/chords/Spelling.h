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

/// The five sharp names, and their flat twins in the same order.
inline constexpr std::array<std::string_view, 5> MAJORS{"A#", "G#", "F#", "D#", "C#"};
inline constexpr std::array<std::string_view, 5> BEMOLES{"Bb", "Ab", "Gb", "Eb", "Db"};

/// "Eb" for "D#" in the flat spelling, and the reverse. A name without a twin stays as it is.
[[nodiscard]] std::string respell(std::string_view note, Spelling spelling);

}  // namespace tw::chords
