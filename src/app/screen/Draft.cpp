#include "app/screen/Draft.h"

#include "runtime/object/Numbers.h"

namespace tw::app {

using chords::Fingering;
using chords::StringUse;

// Until the first tap the record is the original's copy, so a save without one keeps it as it was.
Draft::Draft(const Fingering& original) : _fingering(original.editableCopy()) {}

Draft::Draft(int firstFret) : _fingering(make<Fingering>(nullptr, 0)->editableCopy()) {
    _fingering->setData(firstFret, _fingering->uses(), _fingering->notes(), _fingering->fingers());
}

bool Draft::sounds() const {
    for (int position = 0; position < Fingering::STRINGS; ++position) {
        if (_fingering->noteAt(position) != Fingering::SILENT_NOTE) return true;
    }
    return false;
}

void Draft::cycleFinger(int row, int position) {
    int& cell = _fingering->fingers()[row][position];
    cell = cell < Fingering::NO_FINGER + Fingering::FINGERS ? cell + 1 : Fingering::NO_FINGER;

    const int highestRow = _fingering->getMaxFret(position);
    if (highestRow < 0) return setString(position, StringUse::Muted, Fingering::SILENT_NOTE);
    // A first fret read from a file may be anything; a note beyond the table is merely silent.
    const double note = double{Fingering::OPEN_NOTE} + _fingering->firstFret() + highestRow;
    setString(position, StringUse::Fretted, clampToInt32(note));
}

void Draft::cycleUse(int position) {
    if (_fingering->useAt(position) == StringUse::Muted)
        return setString(position, StringUse::Open, Fingering::OPEN_NOTE);
    setString(position, StringUse::Muted, Fingering::SILENT_NOTE);
}

void Draft::setString(int position, StringUse use, int note) {
    _fingering->uses()[position] = static_cast<int>(use);
    _fingering->notes()[position] = note;
    _fingering->setData(_fingering->firstFret(), _fingering->uses(), _fingering->notes(), _fingering->fingers());
}

}  // namespace tw::app
