/*
 * Sorts a nested declaration of containers, resources, embedded classes and plain values into a
 * tree of nodes, and reads it back as flat lists. `add` walks the declaration and recurses through
 * `addEntry`, where a themed container moves the walk to a child node. The getters then collect
 * depth first, a node's own resources before those of its children.
 */
#include "services/resources/ResourceProcessor.h"

#include <algorithm>

#include "runtime/object/EmbeddedFiles.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "services/resources/IResourceManager.h"
#include "services/tools/ObjectUtils.h"

namespace tw {
namespace {

// Only the direct base counts, so a class derived from an embedded file's class is refused too.
// The type must not be null.
Ref<loading::IResource> embeddedPackage(const ClassRef& type) {
    if (type->base() != classFor<MovieAsset>() && type->base() != classFor<BinaryAsset>()) {
        throw Error("Resource type " + type->toString() + " is not supported");
    }
    return make<ImageResource>(type);
}

void append(ResourceProcessor::Resources& resources, const ResourceProcessor::Resources& more) {
    resources.insert(resources.end(), more.begin(), more.end());
}

}  // namespace

void ResourceProcessor::add(const Value& declaration) {
    for (const Value& entry : ObjectUtils::valuesOf(declaration)) addEntry(entry);
}

void ResourceProcessor::addEntry(const Value& entry) {
    if (const auto container = entry.as<IResourceContainer>()) {
        const auto themed = as<IThemeResourceContainer>(container);
        // Adding through the chosen node puts themed containers nested in this one below that
        // node, while nested ones without a theme stay in it.
        nodeFor(themed ? themed->theme() : Theme()).add(container->resources());
    } else if (const auto resource = entry.as<loading::IResource>()) {
        _resources.push_back(resource);
    } else if (const ClassRef type = entry.asClass()) {
        _resources.push_back(embeddedPackage(type));
    } else if (!ObjectUtils::isEmpty(entry)) {
        // Reached only by what is no container, resource or class: its values are added to this
        // same node. An entry that counts as empty but is not none becomes one simple resource
        // below.
        add(entry);
    } else if (!entry.isNone()) {
        _resources.push_back(make<SimpleResource>(entry));
    }
}

// Nodes are matched by the whole name, so "a|b" and "b|a" get separate nodes. No theme and "" both
// mean this node.
ResourceProcessor& ResourceProcessor::nodeFor(const Theme& theme) {
    if (!theme || theme->empty()) return *this;
    const auto found = std::ranges::find(_children, theme, &ResourceProcessor::_theme);
    return found != _children.end() ? *found : _children.emplace_back(theme);
}

// For a node "a|b", asking for "a" matches one of the split parts and "a|b" matches as a whole,
// but "b|a" does not. Asking for no theme matches only a node without one.
bool ResourceProcessor::belongsTo(const Theme& theme) const {
    return _theme == theme || (_theme && theme && std::ranges::count(split(*_theme, "|"), *theme) > 0);
}

// Combined names stay unsplit: a node "a|b" adds "a|b", not "a" and "b".
std::vector<ResourceProcessor::Theme> ResourceProcessor::themes() const {
    std::vector<Theme> names{_theme};
    for (const auto& child : _children) {
        for (const Theme& name : child.themes()) {
            if (std::ranges::count(names, name) == 0) names.push_back(name);
        }
    }
    return names;
}

ResourceProcessor::Resources ResourceProcessor::getThemeResources(const Theme& theme) const {
    Resources resources = belongsTo(theme) ? _resources : Resources();
    // Children are asked even when this node does not match, so a "b" node below an "a" node is
    // still found.
    for (const auto& child : _children) append(resources, child.getThemeResources(theme));
    return resources;
}

ResourceProcessor::Resources ResourceProcessor::getAllResources() const {
    Resources resources = _resources;
    for (const auto& child : _children) append(resources, child.getAllResources());
    return resources;
}

}  // namespace tw
