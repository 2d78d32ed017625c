/*
 * Gives objects at hand, embedded bytes and remote files one way of being loaded: `load`, then
 * `Event::COMPLETE`, then `data`. The helper functions inspect a source and choose the resource
 * for it, and `ImageResource` and `TextResource` wrap that choice in a delegate. Resources with a
 * loader complete on success and on error alike, so a listener has to look at the data to tell
 * them apart. Listeners are attached in `construct`, which has to run before `load`.
 */
#include "services/resources/LoadableResources.h"

#include "runtime/display/Bitmap.h"
#include "runtime/object/Convert.h"
#include "runtime/object/EmbeddedFiles.h"
#include "runtime/object/Error.h"
#include "runtime/packages/Loader.h"
#include "services/resources/ClassLibrary.h"
#include "services/tools/ObjectUtils.h"
#include "services/xml/EmbeddedText.h"

namespace tw {
namespace {

Ref<Bitmap> bitmapOf(const Value& source) {
    const Value instance = ObjectUtils::instanceOf(source);
    if (auto bitmap = instance.as<Bitmap>()) return bitmap;
    failConversion(instance, typeid(Bitmap));
}

Bytes bytesOf(const Value& source) {
    const Value instance = ObjectUtils::instanceOf(source);
    if (const auto movie = instance.as<MovieAsset>()) return movie->movieBytes();
    if (const auto block = instance.as<ByteBlock>()) return block->bytes();
    failConversion(instance, typeid(ByteBlock));
}

// A class with neither embedded text nor a "data" member gives none instead of throwing, so its
// resource completes without data.
Value textOrDataOf(const Class& type) {
    if (auto text = embeddedTextOf(type)) return std::move(*text);
    return type.hasStatic("data") ? type.readStatic("data") : Value();
}

Ref<Request> requestOf(const Value& source) {
    const auto request = source.as<Request>();
    return request ? request : make<Request>(source.toString());
}

/// A class as it is, else what the source's text form is the qualified name of.
Value definitionOf(const Value& source) {
    return source.asClass() ? source : classRegistry().findDefinition(source.toString());
}

Ref<loading::IResource> imageResourceOf(const Value& source) {
    // A request skips the class lookup, where its text form would be taken for a class name.
    const ClassRef type = source.as<Request>() ? nullptr : definitionOf(source).asClass();
    if (!type) return make<LoadedImageResource>(source);
    // The instance made for this test is handed on, so the class is not instantiated again. If it
    // is not a bitmap it must supply bytes, or `bytesOf` throws.
    const Value instance = type->create();
    if (instance.as<Bitmap>()) return make<EmbeddedBitmapResource>(instance);
    return make<EmbeddedImageResource>(instance);
}

Ref<loading::IResource> textResourceOf(const Value& source) {
    if (source.as<Request>()) return make<LoadedTextResource>(source);
    const Value definition = definitionOf(source);
    // The class library is asked only if the registry knows no such name. A definition that is
    // found but is not a class bypasses the library, and the source is then used as an address.
    const ClassRef type =
        definition.isNone() ? ClassLibrary::getClassDefinition(source.toString()) : definition.asClass();
    if (type) return make<EmbeddedTextResource>(type);
    return make<LoadedTextResource>(source);
}

}  // namespace

void SimpleResource::load() {
    // Set before the event goes out, so that listeners already see `completed()` as true.
    _completed = true;
    dispatchEvent(Event(Event::COMPLETE));
}

EmbeddedBitmapResource::EmbeddedBitmapResource(const Value& source) : SimpleResource(bitmapOf(source)) {}

EmbeddedTextResource::EmbeddedTextResource(const ClassRef& type) : SimpleResource(textOrDataOf(*type)) {}

// `loader()` is pure virtual in this class, so it can't be called from the constructor; the
// listeners are added here instead.
void LoaderResource::construct() {
    IResource::construct();
    loader().addEventListener(Event::COMPLETE, {this, &LoaderResource::onLoaderEnd});
    loader().addEventListener(LoadErrorEvent::LOAD_ERROR, {this, &LoaderResource::onLoaderEnd});
}

// A call during a load does nothing, because the event of the load under way will answer it too.
void LoaderResource::load() {
    if (_completed) {
        dispatchEvent(Event(Event::COMPLETE));
    } else if (!loader().loading()) {
        loadResource(loader());
    }
}

void LoaderResource::clear() {
    loader().cancel();
    _completed = false;
}

// Also runs after a load error, so a failed load is tried again only after `clear`; until then
// `load` just repeats the event.
void LoaderResource::onLoaderEnd() {
    _completed = true;
    dispatchEvent(Event(Event::COMPLETE));
}

AbstractImageResource::AbstractImageResource() : _loader(make<ContentLoader>()) {}

Value AbstractImageResource::data() const {
    return _loader->content();
}

Loader& AbstractImageResource::loader() const {
    return *_loader;
}

// The bytes are taken at construction, so an unsuitable source throws here and not in `load`.
EmbeddedImageResource::EmbeddedImageResource(const Value& source) : _bytes(bytesOf(source)) {}

void EmbeddedImageResource::loadResource(Loader& loader) {
    loader.loadBytes(_bytes);
}

LoadedImageResource::LoadedImageResource(const Value& source) : _request(requestOf(source)) {}

void LoadedImageResource::loadResource(Loader& loader) {
    loader.load(*_request);
}

LoadedTextResource::LoadedTextResource(const Value& source)
    : _loader(make<TextLoader>()), _request(requestOf(source)) {}

Value LoadedTextResource::data() const {
    return toValue(_loader->text());
}

Loader& LoadedTextResource::loader() const {
    return *_loader;
}

void LoadedTextResource::loadResource(Loader& loader) {
    loader.load(*_request);
}

void ResourceDelegate::construct() {
    IResource::construct();
    if (!_resource) _resource = chooseResource();
    if (!_resource) throw Error(toString() + " has no resource to stand for");
    _resource->addEventListener(Event::COMPLETE, {this, &ResourceDelegate::onComplete});
}

void ResourceDelegate::onComplete() {
    // Removed before the event is relayed, since a listener may call `load` again and a
    // `SimpleResource` completes within that call; the relay would otherwise be entered again.
    _resource->removeEventListener(Event::COMPLETE, {this, &ResourceDelegate::onComplete});
    dispatchEvent(Event(Event::COMPLETE));
}

ImageResource::ImageResource(const Value& source) : ResourceDelegate(imageResourceOf(source)) {}

TextResource::TextResource(const Value& source) : ResourceDelegate(textResourceOf(source)) {}

}  // namespace tw
