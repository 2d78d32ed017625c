#pragma once

#include "runtime/xml/Xml.h"
#include "services/xml/URI.h"

namespace tw {

/// The attributes that XML references are written with.
struct ReferenceSyntax {
    static constexpr std::string_view ID = "id";
    static constexpr std::string_view REFID = "refid";
    static constexpr std::string_view REFBASE = "refbase";
};

/// Resolves URIs against the `refbase` attributes of an element and of its ancestors.
class ReferenceBase : private ReferenceSyntax {
public:
    explicit ReferenceBase(Xml element) : _element(std::move(element)) {}

    /// Merges the URI onto each base, from the element upward, until it is absolute or the top is reached.
    [[nodiscard]] URI getURI(URI uri = {}) const;
    void setURI(const URI& uri);
    /// Writes the element's effective base onto the element itself.
    void copyURI();
    /// A deep copy that resolves references as the node does in its place.
    [[nodiscard]] Xml copyWithURI() const;

private:
    Xml _element;
};

}  // namespace tw
