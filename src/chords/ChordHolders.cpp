#include "chords/ChordHolders.h"

#include "chords/DocumentNames.h"
#include "embedded/chordDocument.h"
#include "runtime/object/EmbeddedFiles.h"

namespace tw::chords {

bool DocumentHolder::hasMember(std::string_view name) const {
    return _documents.contains(name) || Object::hasMember(name);
}

Value DocumentHolder::readMember(std::string_view name) {
    const auto found = _documents.find(name);
    return found == _documents.end() ? Object::readMember(name) : found->second;
}

void DocumentHolder::hold(const std::string& holderName, const std::string& documentName) {
    const auto bytes = Bytes::permanent(embedded::chordDocument(documentName + ".xml"));
    _documents[documentName] = defineBinaryAsset("com.tarnwick.data.chords::" + holderName + "_" + documentName, bytes);
}

RootChords::RootChords(std::string_view root) {
    for (const auto& bass : bassesOf(root)) hold("Chords" + identifierOf(root), chordDocumentName(root, bass));
}

Values newChordHolders() {
    return {make<MainNotes>(),    make<ChordsA>(),  make<ChordsAb>(),     make<ChordsAmajor>(), make<ChordsB>(),
            make<ChordsBb>(),     make<ChordsC>(),  make<ChordsCmajor>(), make<ChordsD>(),      make<ChordsDb>(),
            make<ChordsDmajor>(), make<ChordsE>(),  make<ChordsEb>(),     make<ChordsF>(),      make<ChordsFmajor>(),
            make<ChordsG>(),      make<ChordsGb>(), make<ChordsGmajor>()};
}

}  // namespace tw::chords
