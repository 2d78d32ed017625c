#pragma once

#include "runtime/events/EventDispatcher.h"
#include "services/xml/XMLAccessor.h"

namespace tw::app {

/// The edition's documents with their references expanded, a fresh copy at every call.
class AppXMLResource {
public:
    [[nodiscard]] static Xml getConfig();
    [[nodiscard]] static Xml getTreeLayout();
};

/// The edition's configuration, read by slash paths from its root. A path that selects nothing gives the default.
class AppConfig : public EventDispatcher {
public:
    /// Reads the document on first use.
    [[nodiscard]] static AppConfig& instance();

    [[nodiscard]] Xml getXML(const Path& path) const { return _accessor.node(path); }
    [[nodiscard]] XmlList getList(const Path& path) const { return _accessor.list(path); }
    [[nodiscard]] bool hasConfig(const Path& path) const { return !getConfig(path).empty(); }
    [[nodiscard]] std::string getConfig(const Path& path, std::string_view absent = {}) const {
        return _accessor.string(path, absent);
    }
    [[nodiscard]] double getNumber(const Path& path, double absent = 0) const { return _accessor.number(path, absent); }
    [[nodiscard]] int getInteger(const Path& path, int absent = 0) const { return _accessor.integer(path, absent); }
    [[nodiscard]] bool isConfig(const Path& path, bool absent = false) const { return _accessor.boolean(path, absent); }

    /// The values of the child elements, with one more list around them for each further level.
    [[nodiscard]] Value getArray(const Path& path, ValueKind kind = ValueKind::Text, unsigned depth = 1) const {
        return _accessor.arrayList(path, kind, depth);
    }
    /// The text split at the delimiter; each further level first descends into the child elements.
    [[nodiscard]] Value getArrayFromString(const Path& path, ValueKind kind = ValueKind::Text, int depth = 1,
                                           std::string_view delimiter = ",") const;

private:
    XMLAccessor _accessor{{AppXMLResource::getConfig()}};
};

}  // namespace tw::app
