#pragma once

#include "services/resources/ResourceHolder.h"

namespace tw::chords {

/// Holds the embedded notes table, as "notes".
class MainNotes final : public ResourceHolder {
public:
    MainNotes();
};

/// Holds the twelve embedded chord documents of a root such as "C#", each under its `chordDocumentName`.
class RootChords : public ResourceHolder {
public:
    explicit RootChords(std::string_view root);
};

/// The holder of the root that is written with these characters.
template <char... ROOT>
class ChordsOf final : public RootChords {
public:
    ChordsOf() : RootChords(std::string{ROOT...}) {}
};

using ChordsA = ChordsOf<'A'>;
using ChordsAb = ChordsOf<'A', 'b'>;
using ChordsAmajor = ChordsOf<'A', '#'>;
using ChordsB = ChordsOf<'B'>;
using ChordsBb = ChordsOf<'B', 'b'>;
using ChordsC = ChordsOf<'C'>;
using ChordsCmajor = ChordsOf<'C', '#'>;
using ChordsD = ChordsOf<'D'>;
using ChordsDb = ChordsOf<'D', 'b'>;
using ChordsDmajor = ChordsOf<'D', '#'>;
using ChordsE = ChordsOf<'E'>;
using ChordsEb = ChordsOf<'E', 'b'>;
using ChordsF = ChordsOf<'F'>;
using ChordsFmajor = ChordsOf<'F', '#'>;
using ChordsG = ChordsOf<'G'>;
using ChordsGb = ChordsOf<'G', 'b'>;
using ChordsGmajor = ChordsOf<'G', '#'>;

/// New instances of `MainNotes` and of the seventeen chord holders, in the order in which the editions declare them.
[[nodiscard]] Values newChordHolders();

}  // namespace tw::chords
