#pragma once

#include <list>
#include <optional>

#include "services/resources/LoadableResources.h"

namespace tw {

/// Flattens a resource declaration into loadable resources, with one node of a tree for each theme.
class ResourceProcessor {
public:
    using Theme = std::optional<std::string>;
    using Resources = std::vector<Ref<loading::IResource>>;

    /// The root has no theme.
    explicit ResourceProcessor(Theme theme = {}) : _theme(std::move(theme)) {}

    /// Throws for a class that is not that of an embedded file.
    void add(const Value& declaration);

    [[nodiscard]] const Theme& theme() const { return _theme; }
    /// This node's theme and those below it, each once, in the order in which they were met.
    [[nodiscard]] std::vector<Theme> themes() const;
    /// Those of a node named "a|b" belong to that theme, to "a" and to "b".
    [[nodiscard]] Resources getThemeResources(const Theme& theme) const;
    [[nodiscard]] Resources getAllResources() const;

private:
    void addEntry(const Value& entry);
    [[nodiscard]] ResourceProcessor& nodeFor(const Theme& theme);
    [[nodiscard]] bool belongsTo(const Theme& theme) const;

    Theme _theme;
    Resources _resources;
    // A list, so that a node stays where it is while others are added beside it.
    std::list<ResourceProcessor> _children;
};

}  // namespace tw
