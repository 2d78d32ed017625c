#include "services/configs/TextConfigReaders.h"

#include "runtime/display/Filters.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/text/TextFormat.h"
#include "services/xml/XMLAccessor.h"
#include "services/xml/XMLUtils.h"

namespace tw {
namespace {

void readMatrix(const std::string& text, ColorMatrixFilter& filter) {
    if (text.empty()) return;
    std::vector<double> matrix;
    for (const auto& number : split(text, "|")) matrix.push_back(parseNumber(number));
    filter.setMatrix(std::move(matrix));
}

}  // namespace

Value XMLAttributeTextFormat::getValue(const XmlList& nodes) const {
    Value format = make<TextFormat>();
    XMLUtils::applyPropertiesToObject(XMLAccessor(nodes).list("@*"), format);
    return format;
}

Value XMLAttributeBitmapFilter::getValue(const XmlList& nodes) const {
    const XMLAccessor source(nodes);
    const std::string className = source.string("@class");
    Value filter = classRegistry().getClass(className)->create();
    if (!filter.as<Filter>()) throw Error("Incorrect filter class " + className);

    if (const auto colorMatrix = filter.as<ColorMatrixFilter>()) {
        readMatrix(source.string("@matrix"), *colorMatrix);
    } else {
        XMLUtils::applyPropertiesToObject(source.list("@*"), filter);
    }
    return filter;
}

Value XMLAttributeBitmapFilters::getValue(const XmlList& nodes) const {
    Values filters;
    for (const Xml& node : nodes) filters.push_back(XMLAttributeBitmapFilter().getValue({node}));
    return Value::newList(std::move(filters));
}

}  // namespace tw
