#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tw::tools {

inline constexpr int STRING_COUNT = 6;
inline constexpr int LAST_FRET = 24;
inline constexpr int LAST_FIRST_FRET = 20;
inline constexpr int MUTED = -1;
inline constexpr int OPEN = 0;

/// Standard tuning as MIDI note numbers. Strings are counted from the lowest, here and throughout.
inline constexpr std::array<int, STRING_COUNT> OPEN_PITCHES = {40, 45, 50, 55, 59, 64};

/// Where each string is stopped: a fret, `OPEN` or `MUTED`.
struct Shape {
    std::array<int, STRING_COUNT> frets{};

    /// Reads "x32010"; frets from 10 on are the letters from "a". Throws on anything else.
    static Shape parse(std::string_view text);
    [[nodiscard]] std::string text() const;

    [[nodiscard]] bool sounds(int string) const { return frets[string] != MUTED; }
    [[nodiscard]] bool isFretted(int string) const { return frets[string] > OPEN; }
    [[nodiscard]] int pitch(int string) const { return OPEN_PITCHES[string] + frets[string]; }

    [[nodiscard]] int soundingCount() const;
    [[nodiscard]] int lowestString() const;
    [[nodiscard]] int highestString() const;
    [[nodiscard]] int lowestPitch() const;
    /// The number of muted strings that lie between sounding ones.
    [[nodiscard]] int gapCount() const { return highestString() - lowestString() + 1 - soundingCount(); }
    [[nodiscard]] bool hasOpenString() const;

    /// Both count fretted strings only, and are 0 when there is none.
    [[nodiscard]] int lowestFret() const;
    [[nodiscard]] int highestFret() const;
    /// The number of frets that the hand covers.
    [[nodiscard]] int span() const { return highestFret() - lowestFret() + 1; }
    /// The fret of a diagram's top row.
    [[nodiscard]] int firstFret() const;

    /// The shape with its fretted strings moved up the neck, or down by a negative distance.
    [[nodiscard]] Shape shifted(int distance) const;

    bool operator==(const Shape&) const = default;
};

/// The strings that one finger lies on, both ends included.
struct StringRange {
    int first;
    int last;

    [[nodiscard]] int size() const { return last - first + 1; }
};

inline constexpr int NO_FINGER = 0;
inline constexpr int INDEX_FINGER = 1;
inline constexpr int MIDDLE_FINGER = 2;
inline constexpr int RING_FINGER = 3;
inline constexpr int LITTLE_FINGER = 4;

using Fingers = std::array<int, STRING_COUNT>;

/// A shape and the finger that stops each of its strings. A finger that stops several strings is a barre.
struct Grip {
    Shape shape;
    Fingers fingers{};

    /// Reads "x32010" with "321": one finger for each fretted string. Throws when they do not match.
    static Grip parse(std::string_view shape, std::string_view fingers);
    /// "x32010 321".
    [[nodiscard]] std::string text() const;

    /// None for a finger that is not used.
    [[nodiscard]] std::optional<StringRange> stringsUnder(int finger) const;
};

}  // namespace tw::tools
