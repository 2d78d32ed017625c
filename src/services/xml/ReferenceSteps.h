#pragma once

#include <optional>

#include "services/xml/ListTransform.h"
#include "services/xml/ReferenceBase.h"

namespace tw {

/// The state of one lookup.
struct ReferenceContext {
    /// None selects the whole document.
    std::optional<std::string> reference;
    Xml document;
    /// The referring element; null for the outermost lookup.
    Xml node = nullptr;
    XmlList selection = {};
};

/// A step of a lookup, which reads the context and fills it.
class IReference {
public:
    virtual ~IReference() = default;

    virtual void refer(ReferenceContext& context) = 0;
};

/// Loads the document that an "embed" or "file" URI names, anew each time. One that does not exist gives null.
class ResourceReference final : public IReference {
public:
    void refer(ReferenceContext& context) override;
};

/// Selects in the document by an XPath.
class FragmentReference final : public IReference {
public:
    void refer(ReferenceContext& context) override;
};

/// Splits "resource#fragment" and hands each part that is there to its step. The steps outlive it.
class PathReference final : public IReference {
public:
    PathReference(IReference& resource, IReference& fragment) : _resource(resource), _fragment(fragment) {}

    void refer(ReferenceContext& context) override;

private:
    IReference& _resource;
    IReference& _fragment;
};

/// Turns what the inner step selects into copies whose own references are expanded. The steps outlive it, and it is
/// not used again after a failure.
class LookupReference final : public IReference, private ReferenceSyntax {
public:
    /// How many lookups may nest below the outermost one.
    static constexpr std::size_t STACK_SIZE = 16;

    LookupReference(IReference& inner, const ITransform& transform) : _inner(inner), _transform(transform) {}

    void refer(ReferenceContext& context) override;

private:
    [[nodiscard]] XmlList expand(const Xml& node, const Xml& document);
    [[nodiscard]] XmlList expandSelection(const ReferenceContext& context);
    void expandDescendants(const ReferenceContext& context);

    IReference& _inner;
    const ITransform& _transform;
    std::vector<std::string> _stack;
};

}  // namespace tw
