/*
 * Works out property values that follow a changing number: a rule reads its driver, computes a
 * value and writes it to its target. The target's value is captured at construction and `update`
 * starts from that capture, so repeated updates don't pile up. One kind of rule multiplies and
 * clamps, the other looks the driver up in steps parsed from text. After `destructor` the objects
 * are let go, and an update changes nothing.
 */
#include "components/styles/PropertyChangers.h"

#include "components/styles/TWTextFieldProperties.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

bool isFlag(std::string_view property) {
    return property == "bold" || property == "italic" || property == "embedFonts" || property == "underline";
}

// A step without a lower bound starts where the previous one ended: in "0.5-1:10|2:20" the second
// step gets min 1, max 2 and value "20". A step without a colon gets an empty value.
LinearLink parseLink(std::string_view text, double previousMax) {
    const auto parts = split(text, ":");
    const auto bounds = split(parts[0], "-");
    const std::string value = parts.size() > 1 ? parts[1] : "";
    if (bounds.size() == 1) return {previousMax, parseNumber(bounds[0]), value};
    return {parseNumber(bounds[0]), parseNumber(bounds[1]), value};
}

Xml ruleElement(std::string_view name, std::string_view type, std::string_view property) {
    Xml element = XmlNode::newElement(name);
    element->setAttribute("type", type);
    element->setAttribute("property", property);
    return element;
}

}  // namespace

Value ObjectProperty::read() const {
    const auto owner = object.lock();
    return owner ? owner->readMember(name) : Value();
}

void ObjectProperty::write(const Value& value) const {
    if (const auto owner = object.lock()) owner->writeMember(name, value);
}

// The default is read through `_target` because the parameter has been moved from by then, which
// relies on the order in which the members are declared.
AbstractPropertyChanger::AbstractPropertyChanger(ObjectProperty driver, ObjectProperty target)
    : _driver(std::move(driver)), _target(std::move(target)), _defaultValue(_target.read()) {}

void AbstractPropertyChanger::destructor() {
    _driver.object.reset();
    _target.object.reset();
}

std::string AbstractPropertyChanger::route() const {
    return "from «" + toUpper(_driver.name) + "» to «" + toUpper(_target.name) + "»";
}

PropertyChangerByCoef::PropertyChangerByCoef(double coef, double min, double max, ObjectProperty driver,
                                             ObjectProperty target)
    : AbstractPropertyChanger(std::move(driver), std::move(target)), _coef(coef), _min(min), _max(max) {}

// For a default of 12, a driver of 1.5 and a `coef` of 0.5 this gives 12 + (18 - 12) * 0.5 = 15.
// With the default `min`, a result of zero or less becomes the smallest positive number.
void PropertyChangerByCoef::update() {
    const double base = _defaultValue.toNumber();
    double value = base + (base * _driver.read().toNumber() - base) * _coef;
    if (value < _min) value = _min;
    if (value > _max) value = _max;
    _target.write(value);
}

Xml PropertyChangerByCoef::toXML() const {
    Xml element = ruleElement("format", "byCoef", _target.name);
    element->setAttribute("coef", formatNumber(_coef));
    // A bound at its default is left out; `TWTextFormat::readRule` fills in the same default for a
    // missing attribute.
    if (_min != SMALLEST_POSITIVE) element->setAttribute("min", formatNumber(_min));
    if (_max != LARGEST) element->setAttribute("max", formatNumber(_max));
    return element;
}

std::string PropertyChangerByCoef::toString() const {
    std::vector<std::string> bounds;
    if (_min != SMALLEST_POSITIVE) bounds.push_back("min: " + formatNumber(_min));
    if (_max != LARGEST) bounds.push_back("max: " + formatNumber(_max));
    return "[ByCoef] " + route() + " " + (bounds.empty() ? "" : "(" + join(bounds, ", ") + ")");
}

PropertyChangerLinearly::PropertyChangerLinearly(std::string_view line, ObjectProperty driver, ObjectProperty target)
    : AbstractPropertyChanger(std::move(driver), std::move(target)) {
    if (line.empty()) return;
    for (const auto& link : split(line, "|")) {
        _links.push_back(parseLink(link, _links.empty() ? SMALLEST_POSITIVE : _links.back().max));
    }
}

void PropertyChangerLinearly::update() {
    const double driver = _driver.read().toNumber();
    Value value = _defaultValue;
    // The loop doesn't stop at a match, so where steps overlap the last one wins.
    for (const LinearLink& link : _links) {
        if (link.min < driver && driver <= link.max)
            value = isFlag(_target.name) ? Value(link.value == "true") : link.value;
    }
    // A target that had no value at the start and matches no step is left as it is.
    if (!value.isNone()) _target.write(value);
}

void PropertyChangerLinearly::destructor() {
    AbstractPropertyChanger::destructor();
    _links.clear();
}

Xml PropertyChangerLinearly::toXML() const {
    Xml element = ruleElement(as<TWTextFieldProperties>(_target.object.lock()) ? "field" : "format",
                              _driver.name == "size" ? "linearSize" : "linearScale", _target.name);
    element->setAttribute("line", line());
    return element;
}

std::string PropertyChangerLinearly::toString() const {
    return "[Linearly] " + route();
}

std::string PropertyChangerLinearly::line() const {
    constexpr double LEAST_WRITTEN_MIN = 0.4;
    std::vector<std::string> written;
    for (std::size_t i = 0; i < _links.size(); ++i) {
        const LinearLink& link = _links[i];
        // Leaves out what `parseLink` fills in. "0.5-1:10|2:20" comes back unchanged: 0.5 isn't
        // below 0.4, and the second min equals the previous max, 1.
        const bool minIsImplied = i == 0 ? link.min < LEAST_WRITTEN_MIN : link.min == _links[i - 1].max;
        written.push_back((minIsImplied ? "" : formatNumber(link.min) + "-") + formatNumber(link.max) + ":" +
                          link.value);
    }
    return join(written, "|");
}

}  // namespace tw
