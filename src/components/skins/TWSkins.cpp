/*
 * Resolves a skin name to a source object, caches what is costly to rebuild, and lets a provider
 * make the skin from it. Requests by name pass through `getSourceObject`, which looks in the
 * sheets, then in the container templates, then in the class library. Sheets are shared between
 * requests, while containers are copied, because the vector provider may hand out the source
 * itself.
 */
#include "components/skins/TWSkins.h"

#include "components/skins/EmptySkin.h"
#include "components/skins/RowBitmapSplitter.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "services/resources/ClassLibrary.h"
#include "services/tools/DisplayObjectUtils.h"

namespace tw {
namespace {

// A dotted name that is itself a class wins over a path. Otherwise "Slider.skinThumb.up" creates a
// Slider, walks to skinThumb and up, and returns a copy of that child, so the result has no tie to
// the temporary whole.
Ref<DisplayObject> fromLibrary(std::string_view name) {
    if (!contains(name, ".") || ClassLibrary::hasClassDefinition(name)) return ClassLibrary::getDisplayObject(name);
    auto path = split(name, ".");
    const auto whole = ClassLibrary::getDisplayObject(path.front());
    path.erase(path.begin());
    return DisplayObjectUtils::duplicateDisplayObject(VectSkinProvider::childAtPath(whole, path));
}

}  // namespace

void TWSkins::describe(ClassBuilder<TWSkins>& type) {
    type.staticProperty("instance", &TWSkins::instance);
    type.property("bitmaps", &TWSkins::bitmaps);
    type.method("getSkin", &TWSkins::getSkin, {false, "", Value()});
    type.method("getNotNullObjectSkin", &TWSkins::getNotNullObjectSkin);
    type.method("getSkins", &TWSkins::getSkins, {false, Value(), Value::newMap()});
    type.method("getBitmapShapeSkin", &TWSkins::getBitmapShapeSkin, {false, ""});
    type.method("getColorSkin", &TWSkins::getColorSkin, {0, 1});
    type.method("getBitmapSkin", &TWSkins::getBitmapSkin, {false, "", Value()});
    type.method("parseAsBitmapSkin", &TWSkins::parseAsBitmapSkin);
    type.method("getBitmaps", &TWSkins::getBitmaps);
    type.method("getBitmapData", &TWSkins::getBitmapData);
    type.method("isBitmapSkin", &TWSkins::isBitmapSkin);
    type.method("isSkinExists", &TWSkins::isSkinExists);
    type.method("destructor", &TWSkins::destructor);
}

TWSkins& TWSkins::instance() {
    return programState<TWSkins>();
}

Ref<DisplayObject> TWSkins::getSkin(std::string_view name, bool smoothing, std::string_view subName,
                                    const Ref<ISkinProvider>& provider) {
    const auto source = getSourceObject(name);
    // The source is null for a missing child or a bitmap without pixels, and no provider is asked
    // then.
    if (!source) return nullptr;
    return (provider ? provider : defaultProvider(source))->getSkin(subName, source, smoothing);
}

Ref<DisplayObject> TWSkins::getNotNullObjectSkin(std::string_view name) {
    const auto skin = getSkin(name);
    return skin ? skin : make<Container>();
}

// The default providers add no entries: a sheet gives the target back unchanged and a display
// object gives none. A filled set needs a provider with names, such as `ButtonSkinProvider`.
std::optional<SkinSet> TWSkins::getSkins(std::string_view name, bool smoothing, const Ref<ISkinProvider>& provider,
                                         SkinSet target) {
    const auto source = getSourceObject(name);
    return (provider ? provider : defaultProvider(source))->getSkins(source, smoothing, std::move(target));
}

// The provider insists on a sheet, so a name that leads to a container throws.
Ref<DisplayObject> TWSkins::getBitmapShapeSkin(std::string_view name, bool smoothing, std::string_view subName) {
    return getSkin(name, smoothing, subName, make<BitmapShapeProvider>());
}

Ref<EmptySkin> TWSkins::getColorSkin(double color, double alpha) const {
    return make<EmptySkin>(color, alpha);
}

Ref<Bitmap> TWSkins::getBitmapSkin(std::string_view name, bool smoothing, std::string_view subName,
                                   const Ref<ISkinProvider>& provider) {
    const auto skin = getSkin(name, smoothing, subName, provider);
    return skin ? parseAsBitmapSkin(*skin) : nullptr;
}

Ref<Bitmap> TWSkins::parseAsBitmapSkin(const DisplayObject& object) const {
    // Starts fully transparent, so that pixels which the object does not cover stay clear.
    const auto pixels = make<BitmapData>(toInt32(object.width()), toInt32(object.height()), true, 0U);
    pixels->draw(object);
    auto bitmap = make<Bitmap>(pixels, /*smoothing=*/true);
    // Children are looked up by name, so the copy has to keep it.
    bitmap->setName(object.name());
    return bitmap;
}

Pieces TWSkins::getBitmaps(std::string_view name) {
    return sheetOf(name)->toArray();
}

Ref<BitmapData> TWSkins::getBitmapData(std::string_view name) {
    return sheetOf(name)->source();
}

bool TWSkins::isSkinExists(std::string_view name) const {
    // For "Slider.skinThumb" only "Slider" is tested.
    return ClassLibrary::hasClassDefinition(name) ||
           (contains(name, ".") && ClassLibrary::hasClassDefinition(name.substr(0, name.find('.'))));
}

void TWSkins::destructor() {
    _bitmaps.clear();
    _movieSkins.clear();
}

// Both caches use the full name with its path as the key, so "Key.up" and "Key.over" are separate
// entries.
Ref<Object> TWSkins::getSourceObject(std::string_view name) {
    if (const auto sheet = _bitmaps.find(name); sheet != _bitmaps.end()) return as<Object>(sheet->second);
    if (const auto kept = _movieSkins.find(name); kept != _movieSkins.end()) {
        return DisplayObjectUtils::duplicateDisplayObject(kept->second);
    }

    auto source = fromLibrary(name);
    if (const auto bitmap = as<Bitmap>(source)) {
        // Nothing is cached here, so the next request asks the library again.
        if (!bitmap->bitmapData()) return nullptr;
        auto sheet = make<RowBitmapSplitter>(bitmap->bitmapData());
        // Cut before it enters the cache, so that later requests find the pieces ready.
        sheet->split();
        _bitmaps.emplace(name, sheet);
        return sheet;
    }
    // The caller gets the fresh object and the cache a copy, so changes to the skin do not reach
    // the template. Objects that are neither bitmaps nor containers are created anew for each
    // request.
    if (as<Container>(source)) _movieSkins.emplace(name, DisplayObjectUtils::duplicateDisplayObject(source));
    return source;
}

Ref<IBitmapSplitter> TWSkins::sheetOf(std::string_view name) {
    auto sheet = as<IBitmapSplitter>(getSourceObject(name));
    if (!sheet) throw Error("Can not get bitmaps from source " + std::string(name));
    return sheet;
}

Ref<ISkinProvider> TWSkins::defaultProvider(const Ref<Object>& source) const {
    return as<IBitmapSplitter>(source) ? _bitmapProvider : _vectProvider;
}

}  // namespace tw
