#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace tw {

class Class;
class Value;
template <class T>
class ClassBuilder;

/// A share in an object. Down is strong; up, back and sideways are `Weak`.
template <class T>
using Ref = std::shared_ptr<T>;
template <class T>
using Weak = std::weak_ptr<T>;

using ClassRef = Ref<const Class>;

/// The base of everything that the display tree, a listener or a script can share. Made with `make`, never directly.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The most-derived class. An unregistered C++ class has its own name and its nearest registered base's members.
    [[nodiscard]] ClassRef classOf() const;

    /// The text form in messages and log lines: "[object ShortName]".
    [[nodiscard]] virtual std::string toString() const;

    /// Access by name to what the class registered. An object that accepts further names overrides all three.
    [[nodiscard]] virtual bool hasMember(std::string_view name) const;
    /// A method reads as a function bound to this object. Throws for an unknown or write-only member.
    [[nodiscard]] virtual Value readMember(std::string_view name);
    /// Converts the value to the member's type. Throws for an unknown or read-only member.
    virtual void writeMember(std::string_view name, const Value& value);

protected:
    /// The second step of construction, when the object is whole and shared: the place for virtual calls, listeners
    /// and children. Overrides call their base first.
    virtual void construct() {}

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    friend class Class;

    ClassRef _definedClass;  // set when a class defined at run time made this object
};

/// Allocates an object and runs its `construct()`.
template <class T, class... Args>
[[nodiscard]] Ref<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Object&>(*object).construct();
    return object;
}

/// A share in an object that is at hand by reference: `share(*this)`.
template <class T>
[[nodiscard]] Ref<T> share(T& object) {
    return Ref<T>(object.shared_from_this(), &object);
}

/// The object as a class or interface T; null when it is no T.
template <class T, class From>
[[nodiscard]] Ref<T> as(const Ref<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

}  // namespace tw
