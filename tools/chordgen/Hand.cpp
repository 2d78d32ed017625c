#include "tools/chordgen/Hand.h"

#include <algorithm>

namespace tw::tools {
namespace {

/// An effort from which on a grip is not offered.
constexpr int CONTORTION = 32;

/// A finger on the fretboard.
struct Placement {
    int finger;
    int fret;
    StringRange strings;
};

std::optional<Placement> placementOf(const Grip& grip, int finger) {
    const auto strings = grip.stringsUnder(finger);
    if (!strings) return std::nullopt;
    return Placement{finger, grip.shape.frets[strings->first], *strings};
}

/// Whether the finger on `string` agrees with those on the strings below it.
bool keepsFingerOrder(const Grip& grip, int string) {
    for (int other = 0; other < string; ++other) {
        if (!grip.shape.isFretted(other)) continue;
        const int fingersUp = grip.fingers[string] - grip.fingers[other];
        const int fretsUp = grip.shape.frets[string] - grip.shape.frets[other];
        if (fingersUp == 0 ? fretsUp != 0 : fingersUp * fretsUp < 0) return false;
    }
    return true;
}

bool liesClear(const Grip& grip, const Placement& placement) {
    for (int string = placement.strings.first; string <= placement.strings.last; ++string) {
        if (grip.fingers[string] != placement.finger && grip.shape.frets[string] <= placement.fret) return false;
    }
    return true;
}

int barreEffort(const Grip& grip, const Placement& barre) {
    if (barre.strings.size() == 1) return 0;

    // A flat finger damps the strings beyond its end, unless they are stopped higher up.
    for (int string = barre.strings.last + 1; string < STRING_COUNT; ++string) {
        if (grip.shape.sounds(string) && grip.shape.frets[string] <= barre.fret) return CONTORTION;
    }
    if (barre.finger == INDEX_FINGER) return barre.strings.size() > 4 ? 3 : 2;

    for (int string = barre.strings.first; string <= barre.strings.last; ++string) {
        if (grip.fingers[string] != barre.finger) return CONTORTION;
    }
    if (barre.strings.size() > 4 || barre.strings.first == 0) return CONTORTION;
    return barre.finger == RING_FINGER ? 7 : 4 + 4 * barre.strings.size();
}

/// The hand at rest has one finger to a fret, and only the index finger spreads easily from its neighbour.
int stretchEffort(const Placement& lower, const Placement& higher) {
    const int fingers = higher.finger - lower.finger;
    const int frets = higher.fret - lower.fret;
    if (frets <= fingers) return 2 * (fingers - std::max(frets, 1));
    if (frets > fingers + 1) return CONTORTION;
    if (lower.finger == INDEX_FINGER) return 7;
    return lower.finger == RING_FINGER ? 14 : CONTORTION;
}

/// Fingers that share a fret line up from the bass side, and the short ones do not reach far across the long ones.
int crossingEffort(const Placement& lower, const Placement& higher) {
    const int towardsBass = lower.strings.first - higher.strings.first;
    if (towardsBass <= 0) {
        const bool splitsMiddleAndRing = lower.finger == MIDDLE_FINGER && higher.finger == RING_FINGER;
        return splitsMiddleAndRing ? 2 * std::max(0, -towardsBass - 3) : 0;
    }
    if (higher.fret == lower.fret) return CONTORTION;
    if (lower.finger == INDEX_FINGER) return std::max(0, towardsBass - 3);
    if (lower.strings.size() > 1) return CONTORTION;
    if (lower.finger == RING_FINGER) return 1 + 6 * (towardsBass - 1);
    return 4 * std::max(0, towardsBass - 2);
}

int effortOf(const Grip& grip) {
    int effort = 0;
    std::optional<Placement> previous;
    for (int finger = INDEX_FINGER; finger <= LITTLE_FINGER; ++finger) {
        const auto placement = placementOf(grip, finger);
        if (!placement) continue;
        if (!liesClear(grip, *placement)) return CONTORTION;
        effort += (finger == LITTLE_FINGER ? 2 : 1) + barreEffort(grip, *placement);
        effort += previous ? stretchEffort(*previous, *placement) + crossingEffort(*previous, *placement)
                           : 2 * (finger - INDEX_FINGER);
        previous = placement;
    }
    return effort;
}

/// Tries every finger on `string` and the strings above it. Of equally easy ways the first is kept.
void tryFingers(Grip& grip, int string, Hand::Choice& best) {
    if (string == STRING_COUNT) {
        const int effort = effortOf(grip);
        if (effort < best.effort) best = {grip.fingers, effort};
    } else if (!grip.shape.isFretted(string)) {
        tryFingers(grip, string + 1, best);
    } else {
        for (int finger = INDEX_FINGER; finger <= LITTLE_FINGER; ++finger) {
            grip.fingers[string] = finger;
            if (keepsFingerOrder(grip, string)) tryFingers(grip, string + 1, best);
        }
    }
}

int keyOf(const Shape& shape) {
    int key = 0;
    for (const int fret : shape.frets) key = key * (LAST_FRET - MUTED + 1) + (fret - MUTED);
    return key;
}

}  // namespace

bool isPlayable(const Grip& grip) {
    for (int string = 0; string < STRING_COUNT; ++string) {
        if (grip.shape.isFretted(string) && !keepsFingerOrder(grip, string)) return false;
    }
    for (int finger = INDEX_FINGER; finger <= LITTLE_FINGER; ++finger) {
        const auto placement = placementOf(grip, finger);
        if (placement && !liesClear(grip, *placement)) return false;
    }
    return grip.shape.gapCount() <= 1;
}

std::optional<Hand::Choice> Hand::finger(const Shape& shape) {
    Grip grip{shape.shifted(1 - shape.lowestFret())};
    const auto [entry, isNew] = _choices.try_emplace(keyOf(grip.shape));
    if (isNew && shape.gapCount() <= 1) {
        Choice best{{}, CONTORTION};
        tryFingers(grip, 0, best);
        if (best.effort < CONTORTION) entry->second = best;
    }
    return entry->second;
}

}  // namespace tw::tools
