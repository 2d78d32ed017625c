#pragma once

#include <optional>

#include "runtime/object/Value.h"

namespace tw {

/// The entries of a properties text: lines of `key=value` or `key:value`, which a final backslash continues.
class Properties {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit Properties(const Value& source = {}, bool unescape = true);

    /// Adds the entries of a text, a byte block, an instance of a class or any other value's text form. A value is the
    /// rest of its line as written; lines that are no entries are skipped.
    void parse(const Value& source, bool unescape = true);
    void merge(const Properties& other, bool overwrite = false);
    void merge(const Entries& other, bool overwrite = false);

    [[nodiscard]] Entries& data() { return _entries; }
    [[nodiscard]] const Entries& data() const { return _entries; }
    [[nodiscard]] std::optional<std::string> getProperty(std::string_view key) const;
    const std::string& setProperty(std::string_view key, std::string value);
    [[nodiscard]] std::vector<std::string> keys() const;

    /// One line for each entry, without any escaping.
    [[nodiscard]] std::string toPropertiesString() const;

private:
    void parseLine(std::string_view line, bool unescape);

    Entries _entries;
};

}  // namespace tw
