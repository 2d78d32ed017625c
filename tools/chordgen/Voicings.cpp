#include "tools/chordgen/Voicings.h"

#include <algorithm>
#include <bit>

namespace tw::tools {
namespace {

constexpr int HAND_SPAN = 4;

/// Collects the voicings whose lowest fretted fret is the position.
class PositionSearch {
public:
    PositionSearch(const Chord& chord, int position, std::vector<Shape>& found)
        : _chord(chord), _position(position), _found(found) {}

    void run() {
        for (int string = 0; string < STRING_COUNT - 1; ++string) {
            _shape.frets.fill(MUTED);
            forEachFret(string, [&] {
                if (noteOf(_shape.pitch(string)) == _chord.bass) stopFrom(string + 1);
            });
        }
    }

private:
    template <typename Visit>
    void forEachFret(int string, Visit visit) {
        for (int step = -1; step < HAND_SPAN; ++step) {
            _shape.frets[string] = step < 0 ? OPEN : _position + step;
            if (_chord.admits(_shape.pitch(string))) visit();
        }
    }

    void stopFrom(int string) {
        if (string == STRING_COUNT) return keepIfSound();
        forEachFret(string, [&] { stopFrom(string + 1); });
        _shape.frets[string] = MUTED;
        stopFrom(string + 1);
    }

    void keepIfSound() {
        if (std::max(_shape.lowestFret(), 1) == _position && _chord.isVoicedBy(_shape) && _shape.gapCount() <= 1 &&
            _shape.pitch(_shape.lowestString()) == _shape.lowestPitch()) {
            _found.push_back(_shape);
        }
    }

    const Chord& _chord;
    int _position;
    std::vector<Shape>& _found;
    Shape _shape;
};

int thinness(const Chord& chord, const Shape& shape) {
    const int missingDegrees = std::popcount(chord.type.optional & ~chord.intervalsIn(shape));
    if (chord.isPowerChord()) return 0;
    return 2 * missingDegrees + (shape.soundingCount() == 3 ? 16 : shape.soundingCount() == 4 ? 1 : 0);
}

/// A string is silenced by a finger that leans on it from a neighbouring one, most easily by the finger on the bass.
int dampingTrouble(const Shape& shape) {
    const int bassString = shape.lowestString();
    const int topString = shape.highestString();
    int trouble = 3 * std::max(0, STRING_COUNT - 2 - topString);
    if (topString < STRING_COUNT - 1 && !shape.isFretted(topString)) trouble += 5;
    for (int string = bassString + 1; string < topString; ++string) {
        if (shape.sounds(string)) continue;
        trouble += string == bassString + 1 ? 7 : 18;
        if (!shape.isFretted(string - 1)) trouble += shape.isFretted(string + 1) ? 4 : 12;
    }
    return trouble;
}

/// An open bass suits any position. Other open strings are at home near the nut and a special effect further up.
int openStringTrouble(const Shape& shape) {
    if (shape.highestFret() <= HAND_SPAN) return 0;
    int count = 0;
    for (int string = shape.lowestString() + 1; string < STRING_COUNT; ++string) count += shape.frets[string] == OPEN;
    return count == 0 ? 0 : 2 * count + std::min(shape.highestFret(), OCTAVE) + 2;
}

int voiceTrouble(int lowerPitch, int upperPitch) {
    constexpr int MUDDY_BELOW = 50;
    const int step = upperPitch - lowerPitch;
    if (step < 0) return 6;
    if (step == 0) return 5;
    if (step <= 2 && lowerPitch < MUDDY_BELOW) return 6;
    return step == 1 || step > OCTAVE ? 2 : 0;
}

int harshness(const Chord& chord, const Shape& shape) {
    int trouble = 0;
    int previous = shape.lowestPitch();
    for (int string = shape.lowestString() + 1; string < STRING_COUNT; ++string) {
        if (!shape.sounds(string)) continue;
        trouble += voiceTrouble(previous, shape.pitch(string));
        previous = shape.pitch(string);
        // A bass that is foreign to the chord turns it into another one when it sounds above as well.
        if (!chord.hasDegree(previous)) trouble += 10;
    }
    return trouble;
}

}  // namespace

std::vector<Shape> findVoicings(const Chord& chord) {
    std::vector<Shape> found;
    for (int position = 1; position <= LAST_FIRST_FRET; ++position) PositionSearch(chord, position, found).run();
    return found;
}

int oddness(const Chord& chord, const Shape& shape) {
    const int stretch = shape.span() == HAND_SPAN ? 5 : 0;
    return stretch + remoteness(shape) + thinness(chord, shape) + dampingTrouble(shape) + openStringTrouble(shape) +
           harshness(chord, shape);
}

int remoteness(const Shape& shape) {
    // Beyond the octave the shapes only repeat, and soon the body of the guitar is in the way.
    const int repeat = shape.lowestFret() > OCTAVE ? 6 : 0;
    return shape.lowestFret() / 3 + repeat + 3 * std::max(0, shape.highestFret() - 15);
}

}  // namespace tw::tools
