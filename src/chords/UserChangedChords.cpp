#include "chords/UserChangedChords.h"

#include <algorithm>

namespace tw::chords {

Ref<Fingering> UserChangedChords::getChordById(int id) const {
    const auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

void UserChangedChords::changeFingering(Ref<Fingering> fingering) {
    Fingerings& list = fingerings();
    const auto stored = std::find(list.begin(), list.end(), getChordById(fingering->id()));
    if (stored == list.end()) {
        list.push_back(std::move(fingering));
    } else {
        *stored = std::move(fingering);
    }
}

void UserChangedChords::revertFingering(const Fingering& fingering) {
    std::erase(fingerings(), getChordById(fingering.id()));
}

void UserChangedChords::onLoad(const Fingerings& read) {
    _byId.clear();
    for (const auto& fingering : read) {
        // A record without an id would pass for an edit of each of the user's own fingerings.
        if (fingering->id() >= 0) _byId[fingering->id()] = fingering;
    }
}

}  // namespace tw::chords
