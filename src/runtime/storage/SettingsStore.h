#pragma once

#include "runtime/object/Value.h"

namespace tw {

/// A small persistent map of texts, numbers and booleans; a value of any other kind is stored as its text form.
/// The file is XML, so a control character other than a tab or a line end comes back as REPLACEMENT_CHARACTER.
class SettingsStore {
public:
    /// The store of that name and path, both of which may be any text. While one is held, opening it again gives the
    /// same one. A damaged file is set aside and reported, and the store starts empty.
    [[nodiscard]] static Ref<SettingsStore> open(std::string_view name, std::string_view path = {});

    explicit SettingsStore(std::string fileName);

    /// Changes stay in memory until `flush`.
    [[nodiscard]] NamedValues& records() { return _records; }
    /// Writes all records. A failure throws and leaves the stored ones whole.
    void flush() const;
    /// Deletes every record, stored and in memory.
    void clear();

private:
    std::string _fileName;
    NamedValues _records;
};

}  // namespace tw
