/*
 * Reads and writes the compact text of shapes and grips, and answers the questions about frets,
 * strings and fingers that the other code builds on. Much of it relies on `MUTED` lying just below
 * `OPEN` and frets above both, so that one comparison tells a fretted string from the rest.
 */
#include "tools/chordgen/Shape.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace tw::tools {
namespace {

/// From `MUTED` to `LAST_FRET`.
constexpr std::string_view FRET_SIGNS = "x0123456789abcdefghijklmno";
constexpr int LAST_FRET_AT_NUT = 4;

}  // namespace

Shape Shape::parse(std::string_view text) {
    if (text.size() != STRING_COUNT || text.find_first_not_of(FRET_SIGNS) != std::string_view::npos) {
        throw std::invalid_argument("Not a shape: " + std::string(text));
    }
    Shape shape;
    for (int string = 0; string < STRING_COUNT; ++string) {
        // The place in `FRET_SIGNS` less one is the fret: 'x' at 0 gives -1, 'a' at 11 gives 10.
        shape.frets[string] = MUTED + static_cast<int>(FRET_SIGNS.find(text[string]));
    }
    return shape;
}

std::string Shape::text() const {
    std::string text;
    // Frets must lie between `MUTED` and `LAST_FRET`, as the index is not checked.
    for (const int fret : frets) text += FRET_SIGNS[fret - MUTED];
    return text;
}

int Shape::soundingCount() const {
    return STRING_COUNT - static_cast<int>(std::count(frets.begin(), frets.end(), MUTED));
}

int Shape::lowestString() const {
    // With all strings muted this ends at 5 and `highestString` at 0, which makes `gapCount` -4.
    int string = 0;
    while (string < STRING_COUNT - 1 && !sounds(string)) ++string;
    return string;
}

int Shape::highestString() const {
    int string = STRING_COUNT - 1;
    while (string > 0 && !sounds(string)) --string;
    return string;
}

int Shape::lowestPitch() const {
    // Stays at this maximum when no string sounds.
    int lowest = std::numeric_limits<int>::max();
    for (int string = 0; string < STRING_COUNT; ++string) {
        if (sounds(string)) lowest = std::min(lowest, pitch(string));
    }
    return lowest;
}

bool Shape::hasOpenString() const {
    return std::find(frets.begin(), frets.end(), OPEN) != frets.end();
}

int Shape::lowestFret() const {
    int lowest = 0;
    for (const int fret : frets) {
        // 0 means none found yet, which no fretted string can hold.
        if (fret > OPEN && (lowest == 0 || fret < lowest)) lowest = fret;
    }
    return lowest;
}

int Shape::highestFret() const {
    // The floor of 0 covers a shape with all strings muted, whose maximum is -1.
    return std::max(0, *std::max_element(frets.begin(), frets.end()));
}

int Shape::firstFret() const {
    // x24432 reaches no higher than fret 4 and gives 1, though its lowest fret is 2; x35553 gives
    // 3.
    return highestFret() <= LAST_FRET_AT_NUT ? 1 : lowestFret();
}

Shape Shape::shifted(int distance) const {
    Shape result = *this;
    for (int& fret : result.frets) {
        // Open and muted strings stay put. The result is not checked, so the distance must keep
        // frets above `OPEN` and within `LAST_FRET`.
        if (fret > OPEN) fret += distance;
    }
    return result;
}

Grip Grip::parse(std::string_view shape, std::string_view fingers) {
    Grip grip{Shape::parse(shape)};
    const auto fretted =
        std::count_if(grip.shape.frets.begin(), grip.shape.frets.end(), [](int f) { return f > OPEN; });
    if (fretted != std::ssize(fingers) || fingers.find_first_not_of("1234") != std::string_view::npos) {
        throw std::invalid_argument("Fingers " + std::string(fingers) + " do not fit " + std::string(shape));
    }
    auto finger = fingers.begin();
    for (int string = 0; string < STRING_COUNT; ++string) {
        // Advancing without a bounds check relies on the count compared above. "x32010" with "321"
        // puts 3, 2 and 1 on strings 1, 2 and 4.
        if (grip.shape.isFretted(string)) grip.fingers[string] = *finger++ - '0';
    }
    return grip;
}

std::string Grip::text() const {
    std::string text = shape.text() + ' ';
    for (const int finger : fingers) {
        if (finger != NO_FINGER) text += static_cast<char>('0' + finger);
    }
    return text;
}

std::optional<StringRange> Grip::stringsUnder(int finger) const {
    std::optional<StringRange> range;
    for (int string = 0; string < STRING_COUNT; ++string) {
        // The first string is kept while the last moves on, so the range may include strings held
        // by other fingers: a finger on strings 1 and 5 gives 1 to 5.
        if (fingers[string] == finger) range = StringRange{range ? range->first : string, string};
    }
    return range;
}

}  // namespace tw::tools
