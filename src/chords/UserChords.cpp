/*
 * Gives ids to the chord documents' fingerings that have none, going through the roots and their
 * basses in a fixed order.
 */
#include "chords/UserChords.h"

#include "chords/DocumentNames.h"
#include "runtime/storage/Storage.h"
#include "services/xpath/XPath.h"

namespace tw::chords {
namespace {

constexpr int FIRST_FREE_ID = 17212;

// `nextId` is shared by reference, so numbering runs on from one document to the next. A missing
// document ends the run, with those before it already rewritten.
void numberFingerings(const std::string& fileName, int& nextId) {
    const auto text = storage().read(fileName);
    if (!text) throw StorageError("Can not read " + fileName + ": there is no such file");

    const Xml document = parseXml(*text);
    for (const Xml& type : document->elements("Type")) {
        if (XPath::boolean(type, "@empty")) continue;
        for (const Xml& record : type->elements("Fingering")) {
            if (record->attribute("id").empty()) record->setAttribute("id", std::to_string(nextId++));
        }
    }
    storage().write(fileName, document->markup());
}

}  // namespace

void UserChords::updateIdChords() {
    int nextId = FIRST_FREE_ID;
    for (const std::string_view root : ROOTS) {
        for (const auto& bass : bassesOf(root)) {
            // C# over G# is read from "Cmajor/chord_Cmajor_Gmajor.xml".
            numberFingerings(identifierOf(root) + "/" + chordDocumentName(root, bass) + ".xml", nextId);
        }
    }
}

}  // namespace tw::chords
