/*
 * Fetches remote packages in two rounds over the same jobs. ExternalLoader makes a job for each
 * remote id and starts a size probe on it; when the last CONNECT is in, it adds up the sizes and
 * starts the real loads. Job progress is summed and passed on, and the last job COMPLETE ends the
 * batch. Failures answer with the same events as successes, so one bad package can not stall
 * either round.
 */
#include "services/resources/ExternalLoader.h"

#include "runtime/display/DisplayObject.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/packages/Loader.h"
#include "services/logging/TWLog.h"

namespace tw {
namespace {

// The revision is read from the id as declared, so a marker that stands after the "?" belongs to it; only the base
// loses its marker.
std::string packageAddress(std::string_view id, std::string_view path, std::string_view marker) {
    const auto pieces = split(id, "?");
    const std::string revision = pieces.size() > 1 ? pieces[1] : "";
    const auto base = split(replaceFirst(id, marker, ""), "?").front();
    std::string address = replaceFirst(base, ".", "_") + ".pak";
    if (!path.empty()) address = std::string(path) + "/" + address;
    if (!revision.empty()) address += "?" + revision;
    return address;
}

Ref<IExternalResource> newJob(const std::string& id, const std::string& path) {
    // The one marker ends in the other, so the longer is tested for.
    if (contains(id, UploadedResource::MARKER)) return make<UploadedResource>(id, path);
    return make<ToLoadResource>(id, path);
}

}  // namespace

UploadedResource::UploadedResource(std::string id, std::string_view path, std::string_view marker)
    : _id(std::move(id)), _url(packageAddress(_id, path, marker)), _loader(make<ContentLoader>()) {}

void UploadedResource::construct() {
    IExternalResource::construct();
    TWLog::info(_url, share(*this));
}

void UploadedResource::loadSize() {
    listenToLoad(false);
    listenToProbe(true);
    _loader->load(*make<Request>(_url));
}

// The first progress event already tells the full size, so the probe ends there and the rest is
// not fetched.
void UploadedResource::onProbeProgress(ProgressEvent& event) {
    endProbe(event.bytesTotal());
}

void UploadedResource::onProbeError(LoadErrorEvent& event) {
    TWLog::error(event.message(), share(*this));
    endProbe(0);
}

void UploadedResource::endProbe(double size) {
    // Stored before CONNECT, because the handler of the last one reads the sizes of the whole
    // batch.
    _totalSize = size;
    // Must come before CONNECT: the last answer makes ExternalLoader call load on this same loader
    // from within the dispatch, and a later cancel would stop that real load.
    _loader->cancel();
    dispatchEvent(Event(Event::CONNECT));
}

void UploadedResource::listenToProbe(bool on) {
    _loader->switchEventListener(ProgressEvent::PROGRESS, {this, &UploadedResource::onProbeProgress}, on);
    _loader->switchEventListener(LoadErrorEvent::LOAD_ERROR, {this, &UploadedResource::onProbeError}, on);
}

void UploadedResource::load() {
    listenToProbe(false);
    listenToLoad(true);
    _loader->load(*make<Request>(_url));
}

void UploadedResource::onLoadProgress(ProgressEvent& event) {
    _loadedSize = event.bytesLoaded();
    dispatchEvent(ProgressEvent(event.bytesLoaded(), event.bytesTotal()));
}

void UploadedResource::onLoadError(LoadErrorEvent& event) {
    TWLog::error(event.message(), share(*this));
    // A failed load still ends in COMPLETE, since ExternalLoader counts completions and would
    // otherwise wait forever.
    endLoad();
}

void UploadedResource::onLoadComplete() {
    TWLog::info("Loading " + _id + " completed! - bytesLoaded=" + formatNumber(_loader->bytesTotal()), share(*this));
    endLoad();
}

void UploadedResource::listenToLoad(bool on) {
    _loader->switchEventListener(ProgressEvent::PROGRESS, {this, &UploadedResource::onLoadProgress}, on);
    _loader->switchEventListener(LoadErrorEvent::LOAD_ERROR, {this, &UploadedResource::onLoadError}, on);
    _loader->switchEventListener(Event::COMPLETE, {this, &UploadedResource::onLoadComplete}, on);
}

void UploadedResource::endLoad() {
    // Data and flag are set before the event, so listeners can read them at once.
    _data = _loader->content();
    _completed = true;
    dispatchEvent(Event(Event::COMPLETE));
}

bool ExternalLoader::isRemoteId(const Value& entry) {
    return entry.isText() && contains(entry.toString(), ToLoadResource::MARKER);
}

void ExternalLoader::load(const Values& list) {
    // Comes before the list is cleared, while the old jobs can still be reached; a late answer
    // from them would otherwise count towards the new batch.
    stopListening();
    _jobs.clear();
    _loaded = 0;
    _loading = false;
    _totalSize = _loadedSize = 0;
    for (const Value& entry : list) {
        // List order is kept and a repeated id gets a job of its own, which lets a caller match
        // jobs to entries by position.
        if (isRemoteId(entry)) _jobs.push_back(newJob(entry.toString(), _url));
    }
    if (_jobs.empty()) return complete();

    for (const auto& job : _jobs) {
        job->addEventListener(Event::CONNECT, {this, &ExternalLoader::onJobConnect});
        job->addEventListener(ProgressEvent::PROGRESS, {this, &ExternalLoader::onJobProgress});
        job->addEventListener(Event::COMPLETE, {this, &ExternalLoader::onJobComplete});
        job->loadSize();
    }
}

void ExternalLoader::onJobConnect() {
    // Of three jobs, the first two answers return here and the third starts the loads. The counter
    // then starts again from 0 for the completions.
    if (++_loaded < total()) return;
    _loading = true;
    _loaded = 0;
    for (const auto& job : _jobs) {
        // A package whose probe failed adds 0 here but is loaded all the same.
        _totalSize += job->totalSize();
        job->load();
    }
}

void ExternalLoader::onJobProgress() {
    // Summed afresh, because each job reports its own running total: jobs at 300 and 200 bytes
    // give 500, and adding every report would count bytes twice.
    _loadedSize = 0;
    for (const auto& job : _jobs) _loadedSize += job->loadedSize();
    dispatchEvent(ProgressEvent(_loadedSize, _totalSize));
}

void ExternalLoader::onJobComplete() {
    if (++_loaded == total()) complete();
}

void ExternalLoader::stopListening() {
    for (const auto& job : _jobs) {
        job->removeEventListener(Event::CONNECT, {this, &ExternalLoader::onJobConnect});
        job->removeEventListener(ProgressEvent::PROGRESS, {this, &ExternalLoader::onJobProgress});
        job->removeEventListener(Event::COMPLETE, {this, &ExternalLoader::onJobComplete});
    }
}

void ExternalLoader::complete() {
    // Listening and the loading flag end before the event, so a listener may start another load
    // from its handler.
    stopListening();
    _loading = false;
    dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace tw
