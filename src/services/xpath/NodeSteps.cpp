#include "services/xpath/NodeSteps.h"

#include <algorithm>

namespace tw {
namespace {

bool selectNamed(std::span<const Xml> candidates, std::string_view name, XmlList& selection, std::size_t most) {
    const bool any = name == ANY_NAME;
    for (const Xml& candidate : candidates) {
        if (!any && (candidate->name() != name || candidate->isText())) continue;
        if (selection.size() >= most) return false;
        selection.push_back(candidate);
    }
    return true;
}

bool selectNamedBelow(const XmlNode& node, std::string_view name, XmlList& selection, std::size_t most) {
    return std::ranges::all_of(node.children(), [&](const Xml& child) {
        return selectNamed({&child, 1}, name, selection, most) && selectNamedBelow(*child, name, selection, most);
    });
}

}  // namespace

bool selectChildren(std::span<const Xml> nodes, std::string_view name, XmlList& selection, std::size_t most) {
    return std::ranges::all_of(nodes,
                               [&](const Xml& node) { return selectNamed(node->children(), name, selection, most); });
}

bool selectAttributes(std::span<const Xml> nodes, std::string_view name, XmlList& selection, std::size_t most) {
    return std::ranges::all_of(nodes,
                               [&](const Xml& node) { return selectNamed(node->attributes(), name, selection, most); });
}

bool selectDescendants(std::span<const Xml> nodes, std::string_view name, XmlList& selection, std::size_t most) {
    return std::ranges::all_of(nodes, [&](const Xml& node) { return selectNamedBelow(*node, name, selection, most); });
}

}  // namespace tw
