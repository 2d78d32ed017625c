/*
 * Serves lookups by name from one program-wide record of the installed library, manager and class
 * ids. setResources fills that record, and most lookups then pass through libraryFor, which throws
 * if no library is there, and forward to the library. The style lookups build on
 * getTextFieldByStyle or pass the style along, while raster clips come from a separate
 * program-wide manager.
 */
#include "services/resources/ClassLibrary.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/object/Class.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "services/resources/BuilderLibraryShell.h"
#include "services/resources/IResourceManager.h"
#include "services/resources/LibraryResources.h"
#include "services/resources/RasterClip.h"

namespace tw {
namespace {

// The static methods share this state, so installing a library or manager changes what later calls
// find everywhere. classIds stays null until a manager supplies records.
struct Installed {
    Ref<IResourceLibrary> library;
    Ref<IResourceManager> manager;
    Ref<BuilderLibraryShell> classIds;
};

Installed& installed() {
    return programState<Installed>();
}

IResourceLibrary& libraryFor(std::string_view name) {
    const auto& library = installed().library;
    if (!library) throw Error("Can not look up " + std::string(name) + ": no resource library is installed");
    return *library;
}

// Case does not matter, since the text is lowered first. The plain word "underline" is enough
// wherever it stands.
bool asksForUnderline(const std::string& text) {
    const std::string lower = toLower(text);
    if (contains(lower, "underline") || contains(lower, "<u/>")) return true;
    const auto pieces = split(lower, "<u>");
    // The piece before the first "<u>" is skipped, as it has no opening tag. In "a <u>b1</u>" the
    // second piece is "b1</u>"; passing over its word characters leaves "</u>", which matches. In
    // "<u>b c</u>" the run stops at the space, so this test does not match.
    return std::any_of(pieces.begin() + 1, pieces.end(), [](std::string_view piece) {
        return std::string_view(std::ranges::find_if_not(piece, isWordCharacter), piece.end()).starts_with("</u>");
    });
}

}  // namespace

Ref<IResourceLibrary> ClassLibrary::library() {
    return installed().library;
}

void ClassLibrary::setLibrary(Ref<IResourceLibrary> library) {
    installed().library = std::move(library);
}

Ref<IResourceManager> ClassLibrary::resources() {
    return installed().manager;
}

void ClassLibrary::setResources(Ref<IResourceManager> manager) {
    if (!manager) throw Error("Can not install a null resource manager");
    // The library is taken once, here. A manager that is still loading would hand over null, and
    // lookups would go on throwing after it finished.
    setLibrary(manager->getResourceLibrary());
    if (const Value records = manager->getAdditionClasses(); !records.isNone()) {
        // The new shell has no next library, so a name outside its table goes to the class
        // registry.
        installed().classIds = make<BuilderLibraryShell>();
        installed().classIds->setClasses(records);
    }
    installed().manager = std::move(manager);
}

bool ClassLibrary::hasClassDefinition(std::string_view name) {
    return libraryFor(name).hasClassDefinition(name);
}

ClassRef ClassLibrary::getClassDefinition(std::string_view name) {
    IResourceLibrary& library = libraryFor(name);
    const auto& classIds = installed().classIds;
    // Without class ids the library's own lookup runs, for the error that it throws on a miss.
    if (!classIds) return library.getClassDefinition(name);
    // The library comes before the class ids, so an id can not replace a library class of the same
    // name. Here a miss must come back as null for the ids to get their turn.
    if (ClassRef found = library.findClassDefinition(name)) return found;
    // The ids may also yield a global function, which is not a class, hence the conversion.
    return classIds->getDefinition(name).asClass();
}

Value ClassLibrary::createObject(std::string_view name) {
    const ClassRef type = getClassDefinition(name);
    // Null gets this far only with class ids installed; without them the lookup above has already
    // thrown.
    return type ? type->create() : Value();
}

Value ClassLibrary::getObject(std::string_view name) {
    return libraryFor(name).getObject(name);
}

Xml ClassLibrary::getXML(std::string_view name) {
    return libraryFor(name).getXML(name);
}

Ref<DisplayObject> ClassLibrary::getDisplayObject(std::string_view name) {
    return libraryFor(name).getDisplayObject(name);
}

Ref<Container> ClassLibrary::getSprite(std::string_view name) {
    return libraryFor(name).getSprite(name);
}

Ref<Clip> ClassLibrary::getMovieClip(std::string_view name) {
    return libraryFor(name).getMovieClip(name);
}

Ref<BitmapData> ClassLibrary::getBitmapData(std::string_view name) {
    return libraryFor(name).getBitmapData(name);
}

Ref<Bitmap> ClassLibrary::getBitmap(std::string_view name) {
    return libraryFor(name).getBitmap(name);
}

Ref<TextField> ClassLibrary::getTextField(std::string_view name) {
    return libraryFor(name).getTextField(name);
}

Ref<TextFormat> ClassLibrary::getTextFormat(std::string_view name) {
    // Fetched outside the attempt, so that a missing library still throws and only a failed lookup
    // of the format ends in null.
    IResourceLibrary& library = libraryFor(name);
    Ref<TextFormat> format;
    attempt([&] { format = library.getTextFormat(name); });
    return format;
}

Filters ClassLibrary::getFilters(std::string_view name) {
    // As in getTextFormat, a missing library throws, but a failed lookup leaves the list empty.
    IResourceLibrary& library = libraryFor(name);
    Filters filters;
    attempt([&] { filters = library.getFilters(name); });
    return filters;
}

Ref<TextField> ClassLibrary::getTextFieldByStyle(std::string_view name, std::string_view style) {
    return libraryFor(name).getTextField(name, std::string(style));
}

Ref<TextFormat> ClassLibrary::getTextFormatByStyle(std::string_view name, std::string_view style) {
    const auto field = getTextFieldByStyle(name, style);
    auto format = library::TextFormatResource::formatOf(*field);
    // Only ever switched on: a format that is already underlined stays so whatever the text says.
    if (asksForUnderline(field->text())) format->underline = true;
    return format;
}

Filters ClassLibrary::getFiltersByStyle(std::string_view name, std::string_view style) {
    return libraryFor(name).getFilters(name, std::string(style));
}

bool ClassLibrary::getEmbedFontsByStyle(std::string_view name, std::string_view style) {
    return getTextFieldByStyle(name, style)->embedFonts();
}

Ref<RasterClip> ClassLibrary::getRasterClip(const std::string& name) {
    // Does not pass through libraryFor, so the check for an installed library is not made here.
    return programState<RasterManager>().getAnimation(name);
}

Ref<RasterClip> ClassLibrary::getRasterByClip(const std::string& name, Clip& clip) {
    return programState<RasterManager>().getAnimationByClip(name, clip);
}

std::string ClassLibrary::getFullClassName(const Value& object) {
    return object.className();
}

std::optional<std::string> ClassLibrary::getShortClassName(const Value& object) {
    // "a.b::C" splits into "a.b" and "C" and gives "C"; a plain "C" is a single piece and gives
    // none.
    const auto pieces = split(getFullClassName(object), "::");
    return pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt;
}

}  // namespace tw
