#pragma once

#include <vector>

#include "tools/chordgen/Chord.h"

namespace tw::tools {

/// Every shape within four frets that voices the chord, with the bass on its lowest string and at most one muted
/// string between sounding ones. Whether a hand can make it is not asked.
[[nodiscard]] std::vector<Shape> findVoicings(const Chord& chord);

/// How far a voicing is from what a player would reach for, the fingers apart; on the scale of a `Hand`'s effort.
[[nodiscard]] int oddness(const Chord& chord, const Shape& shape);

/// The part of the oddness that comes from the place on the neck.
[[nodiscard]] int remoteness(const Shape& shape);

}  // namespace tw::tools
