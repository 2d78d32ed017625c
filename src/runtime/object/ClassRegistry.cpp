/*
 * Keeps two indexes: definitions by dotted name, and classes by C++ type for finding an object's
 * class. The constructor enters the root and the built-in classes, and ClassDraft adds the
 * described ones to both indexes. For an object whose exact type is not registered, a class is
 * inferred from the nearest registered one and kept until the next registration.
 */
#include "runtime/object/ClassRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "runtime/object/Convert.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

std::string dotted(std::string_view qualifiedName) {
    // Storing and finding both go through here, so "a.b::Name" and "a.b.Name" share one key.
    return replaceFirst(qualifiedName, "::", ".");
}

template <Value::Kind KIND>
bool isKind(const Value& value) {
    return value.kind() == KIND;
}

template <class T>
Value convertTo(const Value& value) {
    return fromValue<T>(value);
}

template <class Integer>
bool isInteger(const Value& value) {
    // A number belongs when conversion leaves it equal: 3 is an int, but 3.5 equals no int and -1
    // no uint. Testing for a number first keeps texts out.
    return value.isNumber() && convertTo<Integer>(value) == value;
}

}  // namespace

ClassRegistry::ClassRegistry() {
    using Kind = Value::Kind;
    const auto root = std::make_shared<Class>("Object");
    root->_recognises = [](const Value& value) { return !value.isNone(); };
    root->_factory = [](const Values&) { return Value::newMap(); };
    // Must be in place before any ClassDraft is made, since each starts with this class as its
    // base. The other built-in classes are entered by name only, so classFor does not find them by
    // C++ type.
    _registered.emplace(typeid(Object), root);
    add(root);

    const auto builtIn = [&](const char* name, bool (*recognises)(const Value&), Value (*converts)(const Value&)) {
        auto type = std::make_shared<Class>(name, root);
        type->_recognises = recognises;
        type->_converts = converts;
        // Arguments after the first are ignored. A class without a converter gets no factory here,
        // and create throws for it unless one is set afterwards, as for "Array".
        if (converts)
            type->_factory = [converts](const Values& given) { return converts(given.empty() ? "" : given[0]); };
        add(type);
        return type;
    };
    builtIn("Boolean", isKind<Kind::Boolean>, convertTo<bool>);
    builtIn("Number", isKind<Kind::Number>, convertTo<double>);
    builtIn("int", isInteger<std::int32_t>, convertTo<std::int32_t>);
    builtIn("uint", isInteger<std::uint32_t>, convertTo<std::uint32_t>);
    builtIn("String", isKind<Kind::Text>, [](const Value& value) { return Value(value.toString()); });
    builtIn("XML", isKind<Kind::Xml>, convertTo<Xml>);
    builtIn("XMLList", isKind<Kind::XmlList>, convertTo<XmlList>);
    builtIn("Class", isKind<Kind::Class>, nullptr);
    builtIn("Function", isKind<Kind::Function>, nullptr);
    builtIn("Array", isKind<Kind::List>, nullptr)->_factory = Value::newList;
}

void ClassRegistry::add(const ClassRef& type) {
    // Classes and functions share this map, so a new class replaces whatever had its name.
    _definitions[dotted(type->qualifiedName())] = type;
}

void ClassRegistry::addFunction(std::string_view qualifiedName, Function function) {
    _definitions[dotted(qualifiedName)] = std::move(function);
}

Value ClassRegistry::findDefinition(std::string_view qualifiedName) const {
    const auto found = _definitions.find(dotted(qualifiedName));
    return found == _definitions.end() ? Value() : found->second;
}

ClassRef ClassRegistry::findClass(std::string_view qualifiedName) const {
    return findDefinition(qualifiedName).asClass();
}

ClassRef ClassRegistry::getClass(std::string_view qualifiedName) const {
    if (auto type = findClass(qualifiedName)) return type;
    throw Error("No class is named " + std::string(qualifiedName));
}

ClassRef ClassRegistry::classFor(const std::type_info& type) const {
    const auto found = _registered.find(type);
    if (found == _registered.end()) throw Error("The class " + shortTypeName(type) + " is not registered");
    return found->second;
}

ClassRef ClassRegistry::classOf(const Object& object) {
    // For a polymorphic object typeid gives the actual type, so a subclass that is not registered
    // itself falls through to the search below.
    if (const auto found = _registered.find(typeid(object)); found != _registered.end()) return found->second;
    auto& inferred = _inferred[typeid(object)];
    if (!inferred) {
        const Value instance = toValue(object);
        ClassRef nearest = classFor(typeid(Object));
        for (const auto& [type, candidate] : _registered) {
            // Each step can only move down from the nearest class so far, so the order of the map
            // does not matter along a chain: with B derived from A, meeting B first rules A out
            // later. The classes in this map have a `_recognises` hook, so isInstance does not ask
            // for the object's class, which is still being worked out.
            if (candidate->derivesFrom(*nearest) && candidate->isInstance(instance)) nearest = candidate;
        }
        inferred = std::make_shared<Class>(shortTypeName(typeid(object)), nearest);
    }
    return inferred;
}

std::string shortTypeName(const std::type_info& type) {
    // The demangled text is allocated with malloc, hence std::free. When demangling fails the
    // result is null and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string_view name = readable ? readable.get() : type.name();
    // Template arguments are cut off before splitting, as they may hold "::" themselves:
    // "tw::Box<tw::Item>" becomes "tw::Box" and then "Box".
    return split(name.substr(0, name.find('<')), "::").back();
}

}  // namespace tw
