#pragma once

#include <optional>

#include "runtime/events/EventDispatcher.h"
#include "runtime/object/Value.h"

namespace tw {

class IResourceLibrary;

/// Loads an edition's resources. Sends `ProgressEvent`s while remote packages load, and `Event::COMPLETE` once the
/// library is built.
class IResourceManager : public EventDispatcher {
public:
    /// May complete before it returns, so listen first.
    virtual void loadResources() = 0;
    /// Null until loading has finished.
    [[nodiscard]] virtual Ref<IResourceLibrary> getResourceLibrary() const = 0;
    /// A new list of `classId` records, or none.
    [[nodiscard]] virtual Value getAdditionClasses() const = 0;
};

/// An entry of a resource declaration that stands for further entries.
class IResourceContainer {
public:
    virtual ~IResourceContainer() = default;

    /// A declaration: a list (or map) of holders, classes of embedded packages, loadable resources, containers and
    /// further declarations, in the order in which they are to be searched.
    [[nodiscard]] virtual Value resources() const = 0;
};

class IThemeResourceContainer : public IResourceContainer {
public:
    /// The theme that the resources belong to, or several joined by "|". None and "" both mean no theme.
    [[nodiscard]] virtual std::optional<std::string> theme() const = 0;
};

}  // namespace tw
