/*
 * Takes named documents from the class library, expands their references, and gives the program
 * one shared configuration that is read when it is created.
 */
#include "app/shell/AppConfig.h"

#include "runtime/Runtime.h"
#include "services/resources/ClassLibrary.h"
#include "services/xml/XMLReference.h"

namespace tw::app {
namespace {

Xml expanded(std::string_view document) {
    return XMLReference(std::nullopt, ClassLibrary::getXML(document)).toXML();
}

}  // namespace

Xml AppXMLResource::getConfig() {
    return expanded("config");
}

Xml AppXMLResource::getTreeLayout() {
    return expanded("treelayout");
}

AppConfig& AppConfig::instance() {
    return programState<AppConfig>();
}

Value AppConfig::getArrayFromString(const Path& path, ValueKind kind, int depth, std::string_view delimiter) const {
    if (depth < 1) return {};
    XMLReader reader = std::make_shared<XMLStringArray>(std::make_shared<XMLPrimitive>(kind), std::string(delimiter));
    // Depth 1 only splits the text. Depth 3 wraps the splitter in two list readers, which gives a
    // list of lists of split texts.
    for (int level = 1; level < depth; ++level) reader = std::make_shared<XMLListArray>(reader);
    return _accessor.arrayWithAccessor(path, *reader);
}

}  // namespace tw::app
