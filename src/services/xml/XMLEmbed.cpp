/*
 * Fetches the document of an embedded class once, at construction, preferring its text over a
 * ready tree; a null document later reads as an empty list.
 */
#include "services/xml/XMLEmbed.h"

#include "runtime/object/Class.h"
#include "runtime/object/Convert.h"
#include "services/xml/EmbeddedText.h"

namespace tw {

XMLEmbed::XMLEmbed(const ClassRef& type) {
    const auto text = embeddedTextOf(*type);
    _document = text ? parseXml(*text) : fromValue<Xml>(type->readStatic("data"));
}

XmlList XMLEmbed::toXMLList() const {
    return _document ? XmlList{_document} : XmlList();
}

std::string XMLEmbed::toString() const {
    return markupOf(toXMLList());
}

}  // namespace tw
