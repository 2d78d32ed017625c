/*
 * Turns a string and fret into a key number, from which pitch and name follow, and into a place in
 * the list of all notes.
 */
#include "tools/soundgen/Note.h"

#include <array>
#include <cmath>

namespace tw::tools {
namespace {

constexpr int CONCERT_A_KEY = 69;
constexpr std::array<int, STRING_COUNT> OPEN_KEYS{64, 59, 55, 50, 45, 40};
constexpr std::array NAMES{"C", "Cmajor", "D", "Dmajor", "E", "F", "Fmajor", "G", "Gmajor", "A", "Amajor", "B"};

int midiKey(const Note& note) {
    return OPEN_KEYS.at(note.string) + note.fret;
}

}  // namespace

double Note::frequency() const {
    return 440 * std::exp2((midiKey(*this) - CONCERT_A_KEY) / 12.0);
}

std::string Note::soundName() const {
    // String 1, fret 2 is key 61, and 61 % 12 = 1 gives "Cmajor_1_2".
    return std::string(NAMES[midiKey(*this) % 12]) + '_' + std::to_string(string) + '_' + std::to_string(fret);
}

// String 1, fret 0 is 25. The loops in allNotes() must keep this order.
unsigned Note::index() const {
    return static_cast<unsigned>(string * (LAST_FRET + 1) + fret);
}

std::vector<Note> allNotes() {
    std::vector<Note> notes;
    for (int string = 0; string < STRING_COUNT; ++string) {
        for (int fret = 0; fret <= LAST_FRET; ++fret) notes.push_back({string, fret});
    }
    return notes;
}

}  // namespace tw::tools
