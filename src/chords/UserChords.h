#pragma once

#include "chords/FingeringStore.h"

namespace tw::chords {

/// The user's own fingerings of one spelling.
class UserChords final : public FingeringStore {
public:
    static constexpr std::string_view USER_MAJOR_CHORDS = "user-major-chords.xml";
    static constexpr std::string_view USER_FLAT_CHORDS = "user-flat-chords.xml";

    UserChords() : FingeringStore(USER_MAJOR_CHORDS) {}

    /// Turns to the spelling's file, also when loading it fails as `reload` describes.
    void initialize(Spelling spelling) { open(spelling == Spelling::Sharp ? USER_MAJOR_CHORDS : USER_FLAT_CHORDS); }

    /// For the library's maintainer: numbers the fingerings that have no id, from the first free one, in a copy of the
    /// library that lies in the storage directory as "Cmajor/chord_Cmajor_D.xml" and so on.
    static void updateIdChords();
};

}  // namespace tw::chords
