/*
 * Keeps a list of fingerings in step with one XML file. A load parses the text, makes views over
 * its records and adopts them sorted; a save writes copies of the records and only then moves the
 * live ones into a new document. `_savedFingerings` is the list to return to when a write fails,
 * and `_loaded` bars writing until the file has been read. Apart from the list, `addNew` gathers
 * whole types in `_pendingType` for `saveNew`.
 */
#include "chords/FingeringStore.h"

#include <algorithm>
#include <functional>

#include "chords/Tone.h"
#include "runtime/storage/Storage.h"
#include "services/xpath/XPath.h"

namespace tw::chords {
namespace {

Xml newType(std::string_view name) {
    Xml type = XmlNode::newElement("Type");
    type->setAttribute("name", name);
    return type;
}

// Gathers the records in a single nameless type, whatever types they came from. The nodes are
// moved, so a caller that must leave their document intact passes copies.
Xml documentOf(const XmlList& records) {
    const Xml type = newType("");
    for (const Xml& record : records) type->appendChild(record);

    Xml document = XmlNode::newElement("Tones");
    document->setAttribute("name", Tone::USER_TONE);
    document->appendChild(XmlNode::newElement("Name", Tone::USER_TONE));
    document->appendChild(type);
    return document;
}

/// Copies, because a node that joins a document leaves the one that it was in.
XmlList copyRecords(const Fingerings& fingerings) {
    XmlList records;
    for (const auto& fingering : fingerings) {
        if (!fingering || !fingering->data()) throw Error("Can not store a fingering that has no record yet");
        records.push_back(fingering->data()->copy());
    }
    return records;
}

std::string textOfStore(const Fingerings& fingerings) {
    return documentOf(copyRecords(fingerings))->markup();
}

/// Null for an empty file.
Xml parseStore(std::string_view text) {
    return text.empty() ? nullptr : parseXml(text);
}

Fingerings recordsIn(const Xml& document) {
    return document ? viewsOver<Fingering>(XPath::list(document, "Type/Fingering")) : Fingerings{};
}

bool isRecord(const Xml& node) {
    return node->isElement() && node->name() == "Fingering";
}

/// The node itself included: a file may be a lone record.
std::size_t fingeringsIn(const Xml& node) {
    if (!node) return 0;
    XmlList nodes = node->descendants();
    nodes.push_back(node);
    return static_cast<std::size_t>(std::ranges::count_if(nodes, isRecord));
}

/// New views over new records, as a load of the fingerings' saved text would make them: `current` is taken off each
/// record and kept as a flag.
Fingerings asReloaded(const Fingerings& fingerings) {
    return recordsIn(parseStore(textOfStore(fingerings)));
}

Fingerings sortedByFirstFret(Fingerings fingerings) {
    // Stable, so that equal frets keep their order: frets 5, 3, 5 become 3, then the two fives as
    // they stood.
    std::stable_sort(fingerings.begin(), fingerings.end(),
                     [](const auto& a, const auto& b) { return a->firstFret() < b->firstFret(); });
    return fingerings;
}

}  // namespace

FingeringStore::FingeringStore(std::string_view fileName) : _fileName(fileName), _chordsData(documentOf({})) {}

void FingeringStore::open(std::string_view fileName) {
    _fileName = fileName;
    reload();
}

void FingeringStore::reload() {
    _loaded = false;
    // Emptied before reading: if the read or the parse throws, no old fingerings remain, and
    // `_loaded` still bars a write.
    install({});

    const std::string stored = storage().read(_fileName).value_or("");
    const Xml document = parseStore(stored);
    // Counted before `install`, which moves the records out of this document. With 10 in the file
    // and 8 directly under its types, the message speaks of 2 of the 10.
    const std::size_t inFile = fingeringsIn(document);
    install(recordsIn(document));
    if (const std::size_t kept = fingeringsIn(_chordsData); kept < inFile) {
        throw StrayFingeringsError(std::to_string(inFile - kept) + " of the " + std::to_string(inFile) +
                                   " fingerings in " + _fileName + " stand outside the types of its root element");
    }
    // Set before the rewrite, since `write` refuses otherwise, and so the store stays loaded if
    // the rewrite fails. A missing file was read as empty text, which differs from the markup, so
    // it gets created.
    _loaded = true;
    if (const std::string text = _chordsData->markup(); text != stored) write(text);
}

void FingeringStore::keepWhatWasRead() {
    _loaded = true;
    write(_chordsData->markup());
}

void FingeringStore::save() {
    const Fingerings edited = _fingerings;
    // The text is made from copies, so a failed write leaves the live nodes in the old document.
    // `adopt` may move them only once the file is written.
    rollBackOnFailure([&] { write(textOfStore(edited)); });
    adopt(edited);
}

void FingeringStore::saveAndReload() {
    Fingerings reloaded;
    rollBackOnFailure([&] {
        reloaded = asReloaded(_fingerings);
        // Written sorted, while `reloaded` itself keeps the list's order: `install` shows it to
        // `onLoad` that way and then sorts it. Parsing comes before the write, so a failure there
        // leaves the file alone.
        write(textOfStore(sortedByFirstFret(reloaded)));
    });
    install(reloaded);
}

void FingeringStore::rollBackOnFailure(const std::function<void()>& write) {
    try {
        write();
    } catch (...) {
        // The two lists share their fingerings, so what goes back is which ones are listed and in
        // what order, not changes made within a fingering.
        _fingerings = _savedFingerings;
        throw;
    }
}

void FingeringStore::install(const Fingerings& read) {
    // Comes before the sort, because `onLoad` is promised the file's order.
    onLoad(read);
    adopt(sortedByFirstFret(read));
}

void FingeringStore::adopt(Fingerings fingerings) {
    XmlList records;
    for (const auto& fingering : fingerings) {
        // The number of records so far is the fingering's place: 0, 1, 2 and so on. Of several
        // marked as current, the last one wins.
        fingering->setIndex(static_cast<int>(records.size()));
        if (fingering->current()) _currentFingering = fingering;
        records.push_back(fingering->data());
    }
    _chordsData = documentOf(records);
    _savedFingerings = fingerings;
    _fingerings = std::move(fingerings);
}

void FingeringStore::write(const std::string& text) const {
    if (!_loaded) throw StorageError("Can not write " + _fileName + ": what it holds now has not been read");
    storage().write(_fileName, text);
}

void FingeringStore::addNew(const Type& type, int tune, const Fingering::Row& uses, const Fingering::Row& notes,
                            const Fingering::Grid& fingers) {
    // Only the latest type is compared, so the fingerings of a type must come in one run: m, 7, m
    // makes three `Type` elements, not two.
    if (!_pendingType || _pendingType->attribute("name") != type.typeName()) {
        if (_pendingType) _chordsData->appendChild(_pendingType);
        _pendingType = newType(type.typeName());
    }
    _pendingType->appendChild(Fingering::getData(tune, uses, notes, fingers));
}

void FingeringStore::saveNew() {
    // False once an earlier call has put the pending type into the document, which keeps it from
    // being added twice.
    const bool appends = _pendingType && _pendingType->parent() != _chordsData;
    // The write uses a copy, so that `_chordsData` gains the pending type only after the file has
    // been written.
    const Xml document = _chordsData->copy();
    if (appends) document->appendChild(_pendingType->copy());
    write(document->markup());
    if (appends) _chordsData->appendChild(_pendingType);
}

}  // namespace tw::chords
