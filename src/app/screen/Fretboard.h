#pragma once

#include "chords/Fingering.h"
#include "runtime/display/Clip.h"

namespace tw::app {

/// The strings are counted in two ways: a position runs from the sixth string (0) to the first (5), as the diagram
/// shows them; a string index runs the other way, as the sounds are named.
inline constexpr int TOTAL_STRINGS = chords::Fingering::STRINGS;

/// Drives the named clips of the fretboard art by frame number, and says which of them take input.
class Fretboard {
public:
    /// The highest frame of a fret number, which shows fret 25.
    static constexpr int MAX_FRETS = 26;
    static constexpr int LAST_FIRST_FRET = MAX_FRETS - chords::Fingering::ROWS;

    struct Cell {
        int row;
        int position;
    };

    /// Throws, naming it, when the art lacks a clip.
    explicit Fretboard(const Container& art);

    /// A first fret that the art has no numbers for gives the nearest that it has.
    void showCurrentFrets(int firstFret);
    /// Marks, note names in one of the two spellings, and fingers.
    void showStrings(const chords::Fingering& fingering, chords::Spelling spelling);
    /// Finger 1 to 4, or 0 for none. Throws for a cell outside the diagram.
    void showFinger(Cell cell, int finger);
    /// The first fret that is shown.
    [[nodiscard]] int getTuneValue() const { return _frets.front()->currentFrame() - 1; }

    /// The art's clips; null beyond the diagram.
    [[nodiscard]] Ref<Clip> getFretById(int row) const { return chords::viewAt(_frets, row); }
    [[nodiscard]] Ref<Container> getStringById(int stringIndex) const { return chords::viewAt(_strings, stringIndex); }
    [[nodiscard]] Ref<Clip> getUsesById(int position) const { return chords::viewAt(_uses, position); }
    [[nodiscard]] Ref<Clip> getNoteById(int position) const { return chords::viewAt(_sharpNotes, position); }
    [[nodiscard]] Ref<Clip> getNoteBemolById(int position) const { return chords::viewAt(_flatNotes, position); }
    [[nodiscard]] Ref<Clip> getFingerById(int row, int position) const {
        return isOnDiagram({row, position}) ? _fingers[row * TOTAL_STRINGS + position] : nullptr;
    }
    [[nodiscard]] static bool isOnDiagram(Cell cell) {
        return cell.row >= 0 && cell.row < chords::Fingering::ROWS && cell.position >= 0 &&
               cell.position < TOTAL_STRINGS;
    }

    /// Makes the strings take touches, the cells or the markers clicks, or stops them. Cells that take clicks show it.
    void addStringEvents(bool on, const Listener& onTouch);
    void addFingersEvents(bool on, const Listener& onClick);
    void addUsesEvents(bool on, const Listener& onClick);
    void addUseEvents(int position, bool on, const Listener& onClick);

    /// What an event's target is; none for any other object.
    [[nodiscard]] std::optional<int> stringIndexOf(const EventDispatcher* target) const;
    [[nodiscard]] std::optional<int> positionOfMarker(const EventDispatcher* target) const;
    [[nodiscard]] std::optional<Cell> cellOf(const EventDispatcher* target) const;

private:
    using Clips = std::vector<Ref<Clip>>;

    void joinBarres();

    Clips _frets;                          // by row
    std::vector<Ref<Container>> _strings;  // by string index
    Clips _uses;                           // these three by position
    Clips _sharpNotes;
    Clips _flatNotes;
    Clips _fingers;  // by row, then by position
    Clips _barres;   // by row, then by the left one of the two positions that they join
    Ref<Container> _places;
};

}  // namespace tw::app
