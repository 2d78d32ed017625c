#include "tools/chordgen/Chord.h"

#include <algorithm>
#include <stdexcept>

namespace tw::tools {
namespace {

constexpr std::string_view SHARP_NAMES[OCTAVE] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
constexpr std::string_view FLAT_NAMES[OCTAVE] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};

constexpr Intervals interval(int semitones) {
    return 1U << noteOf(semitones);
}

/// Reads a degree of the major scale with its accidentals, such as "b3" or "(11)".
constexpr Intervals degree(std::string_view text) {
    constexpr std::array<int, 7> MAJOR_SCALE = {0, 2, 4, 5, 7, 9, 11};
    int number = 0;
    int alteration = 0;
    for (const char sign : text) {
        if (sign == 'b') --alteration;
        if (sign == '#') ++alteration;
        if (sign >= '0' && sign <= '9') number = number * 10 + (sign - '0');
    }
    return interval(MAJOR_SCALE[(number - 1) % MAJOR_SCALE.size()] + alteration);
}

/// Degrees in brackets may be left out.
constexpr ChordType define(std::string_view name, std::string_view degrees, Usage usage) {
    ChordType type{name, 0, 0, usage};
    for (size_t start = 0; start < degrees.size();) {
        const size_t end = std::min(degrees.find(' ', start), degrees.size());
        (degrees[start] == '(' ? type.optional : type.required) |= degree(degrees.substr(start, end - start));
        start = end + 1;
    }
    return type;
}

constexpr ChordType TYPES[] = {
    define("", "1 3 5", Usage::Everyday),                // major
    define("5", "1 5", Usage::Common),                   // power chord
    define("m", "1 b3 5", Usage::Everyday),              // minor
    define("6", "1 3 (5) 6", Usage::Everyday),           // sixth
    define("m6", "1 b3 (5) 6", Usage::Everyday),         // minor sixth
    define("7", "1 3 (5) b7", Usage::Everyday),          // dominant seventh
    define("m7", "1 b3 (5) b7", Usage::Everyday),        // minor seventh
    define("+7", "1 3 (5) 7", Usage::Everyday),          // major seventh
    define("m+7", "1 b3 (5) 7", Usage::Common),          // minor with major seventh
    define("sus2", "1 2 5", Usage::Everyday),            // suspended second
    define("sus4", "1 4 5", Usage::Everyday),            // suspended fourth
    define("7sus2", "1 2 (5) b7", Usage::Rare),          // seventh, suspended second
    define("7sus4", "1 4 (5) b7", Usage::Common),        // seventh, suspended fourth
    define("+5", "1 3 #5", Usage::Common),               // augmented
    define("m+5", "1 b3 #5", Usage::Rare),               // minor with raised fifth
    define("-5", "1 3 b5", Usage::Rare),                 // major with lowered fifth
    define("m-5", "1 b3 b5", Usage::Common),             // diminished triad
    define("6-5", "1 3 b5 6", Usage::Rare),              // sixth with lowered fifth
    define("dim", "1 b3 b5 bb7", Usage::Common),         // diminished seventh
    define("7-5", "1 3 b5 b7", Usage::Common),           // seventh with lowered fifth
    define("m7-5", "1 b3 b5 b7", Usage::Common),         // half-diminished
    define("7+5", "1 3 #5 b7", Usage::Common),           // augmented seventh
    define("m7+5", "1 b3 #5 b7", Usage::Rare),           // minor seventh with raised fifth
    define("/9", "1 3 (5) 9", Usage::Common),            // added ninth
    define("m/9", "1 b3 (5) 9", Usage::Common),          // minor, added ninth
    define("9", "1 3 (5) b7 9", Usage::Common),          // ninth
    define("m9", "1 b3 (5) b7 9", Usage::Common),        // minor ninth
    define("/-9", "1 3 (5) b9", Usage::Rare),            // added lowered ninth
    define("m/-9", "1 b3 (5) b9", Usage::Rare),          // minor, added lowered ninth
    define("-9", "1 3 (5) b7 b9", Usage::Common),        // seventh with lowered ninth
    define("m-9", "1 b3 (5) b7 b9", Usage::Rare),        // minor seventh with lowered ninth
    define("/+9", "1 3 (5) #9", Usage::Rare),            // added raised ninth
    define("6/9", "1 3 (5) 6 9", Usage::Common),         // six-nine
    define("m6/9", "1 b3 (5) 6 9", Usage::Common),       // minor six-nine
    define("6-9", "1 3 (5) 6 b9", Usage::Rare),          // sixth with lowered ninth
    define("m6-9", "1 b3 (5) 6 b9", Usage::Rare),        // minor sixth with lowered ninth
    define("/11", "1 3 (5) 11", Usage::Rare),            // added eleventh
    define("m/11", "1 b3 (5) 11", Usage::Rare),          // minor, added eleventh
    define("11", "1 (3) (5) b7 (9) 11", Usage::Common),  // eleventh
    define("m11", "1 b3 (5) b7 (9) 11", Usage::Common),  // minor eleventh
};

}  // namespace

std::string_view noteName(int note, Spelling spelling) {
    return (spelling == Spelling::Sharp ? SHARP_NAMES : FLAT_NAMES)[noteOf(note)];
}

int noteNamed(std::string_view name) {
    for (int note = 0; note < OCTAVE; ++note) {
        if (name == SHARP_NAMES[note] || name == FLAT_NAMES[note]) return note;
    }
    throw std::invalid_argument("No note is named " + std::string(name));
}

std::span<const ChordType> chordTypes() {
    return TYPES;
}

const ChordType& chordType(std::string_view name) {
    for (const ChordType& type : TYPES) {
        if (type.name == name) return type;
    }
    throw std::invalid_argument("No chord type is named " + std::string(name));
}

bool Chord::hasDegree(int pitch) const {
    return ((type.required | type.optional) & interval(pitch - root)) != 0;
}

Intervals Chord::intervalsIn(const Shape& shape) const {
    Intervals intervals = 0;
    for (int string = 0; string < STRING_COUNT; ++string) {
        if (shape.sounds(string)) intervals |= interval(shape.pitch(string) - root);
    }
    return intervals;
}

bool Chord::isVoicedBy(const Shape& shape) const {
    const Intervals sounding = intervalsIn(shape);
    const Intervals admitted = type.required | type.optional | interval(bass - root);
    return (sounding & type.required) == type.required && (sounding & ~admitted) == 0 &&
           shape.soundingCount() >= (isPowerChord() ? 2 : 3) && noteOf(shape.lowestPitch()) == bass;
}

}  // namespace tw::tools
