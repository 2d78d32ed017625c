#pragma once

#include <functional>

#include "chords/Type.h"

namespace tw::chords {

/// A well-formed file holds fingerings where a store does not read them, so that its rewrite would lose them. The
/// message names the file and says how many.
class StrayFingeringsError : public Error {
public:
    using Error::Error;
};

/// A list of fingerings that is kept in one file of the storage directory.
///
/// To change it, change `fingerings()` and save. A save is all or nothing: when it throws, the file, the document and
/// its nodes are as they were, and the list is that of the last load or save again.
///
/// A store is always usable. Until its file has been read it is empty and refuses to save, so a file that could not be
/// read is never overwritten.
class FingeringStore : public Object {
public:
    /// Reads the file into new fingerings, sorted by first fret, and rewrites it (or creates it) if that changes its
    /// bytes. Throws an `XmlError` for a malformed file and a `StorageError` for an unreadable one; both leave the file
    /// untouched and the store empty. When only the rewrite fails, with a `StorageError`, the store is loaded.
    ///
    /// Only the fingerings of the root's `Type` elements are read. For a file that has others, it throws a
    /// `StrayFingeringsError` and leaves the file untouched; the store then holds what it could read, but is not loaded
    /// until `keepWhatWasRead`.
    void reload();
    /// After a `StrayFingeringsError`, once the file has been moved away: writes what was read as the store's file.
    void keepWhatWasRead();
    /// Whether the store stands for its file, and so may be saved.
    [[nodiscard]] bool isLoaded() const { return _loaded; }
    /// The file's name in `storage()`.
    [[nodiscard]] const std::string& fileName() const { return _fileName; }

    /// Writes the list as it stands, and numbers its fingerings. Their elements move into the new `chordsData`.
    void save();
    /// Ends as `save` and then `reload` do, but with one write, so that it can not fail halfway.
    void saveAndReload();

    [[nodiscard]] Fingerings& fingerings() { return _fingerings; }
    void setFingerings(Fingerings fingerings) { _fingerings = std::move(fingerings); }
    /// The store's document, which a `Tone` reads like a chord document. Each load and save makes a new one.
    [[nodiscard]] const Xml& chordsData() const { return _chordsData; }
    /// The last fingering that was marked as current when the store was loaded or saved; null before there was one.
    [[nodiscard]] const Ref<Fingering>& currentFingering() const { return _currentFingering; }
    void setCurrentFingering(Ref<Fingering> fingering) { _currentFingering = std::move(fingering); }

    /// Builds a document of several types: adds a fingering to the pending type, or starts the next one.
    void addNew(const Type& type, int tune, const Fingering::Row& uses, const Fingering::Row& notes,
                const Fingering::Grid& fingers);
    /// Writes the document with the pending type, which stays pending.
    void saveNew();

protected:
    explicit FingeringStore(std::string_view fileName);

    void open(std::string_view fileName);
    /// Told of the new fingerings of each load, in the file's order.
    virtual void onLoad(const Fingerings&) {}

private:
    /// Takes the fingerings of a file, in its order, as the store's contents.
    void install(const Fingerings& read);
    void adopt(Fingerings fingerings);
    void write(const std::string& text) const;
    /// Runs a write of the list. When it fails, the list is that of the last load or save again.
    void rollBackOnFailure(const std::function<void()>& write);

    std::string _fileName;
    bool _loaded = false;
    Xml _chordsData;
    Xml _pendingType;
    Fingerings _fingerings;
    Fingerings _savedFingerings;
    Ref<Fingering> _currentFingering;
};

}  // namespace tw::chords
