#include "chords/Spelling.h"

namespace tw::chords {
namespace {

struct Twins {
    std::string_view sharp;
    std::string_view flat;
};

constexpr Twins TWINS[] = {{"A#", "Bb"}, {"G#", "Ab"}, {"F#", "Gb"}, {"D#", "Eb"}, {"C#", "Db"}};

}  // namespace

std::string respell(std::string_view note, Spelling spelling) {
    for (const auto& [sharp, flat] : TWINS) {
        if (note == sharp || note == flat) return std::string(spelling == Spelling::Sharp ? sharp : flat);
    }
    return std::string(note);
}

}  // namespace tw::chords
