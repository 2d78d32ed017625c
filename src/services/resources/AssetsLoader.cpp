/*
 * Starts the added jobs side by side and counts their completions until the count reaches the
 * total. The busy flag set by load guards the job list until then, and an empty batch completes at
 * once.
 */
#include "services/resources/AssetsLoader.h"

#include "runtime/object/Error.h"

namespace tw {

void AssetsLoader::add(Ref<tw::loading::IResource> resource) {
    requireIdle();
    _jobs.push_back(std::move(resource));
}

void AssetsLoader::load() {
    requireIdle();
    _loaded = 0;
    _loading = true;
    if (_jobs.empty()) return completeIfAllLoaded();

    // A copy, because a listener to the completion may change the list.
    for (const auto& job : std::vector(_jobs)) {
        job->addEventListener(Event::COMPLETE, {this, &AssetsLoader::onJobComplete});
        job->load();
    }
}

void AssetsLoader::clear() {
    requireIdle();
    _jobs.clear();
}

Values AssetsLoader::assets() const {
    Values data;
    for (const auto& job : _jobs) data.push_back(job->data());
    return data;
}

void AssetsLoader::requireIdle() const {
    if (_loading) throw Error("AssetsLoader is in progress");
}

void AssetsLoader::onJobComplete(Event& event) {
    // Detached so that a job kept for a second load is not counted twice in it.
    event.currentTarget()->removeEventListener(Event::COMPLETE, {this, &AssetsLoader::onJobComplete});
    ++_loaded;
    completeIfAllLoaded();
}

void AssetsLoader::completeIfAllLoaded() {
    if (_loaded < total()) return;
    // Cleared before the event, so a listener may already add, clear or load again.
    _loading = false;
    dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace tw
