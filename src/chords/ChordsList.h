#pragma once

#include "chords/Note.h"
#include "chords/Tone.h"

namespace tw::chords {

class UserChangedChords;

/// The chord library in one spelling. Only the first tone is loaded at first; each load parses its document anew, and
/// one that fails leaves the list as it was.
class ChordsList : public AbstractDataManager {
public:
    ChordsList(Ref<const UserChangedChords> changedChords, const Xml& notesDocument,
               Spelling spelling = Spelling::Sharp);

    /// Loads a tone over its own root into the object at that index, without the user's changes.
    void setCurrentChord(int index);
    /// Puts a new tone over the bass (its own root, if that is empty) at the index, with the user's changes.
    void changeBass(int index, Spelling spelling, std::string_view bass = {});
    /// Puts a tone without fingerings at the index, as at first, so that its document is freed.
    void unload(int index);
    /// Gives each fingering that the user has changed the stored element.
    void checkUserChanges(const Tone& tone) const;

    /// The twelve tones, and any that the owner has appended.
    [[nodiscard]] std::vector<Ref<Tone>>& tones() { return _tones; }
    /// Null when there is none.
    [[nodiscard]] Ref<Tone> toneAt(int index) const { return viewAt(_tones, index); }
    /// The twelve names, from C upward.
    [[nodiscard]] std::vector<std::string> tonesList() const;

    /// The rows of the notes table, from the first (highest) string.
    [[nodiscard]] const std::vector<Ref<Note>>& notes() const { return _notes; }
    /// The note at a fret of a fingering's string position; none beyond the table.
    [[nodiscard]] std::optional<std::string> noteName(int position, int fret) const;
    /// The sharp twin of a flat name; any other name as it is.
    [[nodiscard]] static std::string getMajorName(std::string_view name) { return respell(name, Spelling::Sharp); }

private:
    [[nodiscard]] const std::string& rootAt(int index) const;

    Ref<const UserChangedChords> _changedChords;
    std::vector<std::string> _roots;
    std::vector<std::string> _typeNames;
    std::vector<Ref<Tone>> _tones;
    std::vector<Ref<Note>> _notes;
};

}  // namespace tw::chords
