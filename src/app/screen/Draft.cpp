#include "app/screen/Draft.h"

namespace tw::app {

using chords::Fingering;
using chords::StringUse;

Draft::Draft(const Fingering& original, int firstFret) : _fingering(original.editableCopy()) {
    _fingering->setData(firstFret, _fingering->uses(), _fingering->notes(), _fingering->fingers());
}

Draft::Draft(int firstFret) : Draft(*make<Fingering>(nullptr, 0), firstFret) {}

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
    setString(position, StringUse::Fretted, Fingering::OPEN_NOTE + _fingering->firstFret() + highestRow);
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
