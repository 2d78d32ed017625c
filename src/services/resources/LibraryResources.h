#pragma once

#include "services/resources/ResourceLibrary.h"

/// The lookups of a resource library: each resolves one name to a value of one type, and lives for that lookup only.
namespace tw::library {

class IResource {
public:
    virtual ~IResource() = default;

    /// Every call looks the name up again, and makes another instance of a class.
    [[nodiscard]] virtual Value object() const = 0;
};

/// Finds the entry, makes an instance if it is a class, and tests the type.
class AbstractResource : public IResource {
public:
    AbstractResource(ClassRef type, std::string_view name, IResourceCollection& collection)
        : _type(std::move(type)), _name(name), _collection(collection) {}

    Value object() const override;

protected:
    [[nodiscard]] virtual Value createNewObject(const ClassRef& type) const;
    [[nodiscard]] virtual Value castExistingObject(const Value& value) const;

    [[noreturn]] void throwExistenceError() const;
    [[noreturn]] void throwCreationError() const;
    [[noreturn]] void throwCastError(const Class& type) const;
    [[nodiscard]] const std::string& getName() const { return _name; }
    [[nodiscard]] const Class& getClass() const { return *_type; }

private:
    ClassRef _type;
    std::string _name;
    IResourceCollection& _collection;
};

class ObjectResource : public AbstractResource {
public:
    ObjectResource(std::string_view name, IResourceCollection& collection);

protected:
    Value castExistingObject(const Value& value) const override { return value; }
};

class DisplayObjectResource : public AbstractResource {
public:
    DisplayObjectResource(std::string_view name, IResourceCollection& collection);
};

class SpriteResource : public AbstractResource {
public:
    SpriteResource(std::string_view name, IResourceCollection& collection);
};

class MovieClipResource : public AbstractResource {
public:
    MovieClipResource(std::string_view name, IResourceCollection& collection);
};

/// The class itself, not an instance.
class ClassResource : public AbstractResource {
public:
    ClassResource(std::string_view name, IResourceCollection& collection);

protected:
    Value createNewObject(const ClassRef& type) const override { return type; }
};

/// An embedded document or a text, parsed anew; an element as it is.
class XMLResource : public AbstractResource {
public:
    XMLResource(std::string_view name, IResourceCollection& collection);

protected:
    Value createNewObject(const ClassRef& type) const override;
    Value castExistingObject(const Value& value) const override;
};

/// Also makes instances of classes that ask for a width and a height.
class AbstractBitmapResource : public AbstractResource {
public:
    using AbstractResource::AbstractResource;

protected:
    Value createNewObject(const ClassRef& type) const override;
};

/// A bitmap, or a new one over bitmap data.
class BitmapResource : public AbstractBitmapResource {
public:
    BitmapResource(std::string_view name, IResourceCollection& collection);

protected:
    Value castExistingObject(const Value& value) const override;
};

/// Bitmap data, or that of a bitmap.
class BitmapDataResource : public AbstractBitmapResource {
public:
    BitmapDataResource(std::string_view name, IResourceCollection& collection);

protected:
    Value castExistingObject(const Value& value) const override;
};

/// A direct child of the container that the name stands for.
class AbstractChildResource : public AbstractResource {
public:
    AbstractChildResource(ClassRef type, std::string_view name, IResourceCollection& collection, ChildName child)
        : AbstractResource(std::move(type), name, collection), _container(name, collection), _child(std::move(child)) {}

    Value object() const override;

private:
    SpriteResource _container;
    ChildName _child;
};

class TextFieldResource : public AbstractChildResource {
public:
    TextFieldResource(std::string_view name, IResourceCollection& collection, ChildName child = {});
};

class TextFormatResource : public TextFieldResource {
public:
    using TextFieldResource::TextFieldResource;

    /// The format of the field's text or, when it is empty, its default format.
    [[nodiscard]] static Ref<TextFormat> formatOf(const TextField& field);
    Value object() const override;
};

class FiltersResource : public AbstractChildResource {
public:
    FiltersResource(std::string_view name, IResourceCollection& collection, ChildName child = {});

    Value object() const override;
};

}  // namespace tw::library
