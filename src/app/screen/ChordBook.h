#pragma once

#include "chords/ChordsList.h"
#include "chords/UserChangedChords.h"
#include "chords/UserChords.h"

namespace tw::app {

/// All that there is to show in one spelling: the library with the user's changes, and after its twelve tones the
/// user's own.
///
/// Loading never fails over a store: a damaged file is set aside, an unreadable one is left alone, and the user is
/// told. A change that can not be written throws and leaves everything as it was.
class ChordBook {
public:
    /// Loads both stores and the first tone.
    void open(chords::Spelling spelling);
    void reloadUserTone();

    [[nodiscard]] chords::Spelling spelling() const { return _spelling; }
    [[nodiscard]] const Ref<chords::ChordsList>& library() const { return _chords; }
    [[nodiscard]] Ref<chords::Tone> userTone() const { return _chords->tones().back(); }
    /// The tones without the user's.
    [[nodiscard]] std::vector<Ref<chords::Tone>> basses() const {
        return {_chords->tones().begin(), _chords->tones().end() - 1};
    }

    /// The tone at an index, over a bass or its own root. Only one of the library's tones is held at a time.
    Ref<chords::Tone> turnTo(int toneIndex, std::string_view bass = {});
    /// The name of a tone's bass in this spelling; for the user tone, the first tone's name.
    [[nodiscard]] std::string bassOf(const chords::Tone& tone) const;

    /// Stores a drawing among the user's own, in the place of one of them or as a new one, and gives its index.
    int saveOwn(const chords::Fingering& drawing, const std::string& name, std::optional<int> replaced);
    void removeOwn(int index);
    /// Stores a drawing in the place of the built-in fingering of its id.
    void saveChange(const chords::Fingering& drawing, const std::string& name);
    void revertChange(chords::Fingering& fingering);
    [[nodiscard]] bool isChanged(const chords::Fingering& fingering) const {
        return _userChangedChords->isChordChanged(fingering.id());
    }

private:
    [[nodiscard]] Ref<chords::Fingering> recordOf(const chords::Fingering& drawing, const std::string& name) const;
    void updateUserChords();

    chords::Spelling _spelling = chords::Spelling::Sharp;
    Ref<chords::UserChords> _userChords = make<chords::UserChords>();
    Ref<chords::UserChangedChords> _userChangedChords = make<chords::UserChangedChords>();
    Ref<chords::ChordsList> _chords;
    int _loadedTone = 0;
};

}  // namespace tw::app
