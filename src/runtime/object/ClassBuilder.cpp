/*
 * Gathers a class's base, factory and members, then enters the class in the registry. Factories
 * and methods are wrapped so that their arguments pass through Parameters, which checks the number
 * and fills in defaults before the body runs. A base has to be registered before the classes that
 * extend it, because it is looked up at once.
 */
#include "runtime/object/ClassBuilder.h"

#include "runtime/object/Error.h"

namespace tw {
namespace {

/// What a constructor or a method takes.
struct Parameters {
    std::string owner;
    std::size_t count;
    Values defaults;

    [[nodiscard]] Values complete(Values given) const {
        // With 3 parameters and 2 defaults, 1 argument is the least. There must never be more
        // defaults than parameters, or this unsigned subtraction wraps round.
        const auto least = count - defaults.size();
        if (given.size() < least || given.size() > count) {
            const auto range = least == count ? "" : std::to_string(least) + " to ";
            throw Error(owner + " takes " + range + std::to_string(count) + " arguments, not " +
                        std::to_string(given.size()));
        }
        // Skips the defaults whose places are already taken: 2 arguments given where 1 is the
        // least leave out the first default and append the second, which makes 3.
        given.insert(given.end(), defaults.begin() + static_cast<std::ptrdiff_t>(given.size() - least), defaults.end());
        return given;
    }
};

}  // namespace

ClassDraft::ClassDraft(ClassRegistry& registry, const std::type_info& type, std::string_view qualifiedName,
                       bool (*recognises)(const Value&))
    : _registry(registry),
      _type(type),
      _class(std::make_shared<Class>(std::string(qualifiedName), registry.classFor(typeid(Object)))) {
    // Makes isInstance go by this test instead of by the object's class.
    _class->_recognises = recognises;
}

void ClassDraft::constant(std::string_view name, Value value) {
    addStatic(name, {[value = std::move(value)](Object*) { return value; }});
}

void ClassDraft::publish() {
    // The first registration of a C++ type stands; a later draft for it is dropped.
    if (!_registry._registered.emplace(_type, _class).second) return;
    // Inferred classes were given the nearest base known at the time, and the new class may be
    // nearer, so they are worked out afresh when next asked for.
    _registry._inferred.clear();
    _registry.add(_class);
}

void ClassDraft::setBase(const std::type_info& base) {
    _class->_base = _registry.classFor(base);
}

void ClassDraft::setFactory(std::size_t arity, Values defaults, Class::Factory factory) {
    _class->_factory = [parameters = Parameters{_class->shortName(), arity, std::move(defaults)},
                        factory = std::move(factory)](const Values& given) {
        return factory(parameters.complete(given));
    };
}

void ClassDraft::addMember(std::string_view name, Class::Member member) {
    // A second member of the same name replaces the first.
    _class->_members[std::string(name)] = std::move(member);
}

void ClassDraft::addStatic(std::string_view name, Class::Member member) {
    _class->_statics[std::string(name)] = std::move(member);
}

Class::Member ClassDraft::methodMember(std::string_view name, std::size_t arity, Values defaults,
                                       std::function<Value(Object*, const Values&)> body) const {
    const Parameters parameters{_class->shortName() + "." + std::string(name), arity, std::move(defaults)};
    return {.call = [parameters, body = std::move(body)](Object* self, const Values& given) {
        return body(self, parameters.complete(given));
    }};
}

}  // namespace tw
