/*
 * Presents a tone's element as a list of types, which is rebuilt whenever the element is replaced.
 * Names are read from the element on each call.
 */
#include "chords/Tone.h"

#include "services/xpath/XPath.h"

namespace tw::chords {

Tone::Tone(Xml element, int index) : AbstractDataManager(std::move(element)), _index(index) {
    readTypes();
}

void Tone::setData(Xml element) {
    AbstractDataManager::setData(std::move(element));
    readTypes();
}

void Tone::readTypes() {
    _types = viewsOver<Type>(XPath::list(_data, "Type"));
}

void Tone::createTypes(const std::vector<std::string>& names) {
    XmlList elements;
    // These elements are not attached to the tone's own, so the next `setData` replaces them with
    // the types of its document.
    for (const auto& name : names) elements.emplace_back(XmlNode::newElement("Type"))->setAttribute("name", name);
    _types = viewsOver<Type>(elements);
}

std::string Tone::toneName() const {
    return getStr("@name");
}

std::string Tone::realName() const {
    return getStr("Name");
}

std::string Tone::bass() const {
    return getStr("@bass");
}

}  // namespace tw::chords
