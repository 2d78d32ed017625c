/*
 * Reads typed attributes from one element and turns malformed ones into errors that name the
 * element and its owner. Each typed reader goes through `text`, which notes the attribute it finds
 * in `_read`. `rejectUnread` compares against those notes, so it belongs after all the reads.
 */
#include "runtime/packages/ManifestElement.h"

#include <algorithm>
#include <cmath>

#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"

namespace tw {

std::string ManifestElement::required(std::string_view name) {
    // An empty attribute counts as a missing one.
    auto value = text(name).value_or("");
    if (value.empty()) fail("needs the attribute " + std::string(name));
    return value;
}

std::optional<std::string> ManifestElement::text(std::string_view name) {
    const Xml attribute = _node->attributeNode(name);
    if (!attribute) return std::nullopt;
    _read.push_back(attribute.get());
    return attribute->text();
}

std::optional<double> ManifestElement::number(std::string_view name) {
    const auto value = text(name);
    return value ? std::optional(finiteNumber(*value, name)) : std::nullopt;
}

std::optional<bool> ManifestElement::flag(std::string_view name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    if (value != "true" && value != "false") fail("needs true or false as " + std::string(name));
    return value == "true";
}

std::optional<std::uint32_t> ManifestElement::color(std::string_view name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    if (value->size() != 7 || !value->starts_with('#')) fail("needs #RRGGBB as " + std::string(name));
    // The length check leaves six digits, which are read as a hexadecimal number: "#FF8000"
    // becomes "0xFF8000", which is 16744448.
    return toUint32(finiteNumber("0x" + value->substr(1), name));
}

std::optional<Rect> ManifestElement::rect(std::string_view name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    std::vector<double> numbers;
    for (const auto& word : split(*value, " ")) {
        // Skipping empty words allows extra spaces between the numbers.
        if (!word.empty()) numbers.push_back(finiteNumber(word, name));
    }
    // x and y may be negative, and a width or height of 0 passes: "-5 0 10 0" is accepted.
    if (numbers.size() != 4 || numbers[2] < 0 || numbers[3] < 0) {
        fail("needs x, y, width and height as " + std::string(name));
    }
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ManifestElement::rejectUnread() const {
    for (const Xml& attribute : _node->attributes()) {
        // Compares nodes by address, not by name.
        if (std::ranges::count(_read, attribute.get()) == 0) fail("has the unknown attribute " + attribute->name());
    }
}

void ManifestElement::fail(const std::string& reason) const {
    throw Error("In the manifest, <" + _node->name() + "> of " + _owner + " " + reason);
}

double ManifestElement::finiteNumber(std::string_view text, std::string_view name) const {
    const double number = parseNumber(text);
    // Blank text is refused on its own account, whatever `parseNumber` makes of it; infinity and
    // not-a-number fail too.
    if (trim(text).empty() || !std::isfinite(number)) fail("has no number in " + std::string(name));
    return number;
}

}  // namespace tw
