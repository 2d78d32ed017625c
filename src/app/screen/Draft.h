#pragma once

#include "chords/Fingering.h"

namespace tw::app {

/// A fingering as the user draws it. It shares nothing with the library or the stores, so dropping it discards it.
class Draft {
public:
    /// Starts from a fingering, at its own first fret, which no tap changes: its notes were worked out from it.
    explicit Draft(const chords::Fingering& original);
    /// Starts with every string muted.
    explicit Draft(int firstFret);

    [[nodiscard]] const chords::Fingering& fingering() const { return *_fingering; }
    [[nodiscard]] bool sounds() const;

    /// Puts the next finger on a cell, and none after the fourth. The string sounds at its highest finger, or is muted.
    void cycleFinger(int row, int position);
    /// Opens a muted string and mutes any other; its fingers stay.
    void cycleUse(int position);

private:
    void setString(int position, chords::StringUse use, int note);

    Ref<chords::Fingering> _fingering;
};

}  // namespace tw::app
