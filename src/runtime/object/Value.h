#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/object/Object.h"

namespace tw {

class XmlNode;
using Xml = Ref<XmlNode>;
using XmlList = std::vector<Xml>;

using Values = std::vector<Value>;
using NamedValues = std::map<std::string, Value, std::less<>>;

/// Something callable by name. Copies are the same function.
class Function {
public:
    using Body = std::function<Value(const Values& arguments)>;

    // A template, so that copying a function never asks whether it is a `Body`: Clang can not tell inside `Value`.
    template <class Callable>
    requires(!std::same_as<Callable, Function>) explicit Function(Callable body) : Function(Body(std::move(body)), 0) {}
    Value operator()(const Values& arguments) const;
    Value operator()() const;
    bool operator==(const Function&) const = default;

private:
    Function(Body body, int);

    Ref<const Body> _body;
};

/// A value of any kind, for what is reached by name. Copies share a list, a map, a node or an object.
class Value {
public:
    enum class Kind { None, Boolean, Number, Text, List, Map, Xml, XmlList, Object, Class, Function };

    Value() = default;
    Value(std::nullptr_t) {}
    template <std::same_as<bool> Flag>
    Value(Flag flag) : _held(flag) {}
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : _held(static_cast<double>(number)) {}
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    /// A null node, object or class gives none.
    Value(Xml node);
    Value(XmlList nodes);
    template <class T>
    requires std::derived_from<T, Object> Value(Ref<T> object) : Value(Ref<Object>(std::move(object)), 0) {}
    Value(ClassRef type);
    Value(Function function);

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    [[nodiscard]] static Value newList(Values items = {});
    [[nodiscard]] static Value newMap(NamedValues entries = {});

    [[nodiscard]] Kind kind() const { return static_cast<Kind>(_held.index()); }
    [[nodiscard]] bool isNone() const { return kind() == Kind::None; }
    [[nodiscard]] bool isBoolean() const { return kind() == Kind::Boolean; }
    [[nodiscard]] bool isNumber() const { return kind() == Kind::Number; }
    [[nodiscard]] bool isText() const { return kind() == Kind::Text; }

    /// What the value holds; null when it is of another kind.
    [[nodiscard]] Values* list() const;
    [[nodiscard]] NamedValues* map() const;
    [[nodiscard]] Xml xml() const;
    [[nodiscard]] const XmlList* xmlList() const;
    [[nodiscard]] ClassRef asClass() const;
    [[nodiscard]] const Function* function() const;
    [[nodiscard]] Ref<Object> object() const;
    /// The object as a class or interface T; null when the value is no T.
    template <class T>
    [[nodiscard]] Ref<T> as() const {
        return tw::as<T>(object());
    }

    /// The text form: "null", "true", the shortest number, a list joined by commas, a node's text, "[object Name]",
    /// "[class Name]".
    [[nodiscard]] std::string toString() const;
    /// None is 0, a boolean 1 or 0; anything else is read from its text form.
    [[nodiscard]] double toNumber() const;
    [[nodiscard]] std::int32_t toInt32() const;
    /// False for none, 0, not-a-number and the texts "" and "false"; XML counts as its text.
    [[nodiscard]] bool toBoolean() const;

    /// The qualified name of an object's class or of a class itself; else "Boolean", "Number", "String", "Array",
    /// "Object", "XML", "XMLList", "Function", or "null".
    [[nodiscard]] std::string className() const;

    /// True when the member is declared: by an object's class, as a class's static member, as a key of a map, as
    /// "length", "push" or an index of a list, or as a child or "@attribute" of XML.
    [[nodiscard]] bool hasMember(std::string_view name) const;
    /// True for lists, maps and XML: reading an undeclared name gives none (for XML, an empty list) and does not fail.
    [[nodiscard]] bool acceptsAnyName() const;
    [[nodiscard]] Value readMember(std::string_view name) const;
    void writeMember(std::string_view name, const Value& value) const;
    Value callMember(std::string_view name, const Values& arguments = {}) const;

    /// Equal booleans, numbers and texts, or the very same list, map, node, object, class or function.
    bool operator==(const Value& other) const;

private:
    struct List;

    Value(Ref<Object> object, int);

    std::variant<std::monostate, bool, double, std::string, Ref<List>, Ref<NamedValues>, Xml, XmlList, Ref<Object>,
                 ClassRef, Function>
        _held;
};

}  // namespace tw
