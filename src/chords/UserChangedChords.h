#pragma once

#include <map>

#include "chords/FingeringStore.h"

namespace tw::chords {

/// The user's edits of built-in fingerings, of both spellings. Lookups by id answer for the last load.
class UserChangedChords final : public FingeringStore {
public:
    static constexpr std::string_view USER_CHANGED_CHORDS = "user-changed-chords.xml";

    UserChangedChords() : FingeringStore(USER_CHANGED_CHORDS) {}

    void initialize() { reload(); }

    [[nodiscard]] bool isChordChanged(int id) const { return _byId.contains(id); }
    /// Null when there is none.
    [[nodiscard]] Ref<Fingering> getChordById(int id) const;

    /// Puts the fingering in the list, in the place of the stored one of its id or else at the end.
    void changeFingering(Ref<Fingering> fingering);
    /// Takes the stored fingering of the same id, if there is one, out of the list.
    void revertFingering(const Fingering& fingering);

private:
    void onLoad(const Fingerings& read) override;

    std::map<int, Ref<Fingering>> _byId;
};

}  // namespace tw::chords
