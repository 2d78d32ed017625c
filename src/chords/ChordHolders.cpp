#include "chords/ChordHolders.h"

#include "chords/DocumentNames.h"
#include "embedded/chordDocument.h"

namespace tw::chords {
namespace {

Bytes bytesOf(const std::string& documentName) {
    return Bytes::permanent(embedded::chordDocument(documentName + ".xml"));
}

}  // namespace

MainNotes::MainNotes() : ResourceHolder("com.tarnwick.data.chords::MainNotes") {
    embedFile("notes", bytesOf("notes"));
}

RootChords::RootChords(std::string_view root)
    : ResourceHolder("com.tarnwick.data.chords::Chords" + identifierOf(root)) {
    for (const auto& bass : bassesOf(root)) {
        const std::string name = chordDocumentName(root, bass);
        embedFile(name, bytesOf(name));
    }
}

Values newChordHolders() {
    return {make<MainNotes>(),    make<ChordsA>(),  make<ChordsAb>(),     make<ChordsAmajor>(), make<ChordsB>(),
            make<ChordsBb>(),     make<ChordsC>(),  make<ChordsCmajor>(), make<ChordsD>(),      make<ChordsDb>(),
            make<ChordsDmajor>(), make<ChordsE>(),  make<ChordsEb>(),     make<ChordsF>(),      make<ChordsFmajor>(),
            make<ChordsG>(),      make<ChordsGb>(), make<ChordsGmajor>()};
}

}  // namespace tw::chords
