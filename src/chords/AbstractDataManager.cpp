/*
 * Gives views their common access to one shared XML element. The path readers pass the current
 * element to XPath at each call and keep no results, so they follow a setData at once.
 */
#include "chords/AbstractDataManager.h"

#include "runtime/object/ClassBuilder.h"
#include "services/xpath/XPath.h"

namespace tw::chords {

void AbstractDataManager::describe(ClassBuilder<AbstractDataManager>& type) {
    type.extends<EventDispatcher>();
    type.property("name", &AbstractDataManager::name, &AbstractDataManager::setName);
    type.property("data", &AbstractDataManager::data, &AbstractDataManager::setData);
    type.property("responseName", &AbstractDataManager::responseName, &AbstractDataManager::setResponseName);
}

void AbstractDataManager::setData(Xml element) {
    _data = std::move(element);
    // Sent after the element is in place, so that listeners who read the object see the new data.
    dispatchEvent(Event(Event::ADDED));
}

std::vector<bool> AbstractDataManager::getBooleanArray(const Values& list) {
    std::vector<bool> flags;
    for (const Value& entry : list) {
        // A skipped entry leaves no gap: the text "1", a number and the text "0" give two flags,
        // true and false.
        if (entry.isText()) flags.push_back(entry.toString() == "1");
    }
    return flags;
}

bool AbstractDataManager::isExists(std::string_view path) const {
    return !XPath::list(_data, path).empty();
}

std::string AbstractDataManager::getStr(std::string_view path, std::string_view fallback) const {
    return XPath::str(_data, path, fallback);
}

double AbstractDataManager::getNum(std::string_view path, double fallback) const {
    return XPath::num(_data, path, fallback);
}

std::vector<std::string> AbstractDataManager::readTexts(const Xml& element, std::string_view path, int level) {
    return fromValue<std::vector<std::string>>(XPath::array(element, path, {level}));
}

}  // namespace tw::chords
