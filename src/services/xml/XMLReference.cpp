#include "services/xml/XMLReference.h"

#include "services/xml/ReferenceSteps.h"

namespace tw {
namespace {

void removeReferenceAttributes(const XmlList& nodes) {
    for (const Xml& node : nodes) {
        if (!node->isElement()) continue;
        node->removeAttribute(ReferenceSyntax::REFID);
        node->removeAttribute(ReferenceSyntax::REFBASE);
        removeReferenceAttributes(node->children());
    }
}

}  // namespace

XMLReference::XMLReference(std::optional<std::string> path, Xml document) {
    ResourceReference resource;
    FragmentReference fragment;
    PathReference reference(resource, fragment);
    const ListTransform instructions;

    ReferenceContext context{.reference = std::move(path), .document = std::move(document)};
    LookupReference(reference, instructions).refer(context);
    _result = std::move(context.selection);
    removeReferenceAttributes(_result);
}

}  // namespace tw
