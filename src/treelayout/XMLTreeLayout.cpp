/*
 * Keeps one layout document as program state and builds trees from the definitions found in it by
 * id path. The creating functions that take a path or a list of paths first settle on one element,
 * then hand it to the inherited factory, which calls createParser for every node. The document
 * must be set by initialize before a tree is made, and destruct returns to the state without one.
 */
#include "treelayout/XMLTreeLayout.h"

#include <optional>

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/object/Class.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"
#include "services/resolution/Resolution.h"
#include "treelayout/TreeLayoutFactorySyntax.h"

namespace tw {
namespace {

using Syntax = TreeLayoutFactorySyntax;

// The optional tells a missing document from one that has no elements.
struct LayoutDocument {
    std::optional<XmlList> source;
};

void requireDocument() {
    if (!XMLTreeLayout::initialized()) throw Error("There is no tree layout document");
}

// Descends one level for each id. For "menu/title" it collects the layouts "menu" directly under
// the roots, then the layouts "title" under all of those. The ids of the roots themselves are not
// compared.
XmlList definitionsAt(std::string_view idPath) {
    XmlList selected = XMLTreeLayout::source();
    for (const auto& id : split(idPath, "/")) {
        XmlList below;
        for (const auto& element : selected) {
            for (const auto& child : element->elements(Syntax::LAYOUT)) {
                if (child->hasAttribute(Syntax::ID) && child->attribute(Syntax::ID) == id) below.push_back(child);
            }
        }
        selected = std::move(below);
    }
    return selected;
}

Xml definitionAt(std::string_view idPath) {
    const auto found = definitionsAt(idPath);
    if (found.empty()) throw Error("No tree layout definition exists at " + std::string(idPath));
    if (found.size() > 1) throw Error("Duplicate tree layout definition at " + std::string(idPath));
    return found.front();
}

Size windowSize(const Ref<Object>& context) {
    const auto shown = as<DisplayObject>(context);
    // A context that is not on a stage, or is no display object, gets this fixed size.
    if (!shown || !shown->stage()) return {800, 600};
    const auto resolution = Resolution::instance(*shown->stage());
    if (!resolution) throw Error("The stage has no resolution service to give the size of {window}");
    return {resolution->width(), resolution->height()};
}

}  // namespace

void XMLTreeLayout::initialize(XmlList source) {
    programState<LayoutDocument>().source = std::move(source);
}

bool XMLTreeLayout::initialized() {
    return programState<LayoutDocument>().source.has_value();
}

const XmlList& XMLTreeLayout::source() {
    requireDocument();
    return *programState<LayoutDocument>().source;
}

void XMLTreeLayout::destruct() {
    programState<LayoutDocument>().source.reset();
}

bool XMLTreeLayout::hasId(std::string_view idPath) {
    return initialized() && !definitionsAt(idPath).empty();
}

Ref<TreeLayout> XMLTreeLayout::create(std::string_view idPath, const Ref<Object>& context) {
    return create(definitionAt(idPath), context);
}

Ref<TreeLayout> XMLTreeLayout::create(const std::vector<std::string>& idPaths, const Ref<Object>& context) {
    const Xml joined = XmlNode::newElement(Syntax::LAYOUT);
    joined->setAttribute(Syntax::ALIGN, "a");
    for (const auto& idPath : idPaths) {
        // Only the child elements are taken, not the definition's own attributes. Copying them
        // leaves the document's definitions whole, and window sizes are then written into the
        // copies.
        for (const auto& child : definitionAt(idPath)->elements()) joined->appendChild(child->copy());
    }
    return create(joined, context);
}

Ref<TreeLayout> XMLTreeLayout::create(const Xml& element, const Ref<Object>& context) {
    // A document is required even though the element is passed in directly.
    requireDocument();
    return XMLTreeLayout().ITreeLayoutFactory::create(element, context);
}

Ref<TreeLayout> XMLTreeLayout::createByContext(Object& context) {
    const auto className = context.classOf()->shortName();
    try {
        return create(className, share(context));
    } catch (const Error&) {
        // For a context of class Panel named "left", the second attempt looks for "leftPanel".
        return create(context.readMember("name").toString() + className, share(context));
    }
}

std::unique_ptr<ITreeLayoutFactoryParser> XMLTreeLayout::createParser(const Xml& source, const Ref<Object>& context) {
    for (const auto& [key, length] : {std::pair{Syntax::WIDTH, &Size::width}, {Syntax::HEIGHT, &Size::height}}) {
        // This must precede the parser, which would otherwise follow the braces as a path to a
        // member "window" of the context. Only the exact text is replaced.
        if (source->attribute(key) == "{window}") source->setAttribute(key, formatNumber(windowSize(context).*length));
    }
    return TreeLayoutXMLFactory::createParser(source, context);
}

}  // namespace tw
