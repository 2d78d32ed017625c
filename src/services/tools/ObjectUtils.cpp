#include "services/tools/ObjectUtils.h"

#include <algorithm>

#include "runtime/object/Class.h"
#include "runtime/object/Error.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

NamedValues propertiesOf(Object& object) {
    NamedValues properties;
    const ClassRef type = object.classOf();
    for (const auto& name : type->propertyNames()) {
        const Class::Member* member = type->findMember(name);
        if (member->read && member->write) properties.emplace(name, object.readMember(name));
    }
    return properties;
}

NamedValues entriesOf(const Value& value) {
    if (const NamedValues* map = value.map()) return *map;
    if (const auto object = value.object()) return propertiesOf(*object);

    NamedValues entries;
    if (const Values* list = value.list()) {
        for (const Value& item : *list) entries.emplace(std::to_string(entries.size()), item);
    }
    return entries;
}

class DeepCopier {
public:
    Value copy(const Value& value) {
        switch (value.kind()) {
            case Value::Kind::List:
            case Value::Kind::Map:
            case Value::Kind::Object: return copyContainer(value);
            case Value::Kind::Xml: return value.xml()->copy();
            case Value::Kind::XmlList: return copyNodes(*value.xmlList());
            case Value::Kind::Class:
            case Value::Kind::Function: return {};
            default: return value;
        }
    }

private:
    static XmlList copyNodes(XmlList nodes) {
        for (Xml& node : nodes) node = node->copy();
        return nodes;
    }

    Value copyContainer(const Value& container) {
        if (std::ranges::find(_open, container) != _open.end()) return {};
        _open.push_back(container);
        Value result = container.list() ? copyItems(*container.list()) : copyEntries(entriesOf(container));
        _open.pop_back();
        return result;
    }

    Value copyItems(Values items) {
        for (Value& item : items) item = copy(item);
        return Value::newList(std::move(items));
    }

    Value copyEntries(NamedValues entries) {
        for (auto& [name, entry] : entries) entry = copy(entry);
        return Value::newMap(std::move(entries));
    }

    Values _open;
};

bool isScalar(const Value& value) {
    return value.isBoolean() || value.isNumber() || value.isText();
}

bool looselyEqual(const Value& a, const Value& b) {
    if (a.kind() != b.kind() && isScalar(a) && isScalar(b)) return a.toNumber() == b.toNumber();
    return a == b;
}

}  // namespace

Values ObjectUtils::valuesOf(const Value& value) {
    if (const Values* list = value.list()) return *list;
    Values values;
    if (const NamedValues* map = value.map()) {
        for (const auto& [name, entry] : *map) values.push_back(entry);
    }
    return values;
}

Value ObjectUtils::instanceOf(const Value& source) {
    const ClassRef type = source.asClass();
    return type ? type->create() : source;
}

bool ObjectUtils::isEmpty(const Value& value) {
    return valuesOf(value).empty();
}

Value ObjectUtils::copy(const Value& value) {
    return DeepCopier().copy(value);
}

void ObjectUtils::copyPropertiesToObject(const Value& source, const Value& target) {
    for (const auto& entry : entriesOf(copy(source))) {
        if (target.hasMember(entry.first)) attempt([&] { target.writeMember(entry.first, entry.second); });
    }
}

void ObjectUtils::copyPropertiesToObjectSmart(const Value& source, const Value& target) {
    for (const auto& [name, value] : entriesOf(source)) {
        if (value.isNone() || !target.hasMember(name)) continue;
        if (!looselyEqual(value, target.readMember(name))) target.writeMember(name, value);
    }
}

Value ObjectUtils::concatObjects(const Value& a, const Value& b) {
    const auto entries = [](const Value& value) { return value.map() ? *value.map() : NamedValues(); };
    return Value::newMap(concatObjects(entries(a), entries(b)));
}

}  // namespace tw
