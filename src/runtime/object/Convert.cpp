/*
 * Turns a script value into the C++ type a caller asks for, or throws an Error that names the
 * value and the wanted type. Plain types lean on the coercions of Value itself. A single XML node
 * goes through the list conversion, so both accept the same sources.
 */
#include "runtime/object/Convert.h"

#include "runtime/object/ClassRegistry.h"
#include "runtime/xml/Xml.h"

namespace tw {

void failConversion(const Value& value, std::string_view typeName) {
    throw Error("Can not convert " + value.toString() + " to " + std::string(typeName));
}

void failConversion(const Value& value, const std::type_info& type) {
    failConversion(value, shortTypeName(type));
}

Value Convert<Value>::from(const Value& value) {
    return value;
}

bool Convert<bool>::from(const Value& value) {
    return value.toBoolean();
}

double Convert<double>::from(const Value& value) {
    return value.toNumber();
}

std::string Convert<std::string>::from(const Value& value) {
    // Value::toString would write none as "null", hence the test.
    return value.isNone() ? "" : value.toString();
}

XmlList Convert<XmlList>::from(const Value& value) {
    if (value.isNone()) return {};
    if (auto node = value.xml()) return {std::move(node)};
    if (const auto* nodes = value.xmlList()) return *nodes;
    // Lists, maps, objects, classes and functions fail here instead of having their text form
    // parsed.
    if (!value.isText() && !value.isNumber() && !value.isBoolean()) failConversion(value, "XML");
    return parseXmlFragment(value.toString());
}

Xml Convert<Xml>::from(const Value& value) {
    const auto nodes = fromValue<XmlList>(value);
    if (nodes.size() > 1) failConversion(value, "XML");
    return nodes.empty() ? nullptr : nodes.front();
}

ClassRef Convert<ClassRef>::from(const Value& value) {
    if (!value.isNone() && !value.asClass()) failConversion(value, "Class");
    return value.asClass();
}

Function Convert<Function>::from(const Value& value) {
    // None fails here too, whereas for a class it gives null.
    if (!value.function()) failConversion(value, "Function");
    return *value.function();
}

}  // namespace tw
