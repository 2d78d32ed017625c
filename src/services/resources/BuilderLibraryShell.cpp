/*
 * Resolves a name through its own alias table first, then through the next library or, if none is
 * set, the class registry. setClasses rebuilds the table as a whole, and a later record with the
 * same id replaces an earlier one.
 */
#include "services/resources/BuilderLibraryShell.h"

#include <utility>

#include "runtime/object/ClassRegistry.h"
#include "runtime/xml/Xml.h"

namespace tw {

Value classId(std::string_view id, Value cls) {
    return Value::newMap({{"id", id}, {"cls", std::move(cls)}});
}

void BuilderLibraryShell::setClasses(const Value& source) {
    _aliases.clear();
    _classes = source;
    if (const XmlList* elements = source.xmlList()) {
        for (const Xml& element : *elements) _aliases[element->attribute("alias")] = element->attribute("name");
    } else if (const Values* records = source.list()) {
        for (const Value& record : *records) _aliases[record.readMember("id").toString()] = record.readMember("cls");
    }
}

Value BuilderLibraryShell::getDefinition(std::string_view name) const {
    const auto found = _aliases.find(name);
    Value alias = found == _aliases.end() ? Value() : found->second;
    if (alias.asClass()) return alias;

    // An alias that is text redirects the search to that qualified name; a missing or empty one
    // leaves the name as asked.
    std::string qualifiedName = alias.isText() ? alias.toString() : "";
    if (qualifiedName.empty()) qualifiedName = name;
    return _library ? _library->getDefinition(qualifiedName) : classRegistry().findDefinition(qualifiedName);
}

void BuilderLibraryShell::destructor() {
    setClasses({});
    // The member is emptied before the call, so a second teardown finds nothing to pass on.
    if (const auto next = std::exchange(_library, nullptr)) next->destructor();
}

}  // namespace tw
