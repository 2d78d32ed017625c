#pragma once

#include <string>
#include <vector>

namespace tw::tools {

inline constexpr int STRING_COUNT = 6;
inline constexpr int LAST_FRET = 24;

/// A place on the neck of a guitar in standard tuning.
struct Note {
    int string;  ///< 0 is the first, highest string
    int fret;    ///< 0 is the open string

    /// In hertz, equally tempered from A = 440.
    [[nodiscard]] double frequency() const;

    /// The name that the chord screen asks for: "E_5_0", or "Fmajor_0_2" for an F sharp.
    [[nodiscard]] std::string soundName() const;

    /// The note's place in `allNotes()`.
    [[nodiscard]] unsigned index() const;
};

/// Every fret of every string.
[[nodiscard]] std::vector<Note> allNotes();

}  // namespace tw::tools
