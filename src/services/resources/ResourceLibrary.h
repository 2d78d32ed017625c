#pragma once

#include "services/resources/ResourceCollections.h"

namespace tw {

class Bitmap;
class BitmapData;
class Clip;
class Container;
class DisplayObject;
class Filter;
class TextField;
class TextFormat;

/// The name of one of a container's children; none stands for the first child of the wanted kind.
using ChildName = std::optional<std::string>;

/// Typed lookups by name over a set of collections. The first entry of a name decides, whatever its kind; a lookup
/// throws when there is none, when its class makes no instance and when it is of the wrong kind.
class IResourceLibrary {
public:
    virtual ~IResourceLibrary() = default;

    /// Null is ignored.
    virtual void addResourceCollection(Ref<IResourceCollection> collection) = 0;
    virtual void removeResourceCollection(const Ref<IResourceCollection>& collection) = 0;
    virtual void removeAllResourceCollections() = 0;

    [[nodiscard]] virtual ClassRef getClassDefinition(std::string_view name) = 0;
    /// The class that the name resolves to; null, without throwing, when the first entry of the name is none or no
    /// class.
    [[nodiscard]] virtual ClassRef findClassDefinition(std::string_view name) = 0;
    [[nodiscard]] virtual bool hasClassDefinition(std::string_view name) = 0;
    [[nodiscard]] virtual Value getObject(std::string_view name) = 0;
    [[nodiscard]] virtual Ref<DisplayObject> getDisplayObject(std::string_view name) = 0;
    [[nodiscard]] virtual Ref<Container> getSprite(std::string_view name) = 0;
    [[nodiscard]] virtual Ref<Clip> getMovieClip(std::string_view name) = 0;
    [[nodiscard]] virtual Ref<Bitmap> getBitmap(std::string_view name) = 0;
    [[nodiscard]] virtual Ref<BitmapData> getBitmapData(std::string_view name) = 0;
    [[nodiscard]] virtual Ref<TextField> getTextField(std::string_view name, const ChildName& child = {}) = 0;
    [[nodiscard]] virtual Ref<TextFormat> getTextFormat(std::string_view name, const ChildName& child = {}) = 0;
    [[nodiscard]] virtual std::vector<Ref<Filter>> getFilters(std::string_view name, const ChildName& child = {}) = 0;
    [[nodiscard]] virtual Xml getXML(std::string_view name) = 0;
};

/// A library whose current theme is searched first, and receives the collections that are added.
class IThemeResourceLibrary : public virtual IResourceLibrary {
public:
    [[nodiscard]] virtual std::optional<std::string> theme() const = 0;
    virtual void setTheme(std::optional<std::string> theme) = 0;
    [[nodiscard]] virtual bool themeExist(const std::string& name) const = 0;
};

/// Searches its collections in the order in which they were added, and then the classes of the program.
class ResourceLibrary : public Object, public virtual IResourceLibrary {
public:
    void addResourceCollection(Ref<IResourceCollection> collection) override;
    void removeResourceCollection(const Ref<IResourceCollection>& collection) override;
    void removeAllResourceCollections() override;

    ClassRef getClassDefinition(std::string_view name) override;
    ClassRef findClassDefinition(std::string_view name) override;
    bool hasClassDefinition(std::string_view name) override;
    Value getObject(std::string_view name) override;
    Ref<DisplayObject> getDisplayObject(std::string_view name) override;
    Ref<Container> getSprite(std::string_view name) override;
    Ref<Clip> getMovieClip(std::string_view name) override;
    Ref<Bitmap> getBitmap(std::string_view name) override;
    Ref<BitmapData> getBitmapData(std::string_view name) override;
    Ref<TextField> getTextField(std::string_view name, const ChildName& child = {}) override;
    Ref<TextFormat> getTextFormat(std::string_view name, const ChildName& child = {}) override;
    std::vector<Ref<Filter>> getFilters(std::string_view name, const ChildName& child = {}) override;
    Xml getXML(std::string_view name) override;

protected:
    void construct() override;
    [[nodiscard]] virtual Ref<IMultipleResourceCollection> newCollectionInstance();

private:
    Ref<IMultipleResourceCollection> _collections;
};

class ThemeResourceLibrary : public ResourceLibrary, public IThemeResourceLibrary {
public:
    std::optional<std::string> theme() const override { return _themes->theme(); }
    void setTheme(std::optional<std::string> theme) override { _themes->setTheme(std::move(theme)); }
    bool themeExist(const std::string& name) const override { return _themes->themeExist(name); }

protected:
    Ref<IMultipleResourceCollection> newCollectionInstance() override { return _themes; }

private:
    Ref<ThemeResourceCollection> _themes = std::make_shared<ThemeResourceCollection>();
};

}  // namespace tw
