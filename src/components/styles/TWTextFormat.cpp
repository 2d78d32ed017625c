/*
 * Builds one format from its XML element and keeps its CSS in step with the scale. `construct`
 * fills the text format and the field settings, then the filters, then the rules that refer to
 * those objects, and ends by running the rules. While the format is resizable, a new scale runs
 * them again and caches fresh CSS for `updateStyleSheet`. Field settings and filters reach a field
 * through `updateTextField` instead.
 */
#include "components/styles/TWTextFormat.h"

#include "components/styles/CSSTextFormat.h"
#include "components/styles/PropertyChangers.h"
#include "components/styles/TWTextFieldProperties.h"
#include "runtime/Runtime.h"
#include "runtime/display/Filters.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/xml/Xml.h"
#include "services/xml/XMLUtils.h"

namespace tw {
namespace {

// In ".Links_a_hover" the mark is at 6, so the text from 9 on, "hover", follows "a:". The first
// mark counts, and an id without one comes back unchanged.
std::string separatedId(const std::string& id) {
    constexpr std::string_view LINK_MARK = "_a_";
    const auto mark = id.find(LINK_MARK);
    return mark == id.npos ? id : "a:" + id.substr(mark + LINK_MARK.size());
}

TextAttributes plainText() {
    return {.bold = false,
            .italic = false,
            .underline = false,
            .leftMargin = 0,
            .rightMargin = 0,
            .indent = 0,
            .leading = 0};
}

Ref<Filter> newFilter(std::string_view kind) {
    if (kind == "shadow") return make<DropShadowFilter>();
    if (kind == "glow") return make<GlowFilter>();
    return nullptr;
}

double numberOf(const XmlNode& element, std::string_view attribute, double absent) {
    return element.hasAttribute(attribute) ? parseNumber(element.attribute(attribute)) : absent;
}

}  // namespace

TWTextFormat::TWTextFormat(std::string id, Xml element, bool separated)
    : _id(separated ? separatedId(id) : std::move(id)),
      _element(std::move(element)),
      _separated(separated),
      _format(make<TextFormat>(plainText())),
      _field(make<TWTextFieldProperties>()) {}

// Defined here because `unique_ptr` needs the full type of `IPropertyChanger` to delete a rule,
// and the header only declares it.
TWTextFormat::~TWTextFormat() = default;

void TWTextFormat::describe(ClassBuilder<TWTextFormat>& type) {
    type.constructor<std::string, Xml, bool>({false});
    type.property("id", &TWTextFormat::id);
    type.property("format", &TWTextFormat::format);
    type.property("field", &TWTextFormat::field);
    type.property("separated", &TWTextFormat::separated);
    type.property("resizable", &TWTextFormat::resizable, &TWTextFormat::setResizable);
    type.property("scale", &TWTextFormat::scale, &TWTextFormat::setScale);
    type.method("updateStyleSheet", &TWTextFormat::updateStyleSheet);
    type.method("updateTextField", &TWTextFormat::updateTextField);
}

// This work can't move into the constructor: `readRule` uses `weak_from_this`, which is still
// empty there. The order matters too, since a rule captures its target's value when it is made and
// filter rules look in `_filters`.
void TWTextFormat::construct() {
    Object::construct();
    if (!_element) throw Error("The text format " + _id + " has no element");
    XMLUtils::applyAttributesToPropertiesObjectSmart(_element, _format);
    if (const Xml field = _element->element("field")) XMLUtils::applyAttributesToPropertiesObjectSmart(field, _field);
    if (const Xml filters = _element->element("filters")) readFilters(*filters);
    if (const Xml resize = _element->element("resize")) {
        _resizable = true;
        for (const Xml& rule : resize->elements()) readRule(*rule);
    }
    recompute();
}

void TWTextFormat::setScale(double scale) {
    if (scale == _scale) return;
    _scale = scale;
    if (_resizable) recompute();
}

void TWTextFormat::updateStyleSheet(CssSheet& sheet) const {
    sheet.setStyle(_id, _css);
}

void TWTextFormat::updateTextField(TextField& field) const {
    _field->applyTo(field);
    if (_filters) field.setFilters(*_filters);
}

void TWTextFormat::readFilters(const XmlNode& filters) {
    // Set even when no filter follows: an empty `filters` element gives the field an empty list,
    // while a missing one leaves the field's filters alone.
    _filters.emplace();
    for (const Xml& element : filters.elements()) {
        // An unknown kind is skipped and takes no index: after a glow and an unknown element, a
        // shadow has index 1.
        if (const auto filter = newFilter(element->name())) {
            XMLUtils::applyAttributesToPropertiesObjectSmart(element, filter);
            _filters->push_back(filter);
        }
    }
}

void TWTextFormat::readRule(const XmlNode& rule) {
    const Ref<Object> owner = targetOf(rule);
    const ObjectProperty target{owner, rule.attribute("property")};
    // A rule without a target object or with an unknown property is dropped silently; the format
    // still counts as resizable.
    if (!owner || !owner->hasMember(target.name)) return;

    const std::string type = rule.attribute("type");
    const ObjectProperty scale{weak_from_this(), "scale"};
    if (type == "byCoef") {
        _rules.push_back(std::make_unique<PropertyChangerByCoef>(
            numberOf(rule, "coef", 1), numberOf(rule, "min", PropertyChangerByCoef::SMALLEST_POSITIVE),
            numberOf(rule, "max", PropertyChangerByCoef::LARGEST), scale, target));
    } else if (type == "linearScale" || type == "linearSize") {
        // Rules run in document order, so a "linearSize" rule sees the size that the rules before
        // it have left.
        const ObjectProperty driver = type == "linearSize" ? ObjectProperty{_format, "size"} : scale;
        _rules.push_back(std::make_unique<PropertyChangerLinearly>(rule.attribute("line"), driver, target));
    }
}

Ref<Object> TWTextFormat::targetOf(const XmlNode& rule) const {
    if (rule.name() == "format") return _format;
    if (rule.name() == "field") return _field;
    if (rule.name() != "filter" || !_filters) return nullptr;
    const double index = numberOf(rule, "index", 0);
    // The index is compared as a double before it is converted, so a negative, too large or NaN
    // index gives null.
    return index >= 0 && index < static_cast<double>(_filters->size()) ? (*_filters)[toUint32(index)] : nullptr;
}

void TWTextFormat::recompute() {
    // A rescale is finished off by the resolution service's stop, which nothing may interrupt, so a rule that the
    // document got wrong costs only its own property.
    for (const auto& rule : _rules) {
        try {
            rule->update();
        } catch (const std::exception& error) {
            reportError("The text format " + _id + " can't resize its " + rule->property() + ": " + error.what());
        }
    }
    // With a null sheet the style is built from the text format alone. This has to follow the
    // rules, or the CSS would lag one scale behind.
    _css = CSSTextFormat(_format, nullptr, _id).styleObject();
}

}  // namespace tw
