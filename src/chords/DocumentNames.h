#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tw::chords {

/// The roots of the library, in the order in which its fingerings are numbered.
inline constexpr std::array<std::string_view, 17> ROOTS{"C",  "C#", "Db", "D",  "D#", "Eb", "E",  "F", "F#",
                                                        "Gb", "G",  "G#", "Ab", "A",  "A#", "Bb", "B"};

[[nodiscard]] constexpr bool isFlat(std::string_view note) {
    return note.ends_with('b');
}

/// The twelve basses of a root from C upward: flat names for a flat root, else sharp ones.
[[nodiscard]] std::vector<std::string> bassesOf(std::string_view root);

/// A note as the names of documents, folders and holders write it: "Cmajor" for "C#".
[[nodiscard]] std::string identifierOf(std::string_view note);

/// "chord_Cmajor_Gmajor" for C# over G#.
[[nodiscard]] std::string chordDocumentName(std::string_view root, std::string_view bass);

}  // namespace tw::chords
