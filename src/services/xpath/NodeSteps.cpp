#include "services/xpath/NodeSteps.h"

namespace tw {
namespace {

void selectNamed(const XmlList& candidates, std::string_view name, XmlList& selection) {
    const bool any = name == ANY_NAME;
    for (const Xml& candidate : candidates) {
        if (any || (candidate->name() == name && !candidate->isText())) selection.push_back(candidate);
    }
}

}  // namespace

void selectChildren(std::span<const Xml> nodes, std::string_view name, XmlList& selection) {
    for (const Xml& node : nodes) selectNamed(node->children(), name, selection);
}

void selectAttributes(std::span<const Xml> nodes, std::string_view name, XmlList& selection) {
    for (const Xml& node : nodes) selectNamed(node->attributes(), name, selection);
}

void selectDescendants(std::span<const Xml> nodes, std::string_view name, XmlList& selection) {
    for (const Xml& node : nodes) selectNamed(node->descendants(), name, selection);
}

}  // namespace tw
