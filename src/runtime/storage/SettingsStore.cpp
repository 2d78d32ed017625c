/*
 * Keeps named values in one XML file for each pair of name and path. `open` shares a single live
 * store per file, whose constructor reads the records. `flush` writes the whole set back, with the
 * element name giving the type by which `parseRecords` restores each value.
 */
#include "runtime/storage/SettingsStore.h"

#include "runtime/Runtime.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/storage/Storage.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

// Holds the stores weakly: one that nobody uses any more is freed, and the next `open` reads its
// file anew.
struct OpenStores {
    std::map<std::string, Weak<SettingsStore>> byFile;
};

/// Any text as a part of a file name that holds no separator, differently for different texts.
std::string escaped(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string result;
    for (const char c : text) {
        // Without the cast, a byte from 0x80 up could be negative and index outside `DIGITS`. A
        // slash, 0x2F, becomes "%2F".
        const auto byte = static_cast<unsigned char>(c);
        result +=
            isWordCharacter(c) || c == '-' ? std::string{c} : std::string{'%', DIGITS[byte / 16], DIGITS[byte % 16]};
    }
    return result;
}

NamedValues parseRecords(std::string_view document) {
    const Xml root = parseXml(document);
    if (root->name() != "settings") throw XmlError("<" + root->name() + "> holds no settings");
    NamedValues records;
    for (const auto& record : root->elements()) {
        const auto text = record->attribute("value");
        Value& value = records[record->attribute("key")];
        if (record->name() == "number") {
            value = parseNumber(text);
        } else if (record->name() == "boolean") {
            value = text == "true";
        } else if (record->name() != "none") {
            // Any other element name is read as text, while "none" leaves the value that the
            // lookup of its key gave.
            value = text;
        }
    }
    return records;
}

std::string_view elementNameOf(const Value& value) {
    if (value.isNone()) return "none";
    if (value.isNumber()) return "number";
    return value.isBoolean() ? "boolean" : "text";
}

}  // namespace

Ref<SettingsStore> SettingsStore::open(std::string_view name, std::string_view path) {
    // The path "a/b" with the name "c" gives "settings/a%2Fb.c.xml"; an empty path gives
    // "settings/c.xml".
    const auto fileName = "settings/" + (path.empty() ? "" : escaped(path) + ".") + escaped(name) + ".xml";
    auto& known = programState<OpenStores>().byFile[fileName];
    auto store = known.lock();
    // `known` refers to the map's own entry, so this also registers the new store. If the
    // constructor throws, the entry stays empty and a later `open` tries again.
    if (!store) known = store = std::make_shared<SettingsStore>(fileName);
    return store;
}

SettingsStore::SettingsStore(std::string fileName) : _fileName(std::move(fileName)) {
    try {
        if (const auto document = storage().read(_fileName)) _records = parseRecords(*document);
    } catch (const XmlError& error) {
        // The throw comes before `_records` is assigned, so the store starts empty. Setting the
        // file aside keeps a later `flush` from overwriting it. Errors of other types leave the
        // constructor.
        reportError("The settings in " + _fileName + " are damaged and were kept as " + storage().setAside(_fileName) +
                    ". " + error.what());
    }
}

void SettingsStore::flush() const {
    const Xml root = XmlNode::newElement("settings");
    for (const auto& [key, value] : _records) {
        const Xml record = XmlNode::newElement(elementNameOf(value));
        record->setAttribute("key", key);
        record->setAttribute("value", value.toString());
        root->appendChild(record);
    }
    // Writes the complete document each time, so a key that is gone from `_records` is gone from
    // the file too.
    storage().write(_fileName, root->markup());
}

void SettingsStore::clear() {
    // The file goes first: if that throws, the records in memory are still there.
    storage().remove(_fileName);
    _records.clear();
}

}  // namespace tw
