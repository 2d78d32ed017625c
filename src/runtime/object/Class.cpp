/*
 * Finds members by name and runs them through stored functions, makes instances through a factory
 * and tests values against the chain of bases. Lookup of ordinary members climbs to the bases,
 * while that of statics stays within the class. Both kinds end in the same read and write helpers,
 * statics with a null owner. Where the `_recognises` and `_converts` hooks are set, they replace
 * the general rules for testing and converting.
 */
#include "runtime/object/Class.h"

#include <algorithm>

#include "runtime/object/Convert.h"
#include "runtime/object/Error.h"

namespace tw {

ClassRef Class::define(std::string qualifiedName, ClassRef base, Factory factory, const NamedValues& statics) {
    auto type = std::make_shared<Class>(std::move(qualifiedName), std::move(base));
    type->_factory = std::move(factory);
    type->_definedAtRunTime = true;
    // Only `read` is filled in, so writeStatic throws for these members.
    for (const auto& entry : statics)
        type->_statics[entry.first].read = [value = entry.second](Object*) { return value; };
    return type;
}

Class::Class(std::string qualifiedName, ClassRef base)
    : _qualifiedName(std::move(qualifiedName)), _base(std::move(base)) {}

std::string Class::shortName() const {
    // Searches from the end and skips the two colons: "a.b::Name" gives "Name".
    const auto separator = _qualifiedName.rfind("::");
    return separator == std::string::npos ? _qualifiedName : _qualifiedName.substr(separator + 2);
}

std::string Class::toString() const {
    return "[class " + shortName() + "]";
}

bool Class::derivesFrom(const Class& other) const {
    return this == &other || (_base && _base->derivesFrom(other));
}

bool Class::isInstance(const Value& value) const {
    // The hook has the last word. Without one, as in a class from define, the object's own class
    // must derive from this one.
    if (_recognises) return _recognises(value);
    const auto object = value.object();
    return object && object->classOf()->derivesFrom(*this);
}

Value Class::create(const Values& arguments) const {
    if (!_factory) throw Error("Can not construct " + toString());
    Value instance = _factory(arguments);
    // The mark is what makes the object an instance of this class. A result that holds no object
    // is returned as it is. shared_from_this needs the class to be owned by a shared pointer, as
    // define makes it.
    if (const auto object = instance.object(); object && _definedAtRunTime) object->_definedClass = shared_from_this();
    return instance;
}

Value Class::convert(const Value& value) const {
    if (_converts) return _converts(value);
    if (!value.isNone() && !isInstance(value)) failConversion(value, shortName());
    return value;
}

const Class::Member* Class::findMember(std::string_view name) const {
    // Its own members come first, so a name defined again hides the base's.
    if (const auto found = _members.find(name); found != _members.end()) return &found->second;
    return _base ? _base->findMember(name) : nullptr;
}

std::vector<std::string> Class::propertyNames() const {
    auto names = _base ? _base->propertyNames() : std::vector<std::string>();
    for (const auto& [name, member] : _members) {
        // The bases' names stand first and a repeated one keeps its place: x, y in the base and y,
        // z here give x, y, z. Methods are left out.
        if (!member.call && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

const Class::Member* Class::findStatic(std::string_view name) const {
    const auto found = _statics.find(name);
    return found == _statics.end() ? nullptr : &found->second;
}

bool Class::hasStatic(std::string_view name) const {
    return findStatic(name) != nullptr;
}

Value Class::readStatic(std::string_view name) const {
    return read(findStatic(name), nullptr, name);
}

void Class::writeStatic(std::string_view name, const Value& value) const {
    write(findStatic(name), nullptr, name, value);
}

Value Class::read(const Member* member, Object* owner, std::string_view name) const {
    if (!member) throw Error(toString() + " has no member " + std::string(name));
    if (member->read) return member->read(owner);
    if (!member->call) throw Error("Can not read the write-only member " + std::string(name) + " of " + toString());
    // A method is read as a function bound to its owner. It holds a reference to the owner and its
    // own copy of `call`, so it can be kept and called later. For a static method `self` is null.
    return Function([call = member->call, self = owner ? share(*owner) : nullptr](const Values& arguments) {
        return call(self.get(), arguments);
    });
}

void Class::write(const Member* member, Object* owner, std::string_view name, const Value& value) const {
    if (!member) throw Error(toString() + " has no member " + std::string(name));
    if (!member->write) throw Error("Can not write the read-only member " + std::string(name) + " of " + toString());
    member->write(owner, value);
}

}  // namespace tw
