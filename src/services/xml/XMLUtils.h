#pragma once

#include "runtime/object/Value.h"

namespace tw {

/// Applies XML attributes to the properties of an object or to the entries of a map.
class XMLUtils {
public:
    /// Assigns as texts the attributes whose names the target has. An assignment's error passes on.
    static void applyAttributesToPropertiesObject(const Xml& element, const Value& target);
    /// The same, but "true" and "false" arrive as booleans.
    static void applyAttributesToPropertiesObjectSmart(const Xml& element, const Value& target);
    /// Assigns each node to the property of its name, as a boolean or a number if the property holds one now. A node
    /// that the target refuses is passed over.
    static void applyPropertiesToObject(const XmlList& nodes, const Value& target);

    /// The element's attributes by name.
    [[nodiscard]] static NamedValues xmlToObject(const Xml& element);
    [[nodiscard]] static std::vector<NamedValues> xmlListToArray(const XmlList& elements);
};

}  // namespace tw
