#pragma once

#include <span>
#include <string_view>

#include "tools/chordgen/Shape.h"

namespace tw::tools {

/// A note is a pitch without its octave: 0 is C, 11 is B.
inline constexpr int OCTAVE = 12;

/// The note of a pitch, or a distance in semitones folded into one octave.
[[nodiscard]] constexpr int noteOf(int pitch) {
    return (pitch % OCTAVE + OCTAVE) % OCTAVE;
}

enum class Spelling { Sharp, Flat };

[[nodiscard]] std::string_view noteName(int note, Spelling spelling);
/// Takes either spelling; throws on an unknown name.
[[nodiscard]] int noteNamed(std::string_view name);

/// A set of distances from a chord's root: bit n stands for n semitones.
using Intervals = unsigned;

/// How often players look a type up, which decides its share of a document.
enum class Usage { Everyday, Common, Rare };

/// What the name of a chord type means.
struct ChordType {
    std::string_view name;
    Intervals required;
    Intervals optional;
    Usage usage;
};

/// The 40 types in the order of the documents; the plain major chord is the first.
[[nodiscard]] std::span<const ChordType> chordTypes();
/// Throws on an unknown name.
[[nodiscard]] const ChordType& chordType(std::string_view name);

/// A type on a root, over a bass note.
struct Chord {
    int root;
    const ChordType& type;
    int bass;

    /// Whether the pitch is a degree of the type. The bass need not be one.
    [[nodiscard]] bool hasDegree(int pitch) const;
    /// Whether a voicing may hold the pitch.
    [[nodiscard]] bool admits(int pitch) const { return hasDegree(pitch) || noteOf(pitch) == bass; }
    [[nodiscard]] Intervals intervalsIn(const Shape& shape) const;
    [[nodiscard]] bool isPowerChord() const { return type.name == "5"; }

    /// Whether the shape sounds enough strings, every required degree, nothing foreign, and the bass lowest.
    [[nodiscard]] bool isVoicedBy(const Shape& shape) const;
};

}  // namespace tw::tools
