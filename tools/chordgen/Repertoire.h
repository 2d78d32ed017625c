#pragma once

#include <vector>

#include "tools/chordgen/ChordBook.h"
#include "tools/chordgen/Hand.h"

namespace tw::tools {

/// The grips of one document: a list for each of `chordTypes()`, in the order in which a player pages through it.
using GripsByType = std::vector<std::vector<Grip>>;

/// Which types a document fills.
enum class Coverage { MajorOnly, UsualTypes, AllTypes };

/// Chooses the grips of a document: those of the book first, then the easiest and best-sounding of all the others.
class Repertoire {
public:
    /// Exactly `amount` grips; throws when the guitar does not have so many. Every list ascends by first fret, which
    /// stepping up and down the neck relies on, so nothing is chosen that lies below the grip that opens a chord.
    [[nodiscard]] GripsByType choose(int root, int bass, Coverage coverage, int amount);

private:
    ChordBook _book{bookPages()};
    Hand _hand;
};

}  // namespace tw::tools
