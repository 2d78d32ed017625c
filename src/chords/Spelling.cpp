/*
 * Finds a note in either of two parallel tables and takes the wanted spelling from the same place:
 * A# and Bb share place 0.
 */
#include "chords/Spelling.h"

namespace tw::chords {

std::string respell(std::string_view note, Spelling spelling) {
    const auto& wanted = spelling == Spelling::Sharp ? MAJORS : BEMOLES;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (note == MAJORS[i] || note == BEMOLES[i]) return std::string(wanted[i]);
    }
    return std::string(note);
}

}  // namespace tw::chords
