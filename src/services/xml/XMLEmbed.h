#pragma once

#include "runtime/object/Object.h"
#include "runtime/xml/Xml.h"

namespace tw {

/// The XML document that an embedded class holds.
class XMLEmbed {
public:
    /// Parses the unescaped bytes of a new instance or, if that is no byte block, takes the static member "data".
    explicit XMLEmbed(const ClassRef& type);

    [[nodiscard]] const Xml& toXML() const { return _document; }
    [[nodiscard]] XmlList toXMLList() const;
    [[nodiscard]] std::string toString() const;

private:
    Xml _document;
};

}  // namespace tw
