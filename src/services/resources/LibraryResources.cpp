/*
 * Turns a name in a resource collection into a value of a required type.
 * `AbstractResource::object` finds the entry, passes a class to `createNewObject` and other
 * entries straight to `castExistingObject`; subclasses vary these two steps. Lookups of children
 * first resolve the name to a container and then search its direct children, from which text
 * formats and filters are read in turn. A missing name or a wrong type ends in an `Error` that
 * carries the name.
 */
#include "services/resources/LibraryResources.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Filters.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Convert.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "services/xml/XMLEmbed.h"

namespace tw::library {

// A class entry returns from here without a type test, so an override of `createNewObject` must
// make the test itself or do without it on purpose.
Value AbstractResource::object() const {
    const Value entry = _collection.getResource(_name);
    if (entry.isNone()) throwExistenceError();
    const ClassRef type = entry.asClass();
    return type ? createNewObject(type) : castExistingObject(entry);
}

// The cast stays outside `attempt`, so an instance of the wrong type is reported as a cast error
// and not as a failed creation.
Value AbstractResource::createNewObject(const ClassRef& type) const {
    Value instance;
    if (!attempt([&] { instance = type->create(); })) throwCreationError();
    return castExistingObject(instance);
}

Value AbstractResource::castExistingObject(const Value& value) const {
    if (!_type->isInstance(value)) throwCastError(*_type);
    return value;
}

void AbstractResource::throwExistenceError() const {
    throw Error("Resource " + _name + " does not exist");
}

void AbstractResource::throwCreationError() const {
    throw Error("Can not create instance of " + _name);
}

void AbstractResource::throwCastError(const Class& type) const {
    throw Error("Resource " + _name + " is not instance of " + type.toString());
}

ObjectResource::ObjectResource(std::string_view name, IResourceCollection& collection)
    : AbstractResource(classFor<Object>(), name, collection) {}

DisplayObjectResource::DisplayObjectResource(std::string_view name, IResourceCollection& collection)
    : AbstractResource(classFor<DisplayObject>(), name, collection) {}

SpriteResource::SpriteResource(std::string_view name, IResourceCollection& collection)
    : AbstractResource(classFor<Container>(), name, collection) {}

MovieClipResource::MovieClipResource(std::string_view name, IResourceCollection& collection)
    : AbstractResource(classFor<Clip>(), name, collection) {}

// A class entry goes through `createNewObject`, which returns it untested; the type given here
// only judges entries that are not classes.
ClassResource::ClassResource(std::string_view name, IResourceCollection& collection)
    : AbstractResource(classRegistry().getClass("Class"), name, collection) {}

XMLResource::XMLResource(std::string_view name, IResourceCollection& collection)
    : AbstractResource(classRegistry().getClass("XML"), name, collection) {}

Value XMLResource::createNewObject(const ClassRef& type) const {
    return XMLEmbed(type).toXML();
}

// A conversion that throws and one that yields no element end in the same cast error.
Value XMLResource::castExistingObject(const Value& value) const {
    Value element;
    if (!attempt([&] { element = getClass().convert(value); }) || !element.xml()) throwCastError(getClass());
    return element;
}

Value AbstractBitmapResource::createNewObject(const ClassRef& type) const {
    Value instance;
    // The size of 0 by 0 is tried only after the call without arguments has failed, so a
    // constructor that throws for another reason can run twice.
    const bool made = attempt([&] { instance = type->create(); }) || attempt([&] { instance = type->create({0, 0}); });
    if (!made) throwCreationError();
    return castExistingObject(instance);
}

BitmapResource::BitmapResource(std::string_view name, IResourceCollection& collection)
    : AbstractBitmapResource(classFor<Bitmap>(), name, collection) {}

// `createNewObject` ends here too, so a class of bitmap data works like a bitmap data object: it
// is instantiated and then wrapped in a new bitmap.
Value BitmapResource::castExistingObject(const Value& value) const {
    if (const auto data = value.as<BitmapData>()) return make<Bitmap>(data);
    return AbstractBitmapResource::castExistingObject(value);
}

BitmapDataResource::BitmapDataResource(std::string_view name, IResourceCollection& collection)
    : AbstractBitmapResource(classFor<BitmapData>(), name, collection) {}

Value BitmapDataResource::castExistingObject(const Value& value) const {
    if (const auto bitmap = value.as<Bitmap>()) return bitmap->bitmapData();
    return AbstractBitmapResource::castExistingObject(value);
}

Value AbstractChildResource::object() const {
    const auto container = _container.object().as<Container>();
    // With a child name there is one candidate; without one, the first child of the right type
    // wins. For a `TextField`, the children bitmap, field A, field B give field A. A named child
    // of another type counts as missing and raises the existence error, not a cast error.
    const auto candidates = _child ? std::vector{container->getChildByName(*_child)} : container->children();
    for (const auto& child : candidates) {
        if (getClass().isInstance(child)) return child;
    }
    throwExistenceError();
}

TextFieldResource::TextFieldResource(std::string_view name, IResourceCollection& collection, ChildName child)
    : AbstractChildResource(classFor<TextField>(), name, collection, std::move(child)) {}

Ref<TextFormat> TextFormatResource::formatOf(const TextField& field) {
    return field.length() > 0 ? field.getTextFormat() : field.defaultTextFormat();
}

Value TextFormatResource::object() const {
    // The qualified call reaches the inherited child lookup; a plain `object()` would call this
    // override again without end.
    return formatOf(*TextFieldResource::object().as<TextField>());
}

FiltersResource::FiltersResource(std::string_view name, IResourceCollection& collection, ChildName child)
    : AbstractChildResource(classFor<DisplayObject>(), name, collection, std::move(child)) {}

Value FiltersResource::object() const {
    return toValue(AbstractChildResource::object().as<DisplayObject>()->filters());
}

}  // namespace tw::library
