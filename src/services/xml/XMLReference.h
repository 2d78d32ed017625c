#pragma once

#include <optional>

#include "runtime/xml/Xml.h"

namespace tw {

/// Expands the references of a document into a copy of it.
///
/// An element with `refid="uri#xpath"` is replaced by what that selects, after its children "replace", "append",
/// "modify" and "remove" have been applied to the selection. Without a URI it selects in its own document; a relative
/// one resolves against the `refbase` attributes above it. The result carries neither attribute.
class XMLReference {
public:
    /// Expands what `path` selects or, without one, the whole document. Throws for a cycle and for a reference that can
    /// not be followed.
    explicit XMLReference(std::optional<std::string> path, Xml document = nullptr);

    /// The first node of the result; null when it is empty.
    [[nodiscard]] Xml toXML() const { return firstOf(_result); }
    [[nodiscard]] const XmlList& toXMLList() const { return _result; }
    [[nodiscard]] std::string toString() const { return markupOf(_result); }

private:
    XmlList _result;
};

}  // namespace tw
