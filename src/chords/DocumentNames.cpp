/*
 * Turns notes into the names under which chord documents are filed, and lists the basses that each
 * root is combined with.
 */
#include "chords/DocumentNames.h"

#include "chords/Spelling.h"
#include "runtime/object/Texts.h"

namespace tw::chords {

std::vector<std::string> bassesOf(std::string_view root) {
    std::vector<std::string> basses;
    for (const std::string_view note : ROOTS) {
        // Leaving out the five flats keeps twelve notes; C# then becomes Db for the root Eb and
        // stays C# for E.
        if (!isFlat(note)) basses.push_back(respell(note, isFlat(root) ? Spelling::Flat : Spelling::Sharp));
    }
    return basses;
}

std::string identifierOf(std::string_view note) {
    return replaceAll(note, "#", "major");
}

std::string chordDocumentName(std::string_view root, std::string_view bass) {
    return "chord_" + identifierOf(root) + "_" + identifierOf(bass);
}

}  // namespace tw::chords
