/*
 * Evaluates slash paths over lists of nodes and converts the result to typed values. `list` feeds
 * the nodes found by one segment into the next, and the other accessors hand its final list to a
 * reader. The fallbacks and the nesting of lists are therefore decided by the readers, not by the
 * path code.
 */
#include "services/xml/XMLAccessor.h"

#include <algorithm>

#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "services/xpath/NodeSteps.h"

namespace tw {
namespace {

bool isPosition(std::string_view segment) {
    // "0" is a position, but "01" is not and is looked up as a child name.
    if (segment.empty() || (segment.size() > 1 && segment.front() == '0')) return false;
    return std::ranges::all_of(segment, isDigit);
}

XmlList withId(const XmlList& nodes, std::string_view id) {
    XmlList ids;
    selectAttributes(nodes, "id", ids);
    // If the current nodes bear the id themselves, they are all kept and no descendants are
    // searched.
    if (textOf(ids) == id) return nodes;

    XmlList found;
    selectDescendants(nodes, ANY_NAME, found);
    std::erase_if(found, [id](const Xml& node) { return !node->hasAttribute("id") || node->attribute("id") != id; });
    return found;
}

XmlList follow(const XmlList& nodes, std::string_view segment) {
    if (segment.starts_with('#')) return withId(nodes, segment.substr(1));

    XmlList next;
    if (isPosition(segment)) {
        const double position = parseNumber(segment);
        // The comparison is made in floating point before the cast, so a position too large for an
        // index selects nothing instead of overflowing.
        if (position < static_cast<double>(nodes.size())) next.push_back(nodes[static_cast<std::size_t>(position)]);
    } else if (segment.starts_with('@')) {
        selectAttributes(nodes, segment.substr(1), next);
    } else {
        selectChildren(nodes, segment, next);
    }
    return next;
}

}  // namespace

Xml IXMLAccessor::node(const Path& path) const {
    return firstOf(list(path));
}

bool IXMLAccessor::exists(const Path& path) const {
    return !list(path).empty();
}

std::string IXMLAccessor::string(const Path& path, std::string_view fallback) const {
    return XMLString(std::string(fallback)).read(list(path));
}

double IXMLAccessor::number(const Path& path, double fallback) const {
    return XMLNumber(fallback).read(list(path));
}

std::int32_t IXMLAccessor::integer(const Path& path, std::int32_t fallback) const {
    return XMLInteger(fallback).read(list(path));
}

bool IXMLAccessor::boolean(const Path& path, bool fallback) const {
    // The fallback also stands in for a text that is no boolean, not just for an empty selection.
    return XMLBoolean(fallback).read(list(path));
}

Value IXMLAccessor::array(const Path& path, std::string_view pattern, ValueKind kind) const {
    return arrayWithAccessor(path, XMLArray(std::make_shared<XMLPrimitive>(kind), pattern));
}

Value IXMLAccessor::arrayWithAccessor(const Path& path, const IXMLAttribute& reader) const {
    return reader.getValue(list(path));
}

Value IXMLAccessor::arrayList(const Path& path, ValueKind kind, unsigned depth) const {
    XMLReader reader = std::make_shared<XMLPrimitive>(kind);
    // Each turn adds an outer list, so a depth of 2 reads the children of each child element. A
    // depth of 0 counts as 1.
    for (unsigned level = 0; level < std::max(depth, 1U); ++level) reader = std::make_shared<XMLListArray>(reader);
    return arrayWithAccessor(path, *reader);
}

Value IXMLAccessor::arrayString(const Path& path, ValueKind kind, std::string_view delimiters) const {
    // Without a delimiter no list reader would be built, and the bare value would come back
    // instead of a list.
    if (delimiters.empty()) return {};
    XMLReader reader = std::make_shared<XMLPrimitive>(kind);
    // Later delimiters wrap earlier ones: with ",;" the text "1,2;3" splits at ";" first and gives
    // [[1, 2], [3]].
    for (const auto& delimiter : charactersOf(delimiters)) reader = std::make_shared<XMLStringArray>(reader, delimiter);
    return arrayWithAccessor(path, *reader);
}

XmlList XMLAccessor::list(const Path& path) const {
    XmlList nodes = _source;
    // With no segments the source itself is the result.
    for (const auto& segment : path.toArray()) nodes = follow(nodes, segment);
    return nodes;
}

}  // namespace tw
