#pragma once

#include "services/xml/XMLReaders.h"

namespace tw {

/// Gives a new `TextFormat` with the attributes of all the nodes; a later one wins.
class XMLAttributeTextFormat final : public IXMLAttribute {
public:
    Value getValue(const XmlList& nodes) const override;
};

/// Gives a new `Filter` of the class that the attribute "class" names ("runtime.display::GlowFilter"), with the other
/// attributes as its properties. A colour matrix reads only "matrix", numbers separated by "|".
class XMLAttributeBitmapFilter final : public IXMLAttribute {
public:
    Value getValue(const XmlList& nodes) const override;
};

/// Gives a list of one filter for each node.
class XMLAttributeBitmapFilters final : public IXMLAttribute {
public:
    Value getValue(const XmlList& nodes) const override;
};

}  // namespace tw
