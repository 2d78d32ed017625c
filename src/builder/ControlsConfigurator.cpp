/*
 * Finds the settings for a control by the qualified name of its class and reads them as typed
 * values. One configuration element is held in program state, which `initialize` has to fill
 * before lookups find anything. A configurator takes its own copy of the matching entry when it is
 * constructed, merges the overrides into it and answers from that copy. The getters for text,
 * booleans and numbers go through `getAttribute` and treat an empty result as absent.
 */
#include "builder/ControlsConfigurator.h"

#include "runtime/Runtime.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Numbers.h"
#include "runtime/xml/Xml.h"
#include "services/xpath/XPath.h"

namespace tw {
namespace {

struct InstalledConfigs {
    Xml element;
};

Xml entryOf(const Object& control) {
    const Xml& configs = programState<InstalledConfigs>().element;
    return configs ? XPath::listFromList({configs}, "class", control.classOf()->qualifiedName()) : nullptr;
}

}  // namespace

void ControlsConfigurator::initialize(Xml configs) {
    programState<InstalledConfigs>().element = std::move(configs);
}

bool ControlsConfigurator::isConfigContains(const Object& control) {
    return entryOf(control) != nullptr;
}

ControlsConfigurator::ControlsConfigurator(const Object& control, std::string_view objectName) {
    const Xml entry = entryOf(control);
    if (!entry) {
        // A bare element stands in for a missing entry, so `_config` is set either way and the
        // getters fall back to their defaults.
        _config = XmlNode::newElement("control");
        _config->setAttribute("class", control.classOf()->qualifiedName());
        return;
    }
    _config = entry->copy();
    if (const Xml overrides = objectName.empty() ? nullptr : XPath::xml(entry, objectName)) {
        // Just the attributes are merged, not child elements: an entry with `width="10"` whose
        // named child has `width="20"` ends up with 20.
        for (const auto& attribute : overrides->attributes())
            _config->setAttribute(attribute->name(), attribute->text());
    }
}

std::string ControlsConfigurator::getAttribute(std::string_view name) const {
    // An attribute that is present but empty hides a child of the same name, and the typed getters
    // then give their default.
    return _config->hasAttribute(name) ? _config->attribute(name) : textOf(_config->elements(name));
}

std::string ControlsConfigurator::getString(std::string_view name, std::string_view defaultValue) const {
    const auto text = getAttribute(name);
    return text.empty() ? std::string(defaultValue) : text;
}

bool ControlsConfigurator::getBoolean(std::string_view name, bool defaultValue) const {
    const auto text = getAttribute(name);
    // A non-empty text other than exactly "true" is false, even if the default is true.
    return text.empty() ? defaultValue : text == "true";
}

double ControlsConfigurator::getNumber(std::string_view name, double defaultValue) const {
    const auto text = getAttribute(name);
    return text.empty() ? defaultValue : parseNumber(text);
}

std::optional<Size> ControlsConfigurator::getSize(std::string_view name) const {
    const Xml element = _config->element(name);
    if (!element) return std::nullopt;
    const auto whole = [&](const char* side) -> double { return toInt32(parseNumber(element->attribute(side))); };
    return Size{whole("width"), whole("height")};
}

std::optional<std::string> ControlsConfigurator::getConfig(std::string_view path) const {
    const Xml node = XPath::xml(_config, path);
    // An empty optional means that the path found nothing; a node that is there gives its text,
    // even an empty one.
    return node ? std::optional(node->text()) : std::nullopt;
}

void ControlsConfiguratorObject::describe(ClassBuilder<ControlsConfiguratorObject>& type) {
    type.constructor<const Object&, std::string_view>({""});
    type.staticMethod("initialize", &ControlsConfigurator::initialize);
    type.staticMethod("isConfigContains", &ControlsConfigurator::isConfigContains);
    type.method("getAttribute", &ControlsConfigurator::getAttribute);
    // The default is given again because a pointer to a member function does not carry the one in
    // its declaration.
    type.method("getString", &ControlsConfigurator::getString, {""});
    type.method("getBoolean", &ControlsConfigurator::getBoolean, {false});
    type.method("getNumber", &ControlsConfigurator::getNumber, {0});
    type.method("getSize", &ControlsConfigurator::getSize);
    type.method("getConfig", &ControlsConfigurator::getConfig);
    type.method("getClass", &ControlsConfigurator::getClass);
}

ControlsConfigurator Convert<ControlsConfigurator>::from(const Value& value) {
    const auto object = value.as<ControlsConfiguratorObject>();
    if (!object) failConversion(value, "ControlsConfigurator");
    return static_cast<const ControlsConfigurator&>(*object);
}

Value Convert<ControlsConfigurator>::to(const ControlsConfigurator& config) {
    return make<ControlsConfiguratorObject>(config);
}

}  // namespace tw
