/*
 * Gives objects a class, a text form and member access by name. The members live in the class, so
 * reading and writing look the name up there and pass the object along.
 */
#include "runtime/object/Object.h"

#include "runtime/object/ClassRegistry.h"

namespace tw {

Object::~Object() = default;

ClassRef Object::classOf() const {
    // A class defined at run time takes precedence over the one registered for the C++ type.
    return _definedClass ? _definedClass : classRegistry().classOf(*this);
}

std::string Object::toString() const {
    return "[object " + classOf()->shortName() + "]";
}

bool Object::hasMember(std::string_view name) const {
    return classOf()->findMember(name) != nullptr;
}

Value Object::readMember(std::string_view name) {
    const auto type = classOf();
    return type->read(type->findMember(name), this, name);
}

void Object::writeMember(std::string_view name, const Value& value) {
    const auto type = classOf();
    type->write(type->findMember(name), this, name, value);
}

}  // namespace tw
