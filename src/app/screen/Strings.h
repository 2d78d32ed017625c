#pragma once

#include <array>

#include "chords/ChordsList.h"

namespace tw::app {

/// The six strings as they sound under a fingering. A name such as "Fmajor_0_2" is the note, the string index and the
/// fret; the sound package has one sound for each.
class Strings {
public:
    void press(const chords::Fingering& fingering, const chords::ChordsList& library);

    /// From the lowest string to the highest, two frames apart and over any strum that is still under way.
    void strum() const;
    void pluck(int stringIndex) const;

private:
    std::array<std::string, chords::Fingering::STRINGS> _currentSounds;  // by string index; empty for silence
};

}  // namespace tw::app
