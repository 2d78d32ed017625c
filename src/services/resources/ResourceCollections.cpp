/*
 * Looks names up in objects, asset packages, the program's classes and lists of such sources. None
 * means "not here" and sends the search on to the next source. With a theme set, the order is the
 * theme's list, the top list, then the program's classes.
 */
#include "services/resources/ResourceCollections.h"

#include <algorithm>

#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Error.h"
#include "runtime/packages/ClassDomain.h"

namespace tw {

Value SimpleResourceCollection::getResource(std::string_view name) {
    Value entry;
    // A source that throws while being read counts as having no entry, so a search through several
    // collections goes on.
    attempt([&] {
        if (_source.hasMember(name)) entry = _source.readMember(name);
    });
    return entry;
}

Value ApplicationDomainResourceCollection::getResource(std::string_view name) {
    return _domain ? _domain->findClass(name) : nullptr;
}

Value ClassResourceCollection::getResource(std::string_view name) {
    return classRegistry().findClass(name);
}

Value MultipleResourceCollection::getResource(std::string_view name) {
    for (const auto& collection : _collections) {
        if (Value entry = collection->getResource(name); !entry.isNone()) return entry;
    }
    return {};
}

void MultipleResourceCollection::remove(const Ref<IResourceCollection>& collection) {
    const auto found = std::ranges::find(_collections, collection);
    if (found != _collections.end()) _collections.erase(found);
}

Value TopLevelResourceCollection::getResource(std::string_view name) {
    Value entry = MultipleResourceCollection::getResource(name);
    return entry.isNone() ? _classes.getResource(name) : entry;
}

Value ThemeResourceCollection::getResource(std::string_view name) {
    // Without a theme `current()` is the top list itself, which the next line searches anyway.
    Value entry = _theme ? current().getResource(name) : Value();
    return entry.isNone() ? _top.getResource(name) : entry;
}

}  // namespace tw
