#pragma once

#include "services/xml/XMLReaders.h"

namespace tw {

class Filter;

/// Sets a filter up from the attributes of "filter" elements.
class IFilterParser {
public:
    virtual ~IFilterParser() = default;

    virtual void parse(const XmlList& nodes, Filter& filter) const = 0;
};

/// Each attribute goes to the property of its name, if the filter has one.
class DefaultFilterParser final : public IFilterParser {
public:
    void parse(const XmlList& nodes, Filter& filter) const override;
};

/// Reads only "matrix", numbers separated by "|". Without any, the filter keeps its own.
class ColorMatrixFilterParser final : public IFilterParser {
public:
    void parse(const XmlList& nodes, Filter& filter) const override;
};

/// Gives a new `TextFormat` with the attributes of all the nodes; a later one wins.
class XMLAttributeTextFormat final : public IXMLAttribute {
public:
    Value getValue(const XmlList& nodes) const override;
};

/// Gives a new `Filter` of the class that the attribute "class" names ("runtime.display::GlowFilter"), set up by the
/// parser for its kind.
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
