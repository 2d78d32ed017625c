#pragma once

#include <typeindex>

#include "runtime/object/Class.h"

namespace tw {

/// The classes and global functions of the running program, by qualified name. `Runtime::classes()` is the one in use.
///
/// Each layer has one function that registers its classes, bases first. It calls `registerClass` of ClassBuilder.h.
class ClassRegistry {
public:
    /// Starts with the built-in classes: "Object", "Array", "Boolean", "Number", "int", "uint", "String", "XML",
    /// "XMLList", "Class" and "Function". Their `isInstance` goes by the kind of the value.
    ClassRegistry();

    /// Makes a class that was defined at run time known by its name, in place of any earlier one.
    void add(const ClassRef& type);
    void addFunction(std::string_view qualifiedName, Function function);

    /// The class or function named "a.b::Name" or "a.b.Name"; none when there is none.
    [[nodiscard]] Value findDefinition(std::string_view qualifiedName) const;
    /// Null when the name is unknown or is that of a function.
    [[nodiscard]] ClassRef findClass(std::string_view qualifiedName) const;
    /// Throws, naming it, when there is no such class.
    [[nodiscard]] ClassRef getClass(std::string_view qualifiedName) const;

    /// The class that a C++ type was registered as; throws when it was not.
    [[nodiscard]] ClassRef classFor(const std::type_info& type) const;
    [[nodiscard]] ClassRef classOf(const Object& object);

private:
    friend class ClassDraft;

    NamedValues _definitions;  // keyed by the dotted form of the name
    std::map<std::type_index, ClassRef> _registered;
    std::map<std::type_index, ClassRef> _inferred;
};

/// The registry of the running program.
[[nodiscard]] ClassRegistry& classRegistry();

/// The class that the running program registered for T.
template <class T>
[[nodiscard]] ClassRef classFor() {
    return classRegistry().classFor(typeid(T));
}

/// A C++ type's name without its namespaces and template arguments.
[[nodiscard]] std::string shortTypeName(const std::type_info& type);

}  // namespace tw
