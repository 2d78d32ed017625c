/*
 * Wraps the embedded chord documents in resource holders, one for the notes table and one for each
 * root, which fill themselves when constructed.
 */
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
        // One name serves both as the key in the holder and, with ".xml" added, as the name of the
        // embedded document.
        const std::string name = chordDocumentName(root, bass);
        embedFile(name, bytesOf(name));
    }
}

Values newChordHolders() {
    // In the order of the holders' names, in which "A#" reads "Amajor" and so comes after "Ab".
    constexpr std::string_view DECLARED[] = {"A",  "Ab", "A#", "B", "Bb", "C", "C#", "D", "Db",
                                             "D#", "E",  "Eb", "F", "F#", "G", "Gb", "G#"};
    // The notes holder goes first and the 17 roots follow, which makes 18 holders.
    Values holders{make<MainNotes>()};
    for (const std::string_view root : DECLARED) holders.emplace_back(make<RootChords>(root));
    return holders;
}

}  // namespace tw::chords
