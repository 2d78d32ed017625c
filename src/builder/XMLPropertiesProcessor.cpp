#include "builder/XMLPropertiesProcessor.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"
#include "services/tools/StringUtils.h"

namespace tw {
namespace {

struct PreparedAppliers {
    struct Entry {
        Weak<XmlNode> element;
        Weak<Object> target;
        Ref<const XMLPropertiesProcessor> applier;
    };
    std::vector<Entry> entries;
};

XmlList attributesAndElements(const XmlNode& node) {
    XmlList nodes = node.attributes();
    for (auto& element : node.elements()) nodes.push_back(std::move(element));
    return nodes;
}

Value getObjectByReference(Object& target, std::string_view path) {
    Value value = share(target);
    if (path.empty()) return value;
    for (const auto& name : split(path, ".")) {
        if (!attempt([&] { value = value.readMember(name); })) {
            throw Error("Can not access property " + name + " of object " + value.toString());
        }
    }
    return value;
}

}  // namespace

XMLPropertiesProcessor::XMLPropertiesProcessor(Object& target, const XmlNode& element) : _context(share(target)) {
    for (const auto& node : attributesAndElements(element)) parse(target, *node);
}

void XMLPropertiesProcessor::parse(Object& target, const XmlNode& node) {
    Value current;
    if (!target.hasMember(node.name()) || !attempt([&] { current = target.readMember(node.name()); })) return;
    if (current.function()) {
        Call call{node.name()};
        for (const auto& argument : attributesAndElements(node))
            call.arguments.push_back(resolveValue(target, argument->text()));
        _calls.push_back(std::move(call));
    } else {
        std::erase_if(_fields, [&](const auto& field) { return field.first == node.name(); });
        _fields.emplace_back(node.name(), resolveValue(target, node.text()));
    }
}

XMLPropertiesProcessor::Operand XMLPropertiesProcessor::resolveValue(Object& target, const std::string& text) {
    const auto flag = StringUtils::parseBoolean(text);
    Value value = flag ? Value(*flag) : Value(text);
    if (const auto reference = StringUtils::referencePath(text)) {
        const std::string path(*reference);
        value = getObjectByReference(target, path);
        if (value.object()) return [object = Weak<Object>(value.object())](Object&) { return Value(object.lock()); };
        // These may hold the target, and can not be held weakly, so they are looked up each time.
        if (value.function() || value.acceptsAnyName())
            return [path](Object& self) { return getObjectByReference(self, path); };
    }
    return [value](Object&) { return value; };
}

void XMLPropertiesProcessor::process() const {
    const auto target = _context.lock();
    if (!target) return;
    for (const auto& [name, operand] : _fields) target->writeMember(name, operand(*target));
    for (const auto& call : _calls) {
        Values arguments;
        for (const auto& operand : call.arguments) arguments.push_back(operand(*target));
        Value(target).callMember(call.method, arguments);
    }
}

void XMLPropertiesProcessor::process(const Xml& element, Object& target, bool cache) {
    if (!cache) return XMLPropertiesProcessor(target, *element).process();

    auto& entries = programState<PreparedAppliers>().entries;
    std::erase_if(entries, [](const auto& entry) { return entry.element.expired() || entry.target.expired(); });
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) {
        return entry.element.lock() == element && entry.target.lock().get() == &target;
    });
    const bool known = found != entries.end();
    const auto applier = known ? found->applier : std::make_shared<const XMLPropertiesProcessor>(target, *element);
    if (!known) entries.push_back({element, share(target), applier});
    applier->process();
}

}  // namespace tw
