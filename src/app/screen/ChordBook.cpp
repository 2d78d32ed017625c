/*
 * Joins two stores of the user's fingerings to the library of tones: changed built-in fingerings
 * go in when the library is made, and the user's own become one more tone at its end. `open` has
 * to come first, since it builds the list in which the other methods find their tones. A stored
 * drawing becomes a record, goes into its store's list, and the store is then written and read
 * again. After a change to the user's own, the user tone is given the store's data anew.
 */
#include "app/screen/ChordBook.h"

#include "runtime/Runtime.h"
#include "runtime/storage/Storage.h"
#include "runtime/xml/Xml.h"
#include "services/resources/ClassLibrary.h"

namespace tw::app {
namespace {

using namespace chords;

void setAsideAndReport(const FingeringStore& store, const Error& error) {
    reportError("The fingerings in " + store.fileName() + " are damaged. The file has been kept as " +
                storage().setAside(store.fileName()) + ". " + error.what());
}

/// Runs a store's load. Beside a file that it can not read whole, it goes on with what it could read: nothing when the
/// file is not well-formed.
void loadOrSetAside(FingeringStore& store, const std::function<void()>& load) {
    try {
        load();
    } catch (const XmlError& error) {
        setAsideAndReport(store, error);
        // The damaged file has been set aside by now, so this reload does not meet it again.
        store.reload();
    } catch (const StrayFingeringsError& error) {
        setAsideAndReport(store, error);
        store.keepWhatWasRead();
    }
}

// Takes the errors that `loadOrSetAside` lets through, including a failure to set the file aside.
// The store may stay unloaded, which is what `catchUp` looks for before a change.
void loadOrReport(FingeringStore& store, const std::function<void()>& load) {
    try {
        loadOrSetAside(store, load);
    } catch (const Error& error) {
        reportError(error.what());
    }
}

/// A file that could not be read before may be readable by now. True when it has just been read.
bool catchUp(FingeringStore& store) {
    if (store.isLoaded()) return false;
    // An error other than damage is let through here, so a change stops before it writes over a
    // file that was never read.
    loadOrSetAside(store, [&] { store.reload(); });
    return true;
}

/// The store's entry at an index that the screen took from what it shows.
Ref<Fingering>& entryAt(FingeringStore& store, int index) {
    auto& fingerings = store.fingerings();
    // With three entries, 0 to 2 pass, while -1 and 3 throw. The reference leads into the store's
    // own list, so assigning through it replaces the entry.
    if (index < 0 || static_cast<std::size_t>(index) >= fingerings.size()) {
        throw Error("The fingering is no longer in " + store.fileName() + ".");
    }
    return fingerings[static_cast<std::size_t>(index)];
}

}  // namespace

void ChordBook::open(Spelling spelling) {
    _spelling = spelling;
    // The changes are loaded before the library, which takes them in when it is made.
    loadOrReport(*_userChangedChords, [this] { _userChangedChords->initialize(); });
    _chords = make<ChordsList>(_userChangedChords, ClassLibrary::getXML("notes"), spelling);
    _loadedTone = 0;
    // The size is taken before the tone is added, so after twelve tones it gets index 12, its own
    // place in the list.
    _chords->tones().push_back(make<Tone>(_userChords->chordsData(), static_cast<int>(_chords->tones().size())));
    reloadUserTone();
}

void ChordBook::reloadUserTone() {
    loadOrReport(*_userChords, [this] { _userChords->initialize(_spelling); });
    updateUserChords();
}

void ChordBook::updateUserChords() {
    userTone()->setData(_userChords->chordsData());
}

Ref<Tone> ChordBook::turnTo(int toneIndex, std::string_view bass) {
    if (toneIndex == userTone()->index()) return userTone();
    // The new tone is fetched before the old one is let go, so if this throws, the old one stays
    // and `_loadedTone` still names it. Another bass for the same tone unloads nothing.
    _chords->changeBass(toneIndex, _spelling, bass);
    if (_loadedTone != toneIndex) _chords->unload(_loadedTone);
    _loadedTone = toneIndex;
    return _chords->toneAt(toneIndex);
}

std::string ChordBook::bassOf(const Tone& tone) const {
    return tone.isUserTone() ? _chords->toneAt(0)->toneName() : respell(tone.bass(), _spelling);
}

Ref<Fingering> ChordBook::recordOf(const Fingering& drawing, const std::string& name) const {
    auto record = drawing.editableCopy();
    record->setName(name);
    record->setTypeName(_spelling);
    record->setCurrent(true);
    return record;
}

int ChordBook::saveOwn(const Fingering& drawing, const std::string& name, std::optional<int> replaced) {
    const auto record = recordOf(drawing, name);
    record->setUser(true);
    if (catchUp(*_userChords)) updateUserChords();  // on offer even if the write fails
    if (replaced) {
        // A stale index throws here, before anything is written.
        entryAt(*_userChords, *replaced) = record;
    } else {
        _userChords->fingerings().push_back(record);
    }
    _userChords->saveAndReload();
    updateUserChords();
    return _userChords->currentFingering()->index();
}

void ChordBook::removeOwn(int index) {
    if (catchUp(*_userChords)) updateUserChords();
    // The copy is needed: `entryAt` refers into the very list that `erase` shifts, and comparing
    // with that place would compare with whatever had moved there.
    std::erase(_userChords->fingerings(), Ref<Fingering>(entryAt(*_userChords, index)));
    _userChords->saveAndReload();
    updateUserChords();
}

void ChordBook::saveChange(const Fingering& drawing, const std::string& name) {
    const auto record = recordOf(drawing, name);
    record->setUserChanged(true);
    catchUp(*_userChangedChords);
    _userChangedChords->changeFingering(record);
    _userChangedChords->saveAndReload();
}

void ChordBook::revertChange(Fingering& fingering) {
    _userChangedChords->revertFingering(fingering);
    _userChangedChords->saveAndReload();
    // Restored only after the write, so a failed save leaves the fingering as it is shown.
    fingering.restoreData();
}

}  // namespace tw::app
