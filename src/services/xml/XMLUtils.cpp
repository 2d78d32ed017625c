#include "services/xml/XMLUtils.h"

#include "runtime/object/Numbers.h"
#include "runtime/xml/Xml.h"
#include "services/tools/StringUtils.h"

namespace tw {
namespace {

void applyAttributes(const Xml& element, const Value& target, Value (*convert)(const std::string&)) {
    if (!element) return;
    for (const Xml& attribute : element->attributes()) {
        if (target.hasMember(attribute->name())) target.writeMember(attribute->name(), convert(attribute->text()));
    }
}

Value convertLike(const Value& current, const std::string& text) {
    if (current.isBoolean()) return text == "true";
    if (current.isNumber()) return parseNumber(text);
    return text;
}

}  // namespace

void XMLUtils::applyAttributesToPropertiesObject(const Xml& element, const Value& target) {
    applyAttributes(element, target, [](const std::string& text) { return Value(text); });
}

void XMLUtils::applyAttributesToPropertiesObjectSmart(const Xml& element, const Value& target) {
    applyAttributes(element, target, [](const std::string& text) {
        const auto flag = StringUtils::parseBoolean(text);
        return flag ? Value(*flag) : Value(text);
    });
}

void XMLUtils::applyPropertiesToObject(const XmlList& nodes, const Value& target) {
    if (target.isNone()) return;
    for (const Xml& node : nodes) {
        attempt([&] { target.writeMember(node->name(), convertLike(target.readMember(node->name()), node->text())); });
    }
}

NamedValues XMLUtils::xmlToObject(const Xml& element) {
    NamedValues entries;
    for (const Xml& attribute : element->attributes()) entries.emplace(attribute->name(), attribute->text());
    return entries;
}

std::vector<NamedValues> XMLUtils::xmlListToArray(const XmlList& elements) {
    std::vector<NamedValues> objects;
    for (const Xml& element : elements) objects.push_back(xmlToObject(element));
    return objects;
}

}  // namespace tw
