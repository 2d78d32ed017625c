#pragma once

#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Convert.h"

namespace tw {

/// The part of `ClassBuilder` that does not depend on the class.
class ClassDraft {
public:
    /// A read-only static member.
    void constant(std::string_view name, Value value);
    /// Enters the finished class in the registry.
    void publish();

protected:
    ClassDraft(ClassRegistry& registry, const std::type_info& type, std::string_view qualifiedName,
               bool (*recognises)(const Value&));

    void setBase(const std::type_info& base);
    void setFactory(std::size_t arity, Values defaults, Class::Factory factory);
    void addMember(std::string_view name, Class::Member member);
    void addStatic(std::string_view name, Class::Member member);
    /// A method whose body always gets `arity` arguments: the defaults stand in for missing last ones.
    [[nodiscard]] Class::Member methodMember(std::string_view name, std::size_t arity, Values defaults,
                                             std::function<Value(Object*, const Values&)> body) const;

private:
    ClassRegistry& _registry;
    const std::type_info& _type;
    Ref<Class> _class;
};

namespace detail {

/// A value converted for a parameter of type P, alive for the length of the call.
template <class P>
decltype(auto) argument(const Value& value) {
    using Plain = std::remove_cvref_t<P>;
    if constexpr (std::is_polymorphic_v<Plain>) {
        if (value.isNone()) failConversion(value, typeid(Plain));
        return *fromValue<Plain*>(value);
    } else if constexpr (std::same_as<Plain, std::string_view>) {
        return fromValue<std::string>(value);
    } else {
        return fromValue<Plain>(value);
    }
}

template <class Result, class... Params, class Callee, std::size_t... I>
Value invoke(const Callee& callee, [[maybe_unused]] const Values& arguments, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<Result>) {
        callee(argument<Params>(arguments[I])...);
        return {};
    } else {
        return toValue(callee(argument<Params>(arguments[I])...));
    }
}

}  // namespace detail

/// What a class's `static void describe(ClassBuilder<T>&)` registers its base and its members with, one line each.
///
/// Values convert as Convert.h says. Accessors and methods may be virtual, and a name registered again hides the
/// base's.
template <class T>
class ClassBuilder : public ClassDraft {
public:
    ClassBuilder(ClassRegistry& registry, std::string_view qualifiedName)
        : ClassDraft(registry, typeid(T), qualifiedName, [](const Value& value) { return !!value.as<T>(); }) {
        if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) constructor<>();
    }

    /// The nearest registered base, whose members come with it.
    template <class Base>
    void extends() {
        static_assert(std::derived_from<T, Base>);
        setBase(typeid(Base));
    }

    /// Needed only for a constructor with parameters; `defaults` are those of the last ones.
    template <class... Params>
    void constructor(Values defaults = {}) {
        setFactory(sizeof...(Params), std::move(defaults), [](const Values& arguments) {
            const auto create = [](auto&&... values) { return make<T>(std::forward<decltype(values)>(values)...); };
            return detail::invoke<Ref<T>, Params...>(create, arguments, std::index_sequence_for<Params...>());
        });
    }

    /// A read-only property.
    template <class Getter>
    void property(std::string_view name, Getter getter) {
        addMember(name, {reader(getter)});
    }

    template <class Getter, class Owner, class Param>
    void property(std::string_view name, Getter getter, void (Owner::*setter)(Param)) {
        addMember(name, {reader(getter), writer(setter)});
    }

    template <class Owner, class Param>
    void writeOnly(std::string_view name, void (Owner::*setter)(Param)) {
        addMember(name, {nullptr, writer(setter)});
    }

    /// A public data member as a property.
    template <class Owner, class Type>
    void field(std::string_view name, Type Owner::*member) {
        const auto write = [member](Object* self, const Value& value) { of(self).*member = fromValue<Type>(value); };
        addMember(name, {reader(member), write});
    }

    /// `defaults` are those of the last parameters.
    template <class Owner, class Result, class... Params>
    void method(std::string_view name, Result (Owner::*body)(Params...), Values defaults = {}) {
        addMember(name, callable<Result, Params...>(name, body, std::move(defaults)));
    }

    template <class Owner, class Result, class... Params>
    void method(std::string_view name, Result (Owner::*body)(Params...) const, Values defaults = {}) {
        addMember(name, callable<Result, Params...>(name, body, std::move(defaults)));
    }

    template <class Result>
    void staticProperty(std::string_view name, Result (*getter)()) {
        addStatic(name, {[getter](Object*) { return toValue(getter()); }});
    }

    template <class Result, class Param>
    void staticProperty(std::string_view name, Result (*getter)(), void (*setter)(Param)) {
        addStatic(name, {[getter](Object*) { return toValue(getter()); },
                         [setter](Object*, const Value& value) { setter(detail::argument<Param>(value)); }});
    }

    template <class Result, class... Params>
    void staticMethod(std::string_view name, Result (*body)(Params...), Values defaults = {}) {
        addStatic(name, methodMember(name, sizeof...(Params), std::move(defaults), [body](Object*, const Values& args) {
                      return detail::invoke<Result, Params...>(body, args, std::index_sequence_for<Params...>());
                  }));
    }

private:
    static T& of(Object* self) { return static_cast<T&>(*self); }

    template <class Getter>
    static auto reader(Getter getter) {
        return [getter](Object* self) { return toValue(std::invoke(getter, of(self))); };
    }

    template <class Owner, class Param>
    static auto writer(void (Owner::*setter)(Param)) {
        return [setter](Object* self, const Value& value) { (of(self).*setter)(detail::argument<Param>(value)); };
    }

    template <class Result, class... Params, class Body>
    Class::Member callable(std::string_view name, Body body, Values defaults) const {
        return methodMember(name, sizeof...(Params), std::move(defaults), [body](Object* self, const Values& args) {
            const auto call = [&](auto&&... values) -> Result {
                return (of(self).*body)(std::forward<decltype(values)>(values)...);
            };
            return detail::invoke<Result, Params...>(call, args, std::index_sequence_for<Params...>());
        });
    }
};

/// Registers T under a name such as "com.tarnwick.core::TWComponent". T may be a static facade that is no `Object`.
template <class T>
void registerClass(ClassRegistry& registry, std::string_view qualifiedName) {
    ClassBuilder<T> type(registry, qualifiedName);
    T::describe(type);
    type.publish();
}

}  // namespace tw
