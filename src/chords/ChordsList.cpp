/*
 * Keeps one tone for each root and swaps light placeholders for parsed documents on demand. The
 * notes table supplies the roots, and a root's index is also the index of its tone.
 * setCurrentChord loads into the object already there, whereas changeBass and unload put a new one
 * in its place, so a tone fetched earlier may no longer be in the list.
 */
#include "chords/ChordsList.h"

#include "chords/DocumentNames.h"
#include "chords/UserChangedChords.h"
#include "services/resources/ClassLibrary.h"
#include "services/xpath/XPath.h"

namespace tw::chords {
namespace {

Xml notesTable(const Xml& document, Spelling spelling) {
    const XmlList tables = XPath::list(document, "Notes");
    if (tables.empty()) throw Error("The notes document has no Notes element");
    for (const Xml& table : tables) {
        if (table->attribute("type") == nameOf(spelling)) return table;
    }
    // Without a table of the wanted spelling, the last one serves.
    return tables.back();
}

Ref<Tone> placeholderOf(const std::string& root, int index, const std::vector<std::string>& typeNames) {
    const Xml tone = XmlNode::newElement("Tone");
    tone->setAttribute("name", root);
    tone->setAttribute("bass", root);
    tone->appendChild(XmlNode::newElement("Name", root == "B" ? "B(H)" : root));
    auto placeholder = make<Tone>(tone, index);
    placeholder->createTypes(typeNames);
    return placeholder;
}

}  // namespace

ChordsList::ChordsList(Ref<const UserChangedChords> changedChords, const Xml& notesDocument, Spelling spelling)
    : AbstractDataManager(notesTable(notesDocument, spelling)),
      _changedChords(std::move(changedChords)),
      _roots(tonesList()),
      _typeNames(readTexts(notesDocument, "Types/@list", BARS)) {
    for (const auto& root : _roots) _tones.push_back(placeholderOf(root, static_cast<int>(_tones.size()), _typeNames));
    // This needs both the roots and the placeholders, since rootAt checks the index against each
    // and the load goes into an existing tone.
    setCurrentChord(0);
    for (const Xml& row : XPath::list(_data, "note")) _notes.push_back(make<Note>(row));
}

void ChordsList::setCurrentChord(int index) {
    const std::string& root = rootAt(index);
    toneAt(index)->setData(ClassLibrary::getXML(chordDocumentName(root, root)));
}

void ChordsList::changeBass(int index, Spelling spelling, std::string_view bass) {
    const std::string& root = rootAt(index);
    std::string bassName(bass.empty() ? root : bass);
    // The documents of a natural root serve both spellings, and have sharp basses.
    if (spelling == Spelling::Flat && !isFlat(root)) bassName = getMajorName(bassName);

    // The new tone is loaded and given the user's changes before it enters the list, so a failure
    // on the way leaves the old tone in place.
    auto tone = make<Tone>(ClassLibrary::getXML(chordDocumentName(root, bassName)), index);
    checkUserChanges(*tone);
    _tones[static_cast<std::size_t>(index)] = std::move(tone);
}

void ChordsList::unload(int index) {
    _tones[static_cast<std::size_t>(index)] = placeholderOf(rootAt(index), index, _typeNames);
}

void ChordsList::checkUserChanges(const Tone& tone) const {
    for (const auto& type : tone.types()) {
        if (type->isEmpty()) continue;
        for (const auto& fingering : type->fingerings()) {
            // The tone is const, but its fingerings are shared objects and are changed in place.
            if (const auto stored = _changedChords->getChordById(fingering->id()))
                fingering->updateData(stored->data());
        }
    }
}

std::vector<std::string> ChordsList::tonesList() const {
    return readTexts(_data, "@tonesList", COMMAS);
}

std::optional<std::string> ChordsList::noteName(int position, int fret) const {
    // Rows run opposite to positions, so position 0 reads row STRINGS - 1. A position that is too
    // high makes the index negative, for which viewAt gives null.
    const auto row = position < 0 ? nullptr : viewAt(_notes, Fingering::STRINGS - 1 - position);
    const auto column = static_cast<std::size_t>(fret);
    if (!row || column >= row->notes().size()) return std::nullopt;
    return row->notes()[column];
}

const std::string& ChordsList::rootAt(int index) const {
    const auto position = static_cast<std::size_t>(index);
    // A negative index turns into a huge one here and fails the size check. The tone is checked
    // too, because the owner can change the list through tones().
    if (position >= _roots.size() || !toneAt(index)) {
        throw Error("The chord library has no tone at index " + std::to_string(index));
    }
    return _roots[position];
}

}  // namespace tw::chords
