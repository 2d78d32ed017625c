/*
 * Builds a themed library from the declared resources in two asynchronous stages. loadResources
 * hands the list to an ExternalLoader; its completion puts the fetched data in place of the remote
 * ids and passes the result through a ResourceProcessor to an AssetsLoader. That loader's
 * completion fills the library theme by theme and sends COMPLETE, and until then
 * getResourceLibrary returns null.
 */
#include "services/resources/AbstractResourceManager.h"

#include "runtime/object/Error.h"
#include "runtime/packages/LoadEvents.h"
#include "runtime/packages/Package.h"
#include "runtime/time/Loop.h"
#include "services/resources/AssetsLoader.h"
#include "services/resources/ExternalLoader.h"
#include "services/resources/ResourceLibrary.h"
#include "services/resources/ResourceProcessor.h"

namespace tw {
namespace {

// A container that did not match as a package is refused by name; other data is wrapped as it is.
Ref<IResourceCollection> collectionOf(const Value& data) {
    if (const auto package = data.as<Package>()) {
        return std::make_shared<ApplicationDomainResourceCollection>(package->domain());
    }
    if (data.as<Container>()) throw Error("Can not process pak resource " + data.toString());
    return std::make_shared<SimpleResourceCollection>(data);
}

}  // namespace

void AbstractResourceManager::loadResources() {
    // Paired with the release in onAssetsComplete, so the manager outlives its callers while
    // events are still due.
    loop().retain(*this);
    _externalLoader = make<ExternalLoader>();
    _externalLoader->addEventListener(ProgressEvent::PROGRESS, {this, &AbstractResourceManager::onExternalProgress});
    _externalLoader->addEventListener(Event::COMPLETE, {this, &AbstractResourceManager::onExternalComplete});
    _externalLoader->setUrl(url());
    const Value declaration = resources();
    _externalLoader->load(declaration.list() ? *declaration.list() : Values());
}

Ref<IResourceLibrary> AbstractResourceManager::getResourceLibrary() const {
    return _library;
}

void AbstractResourceManager::onExternalProgress(ProgressEvent& event) {
    dispatchEvent(ProgressEvent(event.bytesLoaded(), event.bytesTotal()));
}

void AbstractResourceManager::onExternalComplete() {
    _processor = std::make_shared<ResourceProcessor>();
    _processor->add(resourcesWithRemoteData());

    _loader = make<AssetsLoader>();
    _loader->addEventListener(Event::COMPLETE, {this, &AbstractResourceManager::onAssetsComplete});
    for (const auto& resource : _processor->getAllResources()) _loader->add(resource);
    _loader->load();
}

Value AbstractResourceManager::resourcesWithRemoteData() const {
    Value declaration = resources();
    if (!declaration.list()) return declaration;

    Values entries = *declaration.list();
    const auto& jobs = _externalLoader->resources();
    auto job = jobs.begin();
    // Jobs are matched to entries by position, because ExternalLoader made them in list order with
    // the same isRemoteId test. In a list of local, remote, local, remote, job 0 fills the second
    // entry and job 1 the fourth. An override of resources must therefore declare the same remote
    // ids in the same order on both calls.
    for (Value& entry : entries) {
        if (job != jobs.end() && ExternalLoader::isRemoteId(entry)) entry = (*job++)->data();
    }
    return Value::newList(std::move(entries));
}

void AbstractResourceManager::onAssetsComplete() {
    loop().release(*this);
    _library = make<ThemeResourceLibrary>();
    for (const auto& name : _processor->themes()) {
        _library->setTheme(name);
        for (const auto& resource : _processor->getThemeResources(name)) {
            _library->addResourceCollection(collectionOf(resource->data()));
        }
    }
    // Comes after the filling, which leaves the last filled theme current.
    _library->setTheme(theme());
    dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace tw
