/*
 * Shows a fingering by sending named clips to frames, and translates a touched clip back into a
 * string, marker or cell. The constructor finds the clips once and keeps them in flat lists, whose
 * order the index arithmetic of the other methods relies on. The finger clips' own frames are the
 * record of what is drawn: the barres are worked out from them after each change. Input is
 * switched on and off by group, and the lookups at the end serve the listeners that it calls.
 */
#include "app/screen/Fretboard.h"

#include <algorithm>

#include "runtime/display/InputEvents.h"
#include "runtime/object/Error.h"

namespace tw::app {
namespace {

using chords::Fingering;

// Six strings leave five gaps, and each barre clip spans one gap in one row.
constexpr int GAPS = TOTAL_STRINGS - 1;

// Throwing here lets the rest of the class use its clips without testing for null.
template <class T>
Ref<T> partOf(const Container& art, const std::string& name) {
    if (auto part = as<T>(art.getChildByName(name))) return part;
    throw Error("The fretboard art has no clip named " + name);
}

template <class T>
std::optional<int> indexOf(const std::vector<Ref<T>>& parts, const EventDispatcher* target) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].get() == target) return static_cast<int>(i);
    }
    return std::nullopt;
}

/// A part that only shows: input goes through it.
template <class T>
Ref<T> ornamentOf(const Container& art, const std::string& name) {
    auto part = partOf<T>(art, name);
    part->setMouseEnabled(false);
    part->setMouseChildren(false);
    return part;
}

// The children stay out of input in both states, so a touch lands on the part itself, which is the
// object that the lookups compare.
void setTakesInput(Container& part, bool on, std::string_view type, const Listener& listener) {
    part.setButtonMode(on);
    part.setMouseEnabled(on);
    part.setMouseChildren(false);
    part.switchEventListener(type, listener, on);
}

}  // namespace

Fretboard::Fretboard(const Container& art) : _places(ornamentOf<Container>(art, "places")) {
    _places->setVisible(false);
    using std::to_string;
    // The art must have a number for each of the diagram's rows, or `partOf` throws. Beyond those,
    // the loop takes as many more as the art has without a break.
    for (int row = 0; row < Fingering::ROWS || art.getChildByName("fret" + to_string(row)); ++row) {
        _frets.push_back(partOf<Clip>(art, "fret" + to_string(row)));
    }
    const auto notes = partOf<Container>(art, "notes");
    for (int i = 0; i < TOTAL_STRINGS; ++i) {
        _strings.push_back(partOf<Container>(art, "string" + to_string(i)));
        _uses.push_back(partOf<Clip>(art, "uses" + to_string(i)));
        _sharpNotes.push_back(partOf<Clip>(*notes, "note" + to_string(i)));
        _flatNotes.push_back(partOf<Clip>(*notes, "noteb" + to_string(i)));
    }
    // Row by row: cell 8 is row 1, position 2, so its clip is "fingers12".
    for (int cell = 0; cell < Fingering::ROWS * TOTAL_STRINGS; ++cell) {
        _fingers.push_back(
            partOf<Clip>(art, "fingers" + to_string(cell / TOTAL_STRINGS) + to_string(cell % TOTAL_STRINGS)));
    }
    // A row has five of these, not six: gap 7 is "barre12", between positions 2 and 3 of row 1.
    for (int gap = 0; gap < Fingering::ROWS * GAPS; ++gap) {
        _barres.push_back(ornamentOf<Clip>(art, "barre" + to_string(gap / GAPS) + to_string(gap % GAPS)));
    }
}

void Fretboard::showCurrentFrets(int firstFret) {
    // Fret n is on frame n + 1, so a first fret of 3 starts at frame 4 and the next row shows
    // frame 5. The upper limit puts the last of the diagram's rows on `MAX_FRETS` at the highest.
    int frame = std::clamp(firstFret, 1, LAST_FIRST_FRET) + 1;
    for (const auto& number : _frets) number->gotoAndStop(frame++);
}

void Fretboard::showStrings(const Fingering& fingering, chords::Spelling spelling) {
    const bool flat = spelling == chords::Spelling::Flat;
    for (int position = 0; position < TOTAL_STRINGS; ++position) {
        const int note = fingering.noteAt(position);
        _uses[position]->gotoAndStop(static_cast<int>(fingering.useAt(position)));
        // Both clips are set each time, the unused one to silence, so a change of spelling leaves
        // no old name behind.
        _sharpNotes[position]->gotoAndStop(flat ? Fingering::SILENT_NOTE : note);
        _flatNotes[position]->gotoAndStop(flat ? note : Fingering::SILENT_NOTE);
        for (int row = 0; row < Fingering::ROWS; ++row) {
            _fingers[row * TOTAL_STRINGS + position]->gotoAndStop(fingering.fingerAt(row, position));
        }
    }
    joinBarres();
}

void Fretboard::showFinger(Cell cell, int finger) {
    const auto clip = getFingerById(cell.row, cell.position);
    if (!clip) {
        throw Error("The diagram has no cell at row " + std::to_string(cell.row) + ", position " +
                    std::to_string(cell.position));
    }
    // Finger 0 is the `NO_FINGER` frame and finger 2 is two frames on. `showStrings` adds nothing,
    // because a fingering already holds its fingers as frames.
    clip->gotoAndStop(Fingering::NO_FINGER + finger);
    joinBarres();
}

void Fretboard::joinBarres() {
    for (int gap = 0; gap < Fingering::ROWS * GAPS; ++gap) {
        // Turns a count of five to a row into one of six: gap 7 gives 1 * 6 + 2 = 8, and so
        // compares cells 8 and 9. The end of a row is never joined to the start of the next.
        const int left = gap / GAPS * TOTAL_STRINGS + gap % GAPS;
        const int finger = _fingers[left]->currentFrame();
        // Two empty cells are equal too, and their shared frame is already `NO_FINGER`, so no
        // barre shows. One finger on three neighbouring cells shows two barres.
        _barres[gap]->gotoAndStop(finger == _fingers[left + 1]->currentFrame() ? finger : Fingering::NO_FINGER);
    }
}

void Fretboard::addStringEvents(bool on, const Listener& onTouch) {
    // Of all the events of a touch, this is the one that comes once for each landing on a string or entry into it.
    for (const auto& string : _strings) setTakesInput(*string, on, TouchEvent::TOUCH_ROLL_OVER, onTouch);
}

void Fretboard::addFingersEvents(bool on, const Listener& onClick) {
    for (const auto& cell : _fingers) setTakesInput(*cell, on, MouseEvent::CLICK, onClick);
    _places->setVisible(on);
}

void Fretboard::addUsesEvents(bool on, const Listener& onClick) {
    for (int position = 0; position < TOTAL_STRINGS; ++position) addUseEvents(position, on, onClick);
}

void Fretboard::addUseEvents(int position, bool on, const Listener& onClick) {
    setTakesInput(*_uses[position], on, MouseEvent::CLICK, onClick);
}

// The result counts from the first string, so it has to be turned round for use as a position:
// index 0 is position 5.
std::optional<int> Fretboard::stringIndexOf(const EventDispatcher* target) const {
    return indexOf(_strings, target);
}

std::optional<int> Fretboard::positionOfMarker(const EventDispatcher* target) const {
    return indexOf(_uses, target);
}

std::optional<Fretboard::Cell> Fretboard::cellOf(const EventDispatcher* target) const {
    const auto cell = indexOf(_fingers, target);
    if (!cell) return std::nullopt;
    // Undoes the order in which the constructor stored the cells: 8 gives row 1, position 2.
    return Cell{*cell / TOTAL_STRINGS, *cell % TOTAL_STRINGS};
}

}  // namespace tw::app
