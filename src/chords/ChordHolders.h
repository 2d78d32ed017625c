#pragma once

#include "services/resources/ResourceHolder.h"

namespace tw::chords {

/// Holds the embedded notes table, as "notes".
class MainNotes final : public ResourceHolder {
public:
    MainNotes();
};

/// Holds the twelve embedded chord documents of a root such as "C#", each under its `chordDocumentName`. It is known
/// by the name of "Chords" and the root's identifier: `ChordsA`, `ChordsAb`, `ChordsAmajor` and so on.
class RootChords final : public ResourceHolder {
public:
    explicit RootChords(std::string_view root);
};

/// New instances of `MainNotes` and of the seventeen chord holders, in the order in which the editions declare them.
[[nodiscard]] Values newChordHolders();

}  // namespace tw::chords
