#pragma once

#include "runtime/object/Value.h"

namespace tw {

/// A class as a value: it has a name and a base, makes instances, recognises them and knows its members by name.
class Class : public std::enable_shared_from_this<Class> {
public:
    using Factory = std::function<Value(const Values& arguments)>;

    /// A property has `read`, `write` or both; a method has `call`. A static member gets no object.
    struct Member {
        std::function<Value(Object*)> read;
        std::function<void(Object*, const Value&)> write;
        std::function<Value(Object*, const Values&)> call;
    };

    /// A class defined at run time, as packages and embedded files do. The objects that `factory` makes, each a new
    /// one, become instances of it; `statics` are its read-only static members. The base may be null.
    [[nodiscard]] static ClassRef define(std::string qualifiedName, ClassRef base, Factory factory,
                                         const NamedValues& statics = {});

    explicit Class(std::string qualifiedName, ClassRef base = nullptr);

    /// "package.path::Name", or "Name" outside any package.
    [[nodiscard]] const std::string& qualifiedName() const { return _qualifiedName; }
    [[nodiscard]] std::string shortName() const;
    /// The direct base; null at the top.
    [[nodiscard]] const ClassRef& base() const { return _base; }
    /// "[class ShortName]".
    [[nodiscard]] std::string toString() const;

    /// True for the class itself and for each of its bases.
    [[nodiscard]] bool derivesFrom(const Class& other) const;
    [[nodiscard]] bool isInstance(const Value& value) const;

    /// A new instance. Throws when the class can not be made by name or the arguments do not fit.
    [[nodiscard]] Value create(const Values& arguments = {}) const;
    /// The built-in classes ("int", "uint", "Number", "Boolean", "String", "XML", "XMLList") convert the value; any
    /// other class lets its instances and none through, and throws for the rest.
    [[nodiscard]] Value convert(const Value& value) const;

    /// The member of this class or of its nearest base that has it; null when there is none.
    [[nodiscard]] const Member* findMember(std::string_view name) const;
    /// The names of all properties, the bases' included.
    [[nodiscard]] std::vector<std::string> propertyNames() const;

    [[nodiscard]] bool hasStatic(std::string_view name) const;
    [[nodiscard]] Value readStatic(std::string_view name) const;
    void writeStatic(std::string_view name, const Value& value) const;

private:
    friend class Object;
    friend class ClassDraft;
    friend class ClassRegistry;
    using Members = std::map<std::string, Member, std::less<>>;

    [[nodiscard]] const Member* findStatic(std::string_view name) const;
    [[nodiscard]] Value read(const Member* member, Object* owner, std::string_view name) const;
    void write(const Member* member, Object* owner, std::string_view name, const Value& value) const;

    std::string _qualifiedName;
    ClassRef _base;
    Factory _factory;
    bool _definedAtRunTime = false;
    bool (*_recognises)(const Value&) = nullptr;
    Value (*_converts)(const Value&) = nullptr;
    Members _members;
    Members _statics;
};

}  // namespace tw
