/*
 * Turns a fingering into sound names and plays them. A press replaces the whole set of names,
 * which strums and plucks then read; before the first press both are silent.
 */
#include "app/screen/Strings.h"

#include "chords/DocumentNames.h"
#include "services/delay/Frame.h"
#include "services/sounds/TWSound.h"

namespace tw::app {
namespace {

using chords::Fingering;

constexpr int FRAMES_BETWEEN_STRINGS = 2;

// Positions and string indices run in opposite directions: with six strings, position 0 is index 5
// and position 5 is index 0.
int stringIndexOf(int position) {
    return Fingering::STRINGS - 1 - position;
}

void play(const std::string& sound) {
    if (!sound.empty()) TWSound::play(sound);
}

}  // namespace

void Strings::press(const Fingering& fingering, const chords::ChordsList& library) {
    _currentSounds = {};
    for (int position = 0; position < Fingering::STRINGS; ++position) {
        const int fret = fingering.noteAt(position) - Fingering::OPEN_NOTE;
        const int string = stringIndexOf(position);
        if (const auto note = library.noteName(position, fret)) {
            _currentSounds[string] = chords::identifierOf(chords::ChordsList::getMajorName(*note)) + "_" +
                                     std::to_string(string) + "_" + std::to_string(fret);
        }
    }
}

void Strings::strum() const {
    for (int position = 0; position < Fingering::STRINGS; ++position) {
        // The callback holds its own copy of the name, so a new press does not alter a strum under
        // way. The sixth string waits 10 frames.
        Frame::wait(position * FRAMES_BETWEEN_STRINGS,
                    [sound = _currentSounds[stringIndexOf(position)]] { play(sound); });
    }
}

void Strings::pluck(int stringIndex) const {
    play(_currentSounds[stringIndex]);
}

}  // namespace tw::app
