/*
 * Builds text formats and filters from XML attributes. The reader for a list hands each node to
 * the reader for one filter, which creates the object by its class name and then picks a parser by
 * the object's actual type.
 */
#include "services/configs/TextConfigReaders.h"

#include "runtime/display/Filters.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/text/TextFormat.h"
#include "services/xml/XMLAccessor.h"
#include "services/xml/XMLUtils.h"

namespace tw {

void DefaultFilterParser::parse(const XmlList& nodes, Filter& filter) const {
    XMLUtils::applyPropertiesToObject(XMLAccessor(nodes).list("@*"), share(filter));
}

void ColorMatrixFilterParser::parse(const XmlList& nodes, Filter& filter) const {
    const std::string text = XMLAccessor(nodes).string("@matrix");
    if (text.empty()) return;
    std::vector<double> matrix;
    // The order of the numbers is kept: "1|0|0.5" gives 1, 0, 0.5.
    for (const auto& number : split(text, "|")) matrix.push_back(parseNumber(number));
    // The cast throws for any other kind of filter, so the caller has to check the kind first.
    dynamic_cast<ColorMatrixFilter&>(filter).setMatrix(std::move(matrix));
}

Value XMLAttributeTextFormat::getValue(const XmlList& nodes) const {
    Value format = make<TextFormat>();
    XMLUtils::applyPropertiesToObject(XMLAccessor(nodes).list("@*"), format);
    return format;
}

Value XMLAttributeBitmapFilter::getValue(const XmlList& nodes) const {
    const std::string className = XMLAccessor(nodes).string("@class");
    const auto filter = classRegistry().getClass(className)->create().as<Filter>();
    // An object of another class comes out of the cast as null, and the parsers below need a real
    // filter.
    if (!filter) throw Error("Incorrect filter class " + className);

    if (as<ColorMatrixFilter>(filter)) {
        ColorMatrixFilterParser().parse(nodes, *filter);
    } else {
        DefaultFilterParser().parse(nodes, *filter);
    }
    return filter;
}

Value XMLAttributeBitmapFilters::getValue(const XmlList& nodes) const {
    Values filters;
    // Each node goes in a list of its own, so that its attributes do not mix with those of its
    // neighbours.
    for (const Xml& node : nodes) filters.push_back(XMLAttributeBitmapFilter().getValue({node}));
    return Value::newList(std::move(filters));
}

}  // namespace tw
