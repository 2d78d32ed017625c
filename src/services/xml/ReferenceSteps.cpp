/*
 * Resolves references between XML documents and expands them recursively. `PathReference` splits a
 * reference and lets its two steps fill one shared context: first the document, then the
 * selection. `LookupReference` runs such a step, copies what it selected, and starts a nested
 * lookup for each `refid` it meets. The transform then turns each nested selection into the nodes
 * that replace the referring one.
 */
#include "services/xml/ReferenceSteps.h"

#include "runtime/object/Texts.h"
#include "services/xml/URIResource.h"
#include "services/xpath/NodeSteps.h"
#include "services/xpath/XPath.h"

namespace tw {

void ResourceReference::refer(ReferenceContext& context) {
    // Without a reference, the base of the referring node is itself the address.
    const URI uri = ReferenceBase(context.node).getURI(context.reference.value_or(""));
    if (!URIResource::isEmbedded(uri)) throw Error("Unsupported uri " + uri.toString());

    const auto resource = make<URITextResource>(uri.toString());
    resource->load();
    const Value data = resource->data();
    // A name that no class bears is taken for an address, and nobody waits for that load.
    resource->clear();
    // A document held as a tree is copied, to be as new as one parsed from a text.
    if (data.isNone()) {
        // `PathReference` reports this null as an error, so a failed load does not fall back to
        // the previous document.
        context.document = nullptr;
    } else if (const Xml document = data.xml()) {
        context.document = document->copy();
    } else {
        context.document = parseXml(data.toString());
    }
}

void FragmentReference::refer(ReferenceContext& context) {
    context.selection = XPath::list(context.document, context.reference.value_or(""));
}

void PathReference::refer(ReferenceContext& context) {
    if (!context.reference) {
        if (context.document) context.selection = {context.document};
        return;
    }
    const std::string text = *context.reference;
    const std::string resource = text.substr(0, text.find('#'));
    // "a#b" splits into "a" and "b". Without a mark, as in "abc", the start 4 is capped at the
    // size 3, which gives an empty fragment instead of an exception.
    const std::string fragment = text.substr(std::min(resource.size() + 1, text.size()));

    // A reference such as "#b" skips the load and selects in the document already in the context.
    if (!resource.empty()) {
        context.reference = resource;
        _resource.refer(context);
    }
    if (!context.document) throw Error("No xml document found by reference '" + text + "'");
    context.selection = {context.document};
    if (!fragment.empty()) {
        context.reference = fragment;
        _fragment.refer(context);
    }
    // The steps read their part from the shared field, so the full text is put back for the
    // caller, which records it on its stack.
    context.reference = text;
}

void LookupReference::refer(ReferenceContext& context) {
    _inner.refer(context);
    // The outermost lookup sees size 0 and the sixteenth nested one sees 16, which passes; the
    // next sees 17 and throws. This also ends circular references.
    if (_stack.size() > STACK_SIZE) throw Error("XML reference stack overflow occurred: " + join(_stack, ","));

    _stack.push_back(context.reference.value_or("null"));
    context.selection = expandSelection(context);
    // Copying comes before the descendants are expanded, because that step replaces nodes in place
    // and must not alter the source document.
    for (Xml& node : context.selection) node = ReferenceBase(node).copyWithURI();
    expandDescendants(context);
    _stack.pop_back();
}

XmlList LookupReference::expand(const Xml& node, const Xml& document) {
    // The nested lookup starts with the current document, so a bare fragment refers to it; a
    // document loaded there stays in the nested context.
    ReferenceContext nested{.reference = node->attribute(REFID), .document = document, .node = node};
    refer(nested);
    return _transform.transform(*node, std::move(nested.selection));
}

XmlList LookupReference::expandSelection(const ReferenceContext& context) {
    XmlList expanded;
    for (const Xml& node : context.selection) {
        const XmlList nodes = node->hasAttribute(REFID) ? expand(node, context.document) : XmlList{node};
        expanded.insert(expanded.end(), nodes.begin(), nodes.end());
    }
    return expanded;
}

void LookupReference::expandDescendants(const ReferenceContext& context) {
    XmlList referring;
    selectDescendants(context.selection, ANY_NAME, referring);
    // The list is complete before any replacement. Nodes put in later are not visited again, as
    // `expand` has already resolved their references.
    std::erase_if(referring, [](const Xml& node) { return !node->hasAttribute(REFID); });

    for (const Xml& node : referring) {
        XmlList nodes = expand(node, context.document);
        // The references inside its instructions come next, and need its base after it has left the tree.
        ReferenceBase(node).copyURI();
        node->parent()->replaceChild(*node, std::move(nodes));
    }
}

}  // namespace tw
