#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/object/Bytes.h"
#include "runtime/object/Value.h"

namespace tw {

class Loader;
class ContentLoader;
class Request;
class TextLoader;

namespace loading {

/// Something that must be in hand before it is used: call `load`, wait for `Event::COMPLETE`, read `data`. A load that
/// fails completes too, without data.
class IResource : public EventDispatcher {
public:
    /// May complete before it returns.
    virtual void load() = 0;
    /// Cancels a load under way, which then never completes, and makes the resource ready to be loaded again.
    virtual void clear() = 0;
    [[nodiscard]] virtual Value data() const = 0;
    [[nodiscard]] virtual bool completed() const = 0;
};

}  // namespace loading

/// An object that is there already: every `load` completes at once.
class SimpleResource : public loading::IResource {
public:
    explicit SimpleResource(Value data) : _data(std::move(data)) {}

    void load() override;
    void clear() override { _completed = false; }
    Value data() const override { return _data; }
    bool completed() const override { return _completed; }

private:
    Value _data;
    bool _completed = false;
};

/// A bitmap, or an instance of a bitmap class. Throws for anything else.
class EmbeddedBitmapResource : public SimpleResource {
public:
    explicit EmbeddedBitmapResource(const Value& source);
};

/// The unescaped text of an embedded file or, of any other class, the static member "data".
class EmbeddedTextResource : public SimpleResource {
public:
    explicit EmbeddedTextResource(const ClassRef& type);
};

/// A resource that waits for a `Loader`. Once it has completed, `load` only sends the event again.
class LoaderResource : public loading::IResource {
public:
    void load() override;
    void clear() override;
    bool completed() const override { return _completed; }

protected:
    void construct() override;
    [[nodiscard]] virtual Loader& loader() const = 0;
    /// Starts the loader.
    virtual void loadResource(Loader&) {}

private:
    void onLoaderEnd();

    bool _completed = false;
};

/// Its data is the root of an asset package, or a bitmap.
class AbstractImageResource : public LoaderResource {
public:
    AbstractImageResource();
    Value data() const override;

private:
    Loader& loader() const override;

    Ref<ContentLoader> _loader;
};

/// Loads an embedded package or byte block, given as an object or as its class. Throws for anything else.
class EmbeddedImageResource : public AbstractImageResource {
public:
    explicit EmbeddedImageResource(const Value& source);

private:
    void loadResource(Loader& loader) override;

    Bytes _bytes;
};

/// Fetches a package or a picture by a `Request`, or from the address that is the source's text form.
class LoadedImageResource : public AbstractImageResource {
public:
    explicit LoadedImageResource(const Value& source);

private:
    void loadResource(Loader& loader) override;

    Ref<Request> _request;
};

/// Fetches a text by a `Request`, or from the address that is the source's text form.
class LoadedTextResource : public LoaderResource {
public:
    explicit LoadedTextResource(const Value& source);
    Value data() const override;

private:
    Loader& loader() const override;
    void loadResource(Loader& loader) override;

    Ref<TextLoader> _loader;
    Ref<Request> _request;
};

/// Stands for another resource, of whose completions it relays only the first.
class ResourceDelegate : public loading::IResource {
public:
    explicit ResourceDelegate(Ref<loading::IResource> resource) : _resource(std::move(resource)) {}

    void load() override { _resource->load(); }
    void clear() override { _resource->clear(); }
    Value data() const override { return _resource->data(); }
    bool completed() const override { return _resource->completed(); }

protected:
    /// For a subclass that chooses the resource in `chooseResource`.
    ResourceDelegate() = default;

    void construct() override;
    [[nodiscard]] virtual Ref<loading::IResource> chooseResource() { return nullptr; }

private:
    void onComplete();

    Ref<loading::IResource> _resource;
};

/// The package or picture of a request, a class or a qualified class name; any other source is an address.
class ImageResource : public ResourceDelegate {
public:
    explicit ImageResource(const Value& source);
};

/// The text of a request, a class, a qualified class name or a name in the class library; any other source is an
/// address.
class TextResource : public ResourceDelegate {
public:
    explicit TextResource(const Value& source);
};

}  // namespace tw
