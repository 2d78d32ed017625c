#pragma once

#include <optional>
#include <unordered_map>

#include "tools/chordgen/Shape.h"

namespace tw::tools {

/// The rules that every grip of the library keeps: a finger stays on one fret, a higher finger is never on a lower
/// fret, a barre lies on no open, muted or lower-fretted string, and at most one muted string is between sounding ones.
[[nodiscard]] bool isPlayable(const Grip& grip);

/// Fingers a shape as a teacher would: of all the playable ways, the one that takes the least effort.
class Hand {
public:
    struct Choice {
        Fingers fingers;
        /// About 4 for an open chord, 10 for a full barre, 25 for a grip that needs practice.
        int effort;
    };

    /// None when every way to finger the shape is a contortion.
    [[nodiscard]] std::optional<Choice> finger(const Shape& shape);

private:
    /// A shape is fingered alike all along the neck, so each is worked out once, at the first fret.
    std::unordered_map<int, std::optional<Choice>> _choices;
};

}  // namespace tw::tools
