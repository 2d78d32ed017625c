#pragma once

#include "services/resources/IResourceManager.h"

namespace tw {

class ExternalLoader;
class IAssetsLoader;
class IThemeResourceLibrary;
class ProgressEvent;
class ResourceProcessor;

/// Turns a declaration of resources into a library: first it loads the remote packages that the list names by id, then
/// everything else. An edition overrides `resources` and `getAdditionClasses`.
///
/// The loop keeps it alive while it loads.
class AbstractResourceManager : public IResourceManager, public IThemeResourceContainer {
public:
    void loadResources() final;
    Ref<IResourceLibrary> getResourceLibrary() const final;
    Value getAdditionClasses() const override { return {}; }

    Value resources() const override { return {}; }
    /// The theme that is current once the library is built.
    std::optional<std::string> theme() const override { return std::nullopt; }
    /// The address of the folder of the remote packages.
    [[nodiscard]] virtual std::string url() const { return {}; }

private:
    void onExternalProgress(ProgressEvent& event);
    void onExternalComplete();
    void onAssetsComplete();
    [[nodiscard]] Value resourcesWithRemoteData() const;

    Ref<ExternalLoader> _externalLoader;
    Ref<IAssetsLoader> _loader;
    Ref<ResourceProcessor> _processor;
    Ref<IThemeResourceLibrary> _library;
};

}  // namespace tw
