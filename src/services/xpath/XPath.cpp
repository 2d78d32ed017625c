#include "services/xpath/XPath.h"

#include "runtime/Runtime.h"
#include "services/xml/XMLReaders.h"
#include "services/xpath/XPathQuery.h"

namespace tw {

XmlList XPath::list(const Xml& xml, std::string_view path) {
    return xml ? programState<XPathQuery>().exec(xml, path) : XmlList();
}

Xml XPath::xml(const Xml& xml, std::string_view path) {
    return firstOf(list(xml, path));
}

std::string XPath::string(const Xml& xml, std::string_view path, std::string_view fallback) {
    std::string text = textOf(list(xml, path));
    if (text.empty()) text = fallback;
    return text;
}

std::optional<std::string> XPath::string(const Xml& xml, std::string_view path, std::nullopt_t) {
    std::string text = string(xml, path);
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

double XPath::number(const Xml& xml, std::string_view path, double fallback) {
    const std::string text = string(xml, path);
    return text.empty() ? fallback : parseNumber(text);
}

bool XPath::boolean(const Xml& xml, std::string_view path, bool fallback) {
    return XMLBoolean(fallback).read(list(xml, path));
}

Value XPath::array(const Xml& xml, std::string_view path, const ArrayUtils::Levels& levels, const ClassRef& type) {
    return ArrayUtils::stringToArray(string(xml, path), levels, type);
}

Xml XPath::node(const Xml& xml, std::string_view path, std::string_view attribute, std::string_view value) {
    const Xml parent = XPath::xml(xml, path);
    return parent ? listFromList({parent}, attribute, value) : nullptr;
}

Xml XPath::listFromList(const XmlList& list, std::string_view attribute, std::string_view value) {
    for (const Xml& parent : list) {
        for (const Xml& child : parent->children()) {
            if (child->isElement() && child->attribute(attribute) == value) return child;
        }
    }
    return nullptr;
}

void XPath::check(const Xml& xml, std::string_view path, const Value& value, bool overwrite) {
    programState<XPathQuery>().check(xml, path, value, overwrite);
}

}  // namespace tw
