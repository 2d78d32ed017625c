#pragma once

#include "services/resources/LoadableResources.h"

namespace tw {

class LoadErrorEvent;
class ProgressEvent;

/// A remote package whose size can be asked for before it is loaded.
class IExternalResource : public loading::IResource {
public:
    /// Starts the probe; `Event::CONNECT` follows.
    virtual void loadSize() = 0;
    [[nodiscard]] virtual const std::string& id() const = 0;
    /// In bytes; 0 until the probe has told it.
    [[nodiscard]] virtual double totalSize() const = 0;
    [[nodiscard]] virtual double loadedSize() const = 0;
};

/// The package of an id such as "upload://skins.main?12", which lies at `path` + "/skins_main.pak?12". One that can not
/// be probed or loaded is logged as an error, and answers all the same, without data.
class UploadedResource : public IExternalResource {
public:
    static constexpr std::string_view MARKER = "upload://";

    explicit UploadedResource(std::string id, std::string_view path = {})
        : UploadedResource(std::move(id), path, MARKER) {}

    void loadSize() override;
    void load() override;
    void clear() override { _completed = false; }

    Value data() const override { return _data; }
    bool completed() const override { return _completed; }
    const std::string& id() const override { return _id; }
    double totalSize() const override { return _totalSize; }
    double loadedSize() const override { return _loadedSize; }
    [[nodiscard]] const std::string& url() const { return _url; }

protected:
    UploadedResource(std::string id, std::string_view path, std::string_view marker);
    void construct() override;

private:
    // The probe and the load share the one loader: each stops the other's listening before it listens itself.
    void onProbeProgress(ProgressEvent& event);
    void onProbeError(LoadErrorEvent& event);
    void endProbe(double size);
    void listenToProbe(bool on);
    void onLoadProgress(ProgressEvent& event);
    void onLoadError(LoadErrorEvent& event);
    void onLoadComplete();
    void endLoad();
    void listenToLoad(bool on);

    std::string _id;
    std::string _url;
    Ref<ContentLoader> _loader;
    Value _data;
    bool _completed = false;
    double _totalSize = 0;
    double _loadedSize = 0;
};

/// A "load://" package: it is fetched like an uploaded one, but yields no data.
class ToLoadResource : public UploadedResource {
public:
    static constexpr std::string_view MARKER = "load://";

    explicit ToLoadResource(std::string id, std::string_view path = {})
        : UploadedResource(std::move(id), path, MARKER) {}

    Value data() const override { return {}; }
};

/// Asks each remote package of a list for its size and then loads them all, with `ProgressEvent`s that sum over them
/// and one `Event::COMPLETE`.
class ExternalLoader : public EventDispatcher {
public:
    /// Whether an entry of a list is the id of a remote package.
    [[nodiscard]] static bool isRemoteId(const Value& entry);

    /// Passes over all other entries. Without a remote id it completes before it returns.
    void load(const Values& list);

    /// The path before the address of every package of a later `load`.
    [[nodiscard]] const std::string& url() const { return _url; }
    void setUrl(std::string url) { _url = std::move(url); }

    [[nodiscard]] const std::vector<Ref<IExternalResource>>& resources() const { return _jobs; }
    /// False during the probe.
    [[nodiscard]] bool loading() const { return _loading; }
    /// The size answers during the probe, and the completions from then on.
    [[nodiscard]] int loaded() const { return _loaded; }
    [[nodiscard]] int total() const { return static_cast<int>(_jobs.size()); }
    [[nodiscard]] double totalSize() const { return _totalSize; }
    [[nodiscard]] double loadedSize() const { return _loadedSize; }

private:
    void onJobConnect();
    void onJobProgress();
    void onJobComplete();
    void stopListening();
    void complete();

    std::vector<Ref<IExternalResource>> _jobs;
    std::string _url;
    int _loaded = 0;
    bool _loading = false;
    double _totalSize = 0;
    double _loadedSize = 0;
};

}  // namespace tw
