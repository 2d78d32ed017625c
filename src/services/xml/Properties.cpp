/*
 * Turns properties text into a sorted map of entries and back. The constructor hands its source to
 * `parse`, which unifies line ends, joins continued lines and gives each resulting line to
 * `parseLine`. Accepted entries go through `setProperty`, so a repeated key keeps its last value.
 * `merge` differs: it keeps existing values unless told to overwrite.
 */
#include "services/xml/Properties.h"

#include <algorithm>

#include "runtime/object/Class.h"
#include "runtime/object/Texts.h"
#include "services/tools/ObjectUtils.h"
#include "services/xml/EmbeddedText.h"

namespace tw {
namespace {

bool isKeyCharacter(char c) {
    return isWordCharacter(c) || c == '.' || c == '-';
}

std::string joinContinuedLines(std::string_view text) {
    constexpr std::string_view CONTINUATION = "\\\n";
    std::string joined;
    for (auto at = text.find(CONTINUATION); at != std::string_view::npos; at = text.find(CONTINUATION)) {
        joined += text.substr(0, at);
        // Indentation of the continuing line is dropped: "a=1\", then "  2", becomes "a=12".
        text = trimStart(text.substr(at + CONTINUATION.size()));
    }
    return joined += text;
}

}  // namespace

Properties::Properties(const Value& source, bool unescape) {
    parse(source, unescape);
}

void Properties::parse(const Value& source, bool unescape) {
    if (source.isNone()) return;
    const std::string text = ObjectUtils::instanceOf(source).toString();
    // Windows line ends must go first, since a continuation is recognised only as a backslash
    // directly before "\n".
    for (const auto& line : split(joinContinuedLines(replaceAll(text, "\r\n", "\n")), "\n")) parseLine(line, unescape);
}

void Properties::parseLine(std::string_view line, bool unescape) {
    // The first of either mark separates, so "a=b:c" has the key "a" and the value "b:c".
    const auto separator = line.find_first_of(":=");
    if (separator == std::string_view::npos) return;
    const std::string_view key = trim(line.substr(0, separator));
    // The key is trimmed but the value is not: "a = b" stores " b" under "a".
    if (key.empty() || !std::ranges::all_of(key, isKeyCharacter)) return;

    std::string value(line.substr(separator + 1));
    setProperty(key, unescape ? unescapeEmbeddedText(std::move(value)) : std::move(value));
}

void Properties::merge(const Properties& other, bool overwrite) {
    merge(other._entries, overwrite);
}

void Properties::merge(const Entries& other, bool overwrite) {
    for (const auto& [key, value] : other) {
        if (overwrite || !_entries.contains(key)) _entries[key] = value;
    }
}

std::optional<std::string> Properties::getProperty(std::string_view key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? std::nullopt : std::optional(found->second);
}

const std::string& Properties::setProperty(std::string_view key, std::string value) {
    // The returned reference points into the map and stays valid while the entry exists, even when
    // others are added.
    return _entries[std::string(key)] = std::move(value);
}

std::vector<std::string> Properties::keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : _entries) keys.push_back(key);
    return keys;
}

std::string Properties::toPropertiesString() const {
    std::string text;
    for (const auto& [key, value] : _entries) text.append(key).append("=").append(value).append("\n");
    return text;
}

}  // namespace tw
