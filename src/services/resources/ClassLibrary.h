#pragma once

#include <optional>

#include "runtime/object/Value.h"
#include "services/xml/Path.h"

namespace tw {

class Bitmap;
class BitmapData;
class Clip;
class Container;
class DisplayObject;
class Filter;
class IResourceLibrary;
class IResourceManager;
class ITextConfig;
class ITextConfigTree;
class RasterClip;
class TextField;
class TextFormat;

/// Where the whole program finds its documents, classes and pictures by name.
///
/// Nothing is cached: each call makes a new object or parses a new document. Unless it says otherwise, a lookup throws
/// for a name that is missing or of the wrong kind; before a library is installed, every lookup does.
class ClassLibrary {
public:
    [[nodiscard]] static Ref<IResourceLibrary> library();
    static void setLibrary(Ref<IResourceLibrary> library);
    [[nodiscard]] static Ref<IResourceManager> resources();
    /// Installs a manager that has finished loading: its library and, if it has any, its class ids.
    static void setResources(Ref<IResourceManager> manager);

    /// Class ids do not count.
    [[nodiscard]] static bool hasClassDefinition(std::string_view name);
    /// The library's class, else that of the class id, else null. A miss throws while no class ids are installed.
    [[nodiscard]] static ClassRef getClassDefinition(std::string_view name);
    /// None when there is no such class.
    [[nodiscard]] static Value createObject(std::string_view name);

    [[nodiscard]] static Value getObject(std::string_view name);
    [[nodiscard]] static Xml getXML(std::string_view name);
    [[nodiscard]] static Ref<DisplayObject> getDisplayObject(std::string_view name);
    [[nodiscard]] static Ref<Container> getSprite(std::string_view name);
    [[nodiscard]] static Ref<Clip> getMovieClip(std::string_view name);
    [[nodiscard]] static Ref<BitmapData> getBitmapData(std::string_view name);
    [[nodiscard]] static Ref<Bitmap> getBitmap(std::string_view name);

    /// The first text field among the children of the container of that name.
    [[nodiscard]] static Ref<TextField> getTextField(std::string_view name);
    /// The format of that field; null when there is none.
    [[nodiscard]] static Ref<TextFormat> getTextFormat(std::string_view name);
    /// The filters of the container's first child; empty when there is none.
    [[nodiscard]] static std::vector<Ref<Filter>> getFilters(std::string_view name);

    /// A style is the name of one of the container's children.
    [[nodiscard]] static Ref<TextField> getTextFieldByStyle(std::string_view name, std::string_view style);
    /// Underlined when the field's own text asks for it, with the word "underline" or a u element.
    [[nodiscard]] static Ref<TextFormat> getTextFormatByStyle(std::string_view name, std::string_view style);
    [[nodiscard]] static std::vector<Ref<Filter>> getFiltersByStyle(std::string_view name, std::string_view style);
    [[nodiscard]] static bool getEmbedFontsByStyle(std::string_view name, std::string_view style);

    /// The first segment names a document, and the others lead through its elements by their "name" attributes.
    [[nodiscard]] static Ref<ITextConfig> getTextConfig(const Path& path);
    [[nodiscard]] static Ref<ITextConfigTree> getTextConfigTree(const Path& path);

    /// A player of the library's clip of that name, or of the given clip. Each name is rasterised once.
    [[nodiscard]] static Ref<RasterClip> getRasterClip(const std::string& name);
    [[nodiscard]] static Ref<RasterClip> getRasterByClip(const std::string& name, Clip& clip);

    /// The qualified name of an object's class, or of a class itself.
    [[nodiscard]] static std::string getFullClassName(const Value& object);
    /// The part after "::"; none for a class outside any package.
    [[nodiscard]] static std::optional<std::string> getShortClassName(const Value& object);
};

}  // namespace tw
