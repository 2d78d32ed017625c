#pragma once

#include <optional>
#include <typeinfo>

#include "runtime/object/EnumNames.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Value.h"

namespace tw {

/// Fails with the message that the value can not be converted to the type.
[[noreturn]] void failConversion(const Value& value, std::string_view typeName);
[[noreturn]] void failConversion(const Value& value, const std::type_info& type);

/// How a C++ type travels as a `Value`. Specialise it, with `from` and `to`, for a type that is not covered here.
template <class T>
struct Convert;

template <class T>
[[nodiscard]] Value toValue(T&& source) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (std::derived_from<Plain, Object>) {
        return share(const_cast<Plain&>(source));
    } else {
        return Convert<Plain>::to(source);
    }
}

/// Converts a value to T, or throws.
template <class T>
[[nodiscard]] T fromValue(const Value& value) {
    return Convert<T>::from(value);
}

/// The base of the conversions of the types that a `Value` holds as they are.
template <class T>
struct HeldAsItIs {
    static Value to(const T& source) { return source; }
};

// clang-format off
template <> struct Convert<Value> : HeldAsItIs<Value> { static Value from(const Value&); };
template <> struct Convert<bool> : HeldAsItIs<bool> { static bool from(const Value&); };
template <> struct Convert<double> : HeldAsItIs<double> { static double from(const Value&); };
template <> struct Convert<ClassRef> : HeldAsItIs<ClassRef> { static ClassRef from(const Value&); };
template <> struct Convert<Function> : HeldAsItIs<Function> { static Function from(const Value&); };
/// None becomes ""; use an optional where none must stay none.
template <> struct Convert<std::string> : HeldAsItIs<std::string> { static std::string from(const Value&); };
/// A text is parsed; a list of nodes must hold at most one to become a node.
template <> struct Convert<Xml> : HeldAsItIs<Xml> { static Xml from(const Value&); };
template <> struct Convert<XmlList> : HeldAsItIs<XmlList> { static XmlList from(const Value&); };
// clang-format on

template <>
struct Convert<std::string_view> {
    static Value to(std::string_view text) { return text; }
};

template <std::integral T>
struct Convert<T> {
    static T from(const Value& value) {
        if constexpr (std::is_signed_v<T>) return static_cast<T>(value.toInt32());
        return static_cast<T>(toUint32(value.toNumber()));
    }
    static Value to(T number) { return number; }
};

template <NamedEnum T>
struct Convert<T> {
    static T from(const Value& value) {
        if (const auto found = enumNamed<T>(value.toString())) return *found;
        failConversion(value, typeid(T));
    }
    static Value to(T choice) { return nameOf(choice); }
};

/// An object, or an interface that objects implement.
template <class T>
struct Convert<Ref<T>> {
    static Ref<T> from(const Value& value) {
        auto object = value.as<T>();
        if (!object && !value.isNone()) failConversion(value, typeid(T));
        return object;
    }
    static Value to(const Ref<T>& object) { return as<Object>(object); }
};

/// An object held weakly: none once it has died.
template <class T>
struct Convert<Weak<T>> {
    static Weak<T> from(const Value& value) { return fromValue<Ref<T>>(value); }
    static Value to(const Weak<T>& object) { return toValue(object.lock()); }
};

template <class T>
requires std::is_polymorphic_v<T>
struct Convert<T*> {
    static T* from(const Value& value) { return fromValue<Ref<T>>(value).get(); }
    static Value to(T* source) {
        const auto* object = dynamic_cast<const Object*>(source);
        return object ? toValue(*object) : Value();
    }
};

template <class T>
struct Convert<std::optional<T>> {
    static std::optional<T> from(const Value& value) {
        return value.isNone() ? std::nullopt : std::optional<T>(fromValue<T>(value));
    }
    static Value to(const std::optional<T>& source) { return source ? toValue(*source) : Value(); }
};

/// Lists and maps travel as copies.
template <class T>
struct Convert<std::vector<T>> {
    static std::vector<T> from(const Value& value) {
        std::vector<T> items;
        if (value.isNone()) return items;
        if (!value.list()) failConversion(value, "Array");
        for (const auto& item : *value.list()) items.push_back(fromValue<T>(item));
        return items;
    }
    static Value to(const std::vector<T>& source) {
        Values items;
        for (const auto& item : source) items.push_back(toValue(item));
        return Value::newList(std::move(items));
    }
};

template <class T, class Order>
struct Convert<std::map<std::string, T, Order>> {
    static std::map<std::string, T, Order> from(const Value& value) {
        std::map<std::string, T, Order> entries;
        if (value.isNone()) return entries;
        if (!value.map()) failConversion(value, "Object");
        for (const auto& [key, entry] : *value.map()) entries.emplace(key, fromValue<T>(entry));
        return entries;
    }
    static Value to(const std::map<std::string, T, Order>& source) {
        NamedValues entries;
        for (const auto& [key, entry] : source) entries.emplace(key, toValue(entry));
        return Value::newMap(std::move(entries));
    }
};

}  // namespace tw
