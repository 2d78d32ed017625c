#include "services/xml/XMLEmbed.h"

#include "runtime/object/Convert.h"
#include "runtime/object/EmbeddedFiles.h"
#include "services/xml/EmbeddedText.h"

namespace tw {

XMLEmbed::XMLEmbed(const ClassRef& type) {
    if (const auto block = type->create().as<ByteBlock>()) {
        _document = parseXml(unescapeEmbeddedText(block->toString()));
    } else {
        _document = fromValue<Xml>(type->readStatic("data"));
    }
}

XmlList XMLEmbed::toXMLList() const {
    return _document ? XmlList{_document} : XmlList();
}

std::string XMLEmbed::toString() const {
    return markupOf(toXMLList());
}

}  // namespace tw
