/*
 * Converts node lists into scalars, nodes or nested lists by composing small readers. A list
 * reader breaks its input into children or pieces of text and passes each one to the reader it
 * wraps, down to a scalar reader that parses the text. Since an inner reader must exist before the
 * one around it, `XMLArray` builds its chain from the last level of the pattern to the first. An
 * empty input gives a default or an empty list, depending on the reader.
 */
#include "services/xml/XMLReaders.h"

#include <algorithm>

#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "services/tools/StringUtils.h"
#include "services/xpath/NodeSteps.h"

namespace tw {
namespace {

XMLReader readerFor(ValueKind kind, const Value& given) {
    switch (kind) {
        case ValueKind::Integer: return std::make_shared<XMLInteger>(given.toInt32());
        case ValueKind::Number: return std::make_shared<XMLNumber>(given.toNumber());
        case ValueKind::Boolean:
            // A default given as text is true unless it is empty, so the text "false" counts as
            // true here.
            return std::make_shared<XMLBoolean>(given.isText() ? !given.toString().empty() : given.toBoolean());
        case ValueKind::Node: return std::make_shared<XMLAttribute>();
        case ValueKind::NodeList: return std::make_shared<XMLListAttribute>();
        case ValueKind::Text: break;
    }
    return std::make_shared<XMLString>(given.isNone() ? "" : given.toString());
}

Value readEach(const XmlList& nodes, const IXMLAttribute& reader) {
    Values values;
    // Each node goes in as a list of one, so the inner reader does not take it for an absent
    // input. No nodes at all give an empty list.
    for (const Xml& node : nodes) values.push_back(reader.getValue({node}));
    return Value::newList(std::move(values));
}

bool namesChildren(std::string_view level) {
    // An empty level, as in "a//b", is treated as a name so that `XMLChildrenArray` rejects it
    // with an error.
    return level.empty() || contains(level, ANY_NAME) || std::ranges::any_of(level, isWordCharacter);
}

XMLReader wrapInLevel(XMLReader reader, std::string_view level) {
    if (namesChildren(level)) return std::make_shared<XMLChildrenArray>(reader, std::string(level));

    auto characters = charactersOf(level);
    if (level.starts_with('(')) {
        // Blanking the parentheses leaves the delimiter: "(::)" becomes "::". An empty pair leaves
        // nothing, and the `XMLStringArray` constructor throws.
        characters.front().clear();
        characters.back().clear();
        return std::make_shared<XMLStringArray>(reader, join(characters, ""));
    }
    // Reversed, so that the first delimiter becomes the outermost, the opposite of `arrayString`:
    // with ",;" the text "1;2,3" gives [[1, 2], [3]].
    std::ranges::reverse(characters);
    for (const auto& delimiter : characters) reader = std::make_shared<XMLStringArray>(reader, delimiter);
    return reader;
}

}  // namespace

template <>
std::string XMLString::parse(const std::string& text) const {
    return text;
}

template <>
double XMLNumber::parse(const std::string& text) const {
    return parseNumber(text);
}

template <>
std::int32_t XMLInteger::parse(const std::string& text) const {
    return toInt32(parseNumber(text));
}

template <>
bool XMLBoolean::parse(const std::string& text) const {
    return StringUtils::parseBoolean(text).value_or(_default);
}

XMLPrimitive::XMLPrimitive(ValueKind kind, const Value& defaultValue) : _reader(readerFor(kind, defaultValue)) {}

Value XMLEnumeration::getValue(const XmlList& nodes) const {
    // The raw text is compared before any conversion, so "01" does not match an allowed "1" even
    // with a numeric reader.
    const bool allowed = std::ranges::find(_allowed, textOf(nodes)) != _allowed.end();
    return allowed ? _reader->getValue(nodes) : defaultValue();
}

Value XMLListArray::getValueInternal(const XmlList& nodes) const {
    XmlList elements;
    selectChildren(nodes, ANY_NAME, elements);
    // The wildcard selects texts too; without this, text between elements would add entries to the
    // list.
    std::erase_if(elements, [](const Xml& child) { return child->isText(); });
    return readEach(elements, *_reader);
}

XMLChildrenArray::XMLChildrenArray(XMLReader reader, std::string name)
    : _reader(std::move(reader)), _name(std::move(name)) {
    if (_name.empty()) throw Error("Name can not be empty");
}

Value XMLChildrenArray::getValue(const XmlList& nodes) const {
    XmlList children;
    selectChildren(nodes, _name, children);
    return readEach(children, *_reader);
}

XMLStringArray::XMLStringArray(XMLReader reader, std::string delimiter)
    : _reader(std::move(reader)), _delimiter(std::move(delimiter)) {
    if (_delimiter.empty()) throw Error("Delimiter can not be empty");
}

Value XMLStringArray::getValue(const XmlList& nodes) const {
    Values values;
    for (const auto& piece : split(textOf(nodes), _delimiter)) {
        // The piece becomes nodes again because the wrapped reader takes nodes; this is also what
        // lets one text splitter wrap another.
        values.push_back(_reader->getValue(parseXmlFragment(piece)));
    }
    return Value::newList(std::move(values));
}

XMLArray::XMLArray(XMLReader reader, std::string_view pattern) : _reader(std::move(reader)) {
    // The slash always separates levels, so it cannot serve as a delimiter itself.
    const auto levels = split(pattern, "/");
    // For "row/," the comma splitter is wrapped first and the "row" reader goes around it: rows
    // "1,2" and "3" give [[1, 2], [3]].
    for (auto level = levels.rbegin(); level != levels.rend(); ++level) _reader = wrapInLevel(_reader, *level);
}

}  // namespace tw
