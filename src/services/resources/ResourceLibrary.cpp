/*
 * Turns a name into an object of the wanted type by searching one set of collections. The typed
 * getters build a short-lived resource object from the name and that set, ask it for its object
 * and convert the result, while `findClassDefinition` asks the set directly. The set is created in
 * `construct`, which must run before any lookup, addition or removal, since these all dereference
 * it.
 */
#include "services/resources/ResourceLibrary.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Filters.h"
#include "runtime/object/Convert.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "services/resources/LibraryResources.h"

namespace tw {

// The factory is virtual, so it is called here and not in a constructor: there the call would stay
// with this class's own version and miss a subclass's override.
void ResourceLibrary::construct() {
    Object::construct();
    _collections = newCollectionInstance();
}

// `ThemeResourceLibrary` overrides this to hand out the collection that its theme calls also use,
// so a change of theme acts on the very set that the lookups search.
Ref<IMultipleResourceCollection> ResourceLibrary::newCollectionInstance() {
    return std::make_shared<TopLevelResourceCollection>();
}

void ResourceLibrary::addResourceCollection(Ref<IResourceCollection> collection) {
    if (collection) _collections->add(std::move(collection));
}

void ResourceLibrary::removeResourceCollection(const Ref<IResourceCollection>& collection) {
    _collections->remove(collection);
}

void ResourceLibrary::removeAllResourceCollections() {
    _collections->clear();
}

ClassRef ResourceLibrary::getClassDefinition(std::string_view name) {
    return library::ClassResource(name, *_collections).object().asClass();
}

ClassRef ResourceLibrary::findClassDefinition(std::string_view name) {
    // Every control asks for skins that are not there, so a miss must not cost an exception.
    return _collections->getResource(name).asClass();
}

// False as well for a name whose first entry is something other than a class.
bool ResourceLibrary::hasClassDefinition(std::string_view name) {
    return findClassDefinition(name) != nullptr;
}

Value ResourceLibrary::getObject(std::string_view name) {
    return library::ObjectResource(name, *_collections).object();
}

Ref<DisplayObject> ResourceLibrary::getDisplayObject(std::string_view name) {
    return library::DisplayObjectResource(name, *_collections).object().as<DisplayObject>();
}

Ref<Container> ResourceLibrary::getSprite(std::string_view name) {
    return library::SpriteResource(name, *_collections).object().as<Container>();
}

Ref<Clip> ResourceLibrary::getMovieClip(std::string_view name) {
    return library::MovieClipResource(name, *_collections).object().as<Clip>();
}

Ref<Bitmap> ResourceLibrary::getBitmap(std::string_view name) {
    return library::BitmapResource(name, *_collections).object().as<Bitmap>();
}

Ref<BitmapData> ResourceLibrary::getBitmapData(std::string_view name) {
    return library::BitmapDataResource(name, *_collections).object().as<BitmapData>();
}

Ref<TextField> ResourceLibrary::getTextField(std::string_view name, const ChildName& child) {
    return library::TextFieldResource(name, *_collections, child).object().as<TextField>();
}

Ref<TextFormat> ResourceLibrary::getTextFormat(std::string_view name, const ChildName& child) {
    return library::TextFormatResource(name, *_collections, child).object().as<TextFormat>();
}

// The result is a list and not a single object, so it is converted by `fromValue` where the other
// getters cast.
Filters ResourceLibrary::getFilters(std::string_view name, const ChildName& child) {
    return fromValue<Filters>(library::FiltersResource(name, *_collections, child).object());
}

Xml ResourceLibrary::getXML(std::string_view name) {
    return library::XMLResource(name, *_collections).object().xml();
}

}  // namespace tw
