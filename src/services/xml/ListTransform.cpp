#include "services/xml/ListTransform.h"

#include "services/xml/ReferenceBase.h"

namespace tw {
namespace {

/// Whether the node has the pattern's name and, if the pattern has one, its id.
bool matches(const XmlNode& pattern, const XmlNode& node) {
    if (!pattern.isElement() || !node.isElement() || pattern.name() != node.name()) return false;
    const std::string id = pattern.attribute(ReferenceSyntax::ID);
    return id.empty() || id == node.attribute(ReferenceSyntax::ID);
}

void append(const XmlNode& instruction, XmlList& selection) {
    // Copies, so that a later "modify" does not write into the document that holds the instruction.
    for (const Xml& child : instruction.children()) selection.push_back(ReferenceBase(child).copyWithURI());
}

void remove(const XmlNode& instruction, XmlList& selection) {
    for (const Xml& child : instruction.elements()) {
        std::erase_if(selection, [&](const Xml& selected) { return matches(*selected, *child); });
    }
}

void extend(XmlNode& target, const XmlNode& pattern) {
    for (const Xml& attribute : pattern.attributes()) target.setAttribute(attribute->name(), attribute->text());
    for (const Xml& child : pattern.children()) target.appendChild(child->copy());
}

void modify(const XmlNode& instruction, XmlList& selection) {
    for (const Xml& pattern : instruction.elements()) {
        XmlList targets = selection;
        std::erase_if(targets, [&](const Xml& selected) { return !matches(*pattern, *selected); });
        for (const Xml& target : targets) extend(*target, *pattern);
        if (targets.empty()) selection.push_back(pattern->copy());
    }
}

}  // namespace

XmlList ListTransform::transform(const XmlNode& element, XmlList selection) const {
    for (const Xml& instruction : element.elements()) {
        const std::string& name = instruction->name();
        if (name == REMOVE || name == REPLACE) remove(*instruction, selection);
        if (name == APPEND || name == REPLACE) append(*instruction, selection);
        if (name == MODIFY) modify(*instruction, selection);
    }
    return selection;
}

}  // namespace tw
