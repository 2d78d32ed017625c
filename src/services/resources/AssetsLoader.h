#pragma once

#include "services/resources/LoadableResources.h"

namespace tw {

/// Loads a batch of resources together and sends one `Event::COMPLETE` when all have completed, possibly before `load`
/// returns. While it loads, `add`, `load` and `clear` throw.
class IAssetsLoader : public EventDispatcher {
public:
    virtual void add(Ref<loading::IResource> resource) = 0;
    virtual void load() = 0;
    virtual void clear() = 0;

    /// The data of each resource, in the order in which they were added.
    [[nodiscard]] virtual Values assets() const = 0;
    [[nodiscard]] virtual bool loading() const = 0;
    [[nodiscard]] virtual int loaded() const = 0;
    [[nodiscard]] virtual int total() const = 0;
};

class AssetsLoader : public IAssetsLoader {
public:
    void add(Ref<tw::loading::IResource> resource) override;
    void load() override;
    void clear() override;

    Values assets() const override;
    bool loading() const override { return _loading; }
    int loaded() const override { return _loaded; }
    int total() const override { return static_cast<int>(_jobs.size()); }

private:
    void requireIdle() const;
    void onJobComplete(Event& event);
    void completeIfAllLoaded();

    std::vector<Ref<tw::loading::IResource>> _jobs;
    int _loaded = 0;
    bool _loading = false;
};

}  // namespace tw
