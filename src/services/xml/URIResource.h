#pragma once

#include "services/resources/LoadableResources.h"
#include "services/xml/URI.h"

namespace tw {

/// A resource whose source may be a URI that names an embedded class. A subclass says what kind of resource it is.
class URIResource : public ResourceDelegate {
public:
    /// Whether the URI is of the "embed" or the "file" scheme.
    [[nodiscard]] static bool isEmbedded(const URI& uri);
    /// "p.q::Holder_doc" for "embed://p.q/Holder/doc", and "a_b__name" for "file://a.b/name". Any other source stays.
    [[nodiscard]] static Value mapSource(const Value& source);

protected:
    explicit URIResource(const Value& source) : _source(mapSource(source)) {}

    [[nodiscard]] virtual Ref<loading::IResource> createResource(const Value& source) const = 0;

private:
    Ref<loading::IResource> chooseResource() final { return createResource(_source); }

    Value _source;
};

/// The text that a URI names. That of an embedded class is there at once.
class URITextResource final : public URIResource {
public:
    explicit URITextResource(const Value& source) : URIResource(source) {}

private:
    Ref<loading::IResource> createResource(const Value& source) const override { return make<TextResource>(source); }
};

}  // namespace tw
