/*
 * Turns an element into fields to assign and calls to make, then replays them on the target. The
 * constructor hands each attribute and child element to parse, which sorts it by what the target's
 * member holds at that time, and resolveValue makes an operand of its text. Paths are followed
 * only then; process just runs the operands. The static process shares prepared appliers through
 * the program's state.
 */
#include "builder/XMLPropertiesProcessor.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/object/Class.h"
#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"
#include "services/tools/StringUtils.h"

namespace tw {
namespace {

using Operand = std::function<Value()>;

// The appliers prepared so far, looked up by the pair of element and target. Both are held weakly,
// so that an entry keeps neither alive.
struct PreparedAppliers {
    struct Entry {
        Weak<XmlNode> element;
        Weak<Object> target;
        Ref<const XMLPropertiesProcessor> applier;
    };
    std::vector<Entry> entries;
};

/// Where a reference led, and the last step of the way: the value that it read its member from, and the name.
struct Found {
    Value value;
    Value owner;
    std::string name;
};

// Attributes come before child elements, and callers depend on it: this is the order of a call's
// arguments, and it lets a child element override an attribute of the same name.
XmlList attributesAndElements(const XmlNode& node) {
    XmlList nodes = node.attributes();
    for (auto& element : node.elements()) nodes.push_back(std::move(element));
    return nodes;
}

// Follows a dotted path one member at a time: "elements.title" reads elements from the target,
// then title from that, and ends with the elements value as owner and "title" as name. An empty
// path gives the target itself, without an owner.
Found getObjectByReference(Object& target, std::string_view path) {
    Found found{share(target)};
    if (path.empty()) return found;
    for (const auto& name : split(path, ".")) {
        Value next;
        if (!attempt([&] { next = found.value.readMember(name); })) {
            throw Error("Can not access property " + name + " of object " + found.value.toString());
        }
        // The braces build a complete new Found before the assignment, so the old value can move
        // into the owner before it is replaced.
        found = {std::move(next), std::move(found.value), name};
    }
    return found;
}

bool holdsObjects(const Value& value) {
    if (value.object()) return true;
    if (const auto* list = value.list()) return std::ranges::any_of(*list, holdsObjects);
    if (const auto* map = value.map()) {
        return std::ranges::any_of(*map, [](const auto& entry) { return holdsObjects(entry.second); });
    }
    return false;
}

/// Keeps a value without keeping an object in it alive. A list or a map that holds objects is kept as a copy of
/// itself whose objects are held weakly, and given as a new list or map; any other value is kept as it is.
Operand keepValue(const Value& value) {
    if (!holdsObjects(value)) return [value] { return value; };
    if (const auto object = value.object()) return [object = Weak<Object>(object)] { return Value(object.lock()); };
    if (const auto* list = value.list()) {
        std::vector<Operand> items;
        std::ranges::transform(*list, std::back_inserter(items), keepValue);
        return [items = std::move(items)] {
            Values values;
            for (const auto& item : items) values.push_back(item());
            return Value::newList(std::move(values));
        };
    }
    std::vector<std::pair<std::string, Operand>> entries;
    for (const auto& [name, item] : *value.map()) entries.emplace_back(name, keepValue(item));
    return [entries = std::move(entries)] {
        NamedValues values;
        for (const auto& [name, item] : entries) values.emplace(name, item());
        return Value::newMap(std::move(values));
    };
}

/// A method reads as a function that holds its object, so the object is kept weakly and the method bound again to
/// it each time.
Operand keep(const Found& found) {
    const auto owner = found.owner.object();
    // Only a member with a call counts as a method; a function that is merely stored in a member
    // is kept as a value.
    const auto* member = found.value.function() && owner ? owner->classOf()->findMember(found.name) : nullptr;
    if (!member || !member->call) return keepValue(found.value);
    return [owner = Weak<Object>(owner), name = found.name] {
        const auto self = owner.lock();
        return self ? self->readMember(name) : Value();
    };
}

}  // namespace

XMLPropertiesProcessor::XMLPropertiesProcessor(Object& target, const XmlNode& element) : _context(share(target)) {
    for (const auto& node : attributesAndElements(element)) parse(target, *node);
}

void XMLPropertiesProcessor::parse(Object& target, const XmlNode& node) {
    Value current;
    // A name that the target lacks or can not read is passed over, while a bad reference in a
    // value is resolved outside this attempt and still throws.
    if (!target.hasMember(node.name()) || !attempt([&] { current = target.readMember(node.name()); })) return;
    if (current.function()) {
        Call call{node.name()};
        for (const auto& argument : attributesAndElements(node))
            call.arguments.push_back(resolveValue(target, argument->text()));
        _calls.push_back(std::move(call));
    } else {
        // The last node of a name wins and takes its place at the end: an attribute x="1" followed
        // by a child x with the text 2 leaves one assignment, of 2.
        std::erase_if(_fields, [&](const auto& field) { return field.first == node.name(); });
        _fields.emplace_back(node.name(), resolveValue(target, node.text()));
    }
}

XMLPropertiesProcessor::Operand XMLPropertiesProcessor::resolveValue(Object& target, const std::string& text) {
    if (const auto reference = StringUtils::referencePath(text)) return keep(getObjectByReference(target, *reference));
    const auto flag = StringUtils::parseBoolean(text);
    return [value = flag ? Value(*flag) : Value(text)] { return value; };
}

void XMLPropertiesProcessor::process() const {
    const auto target = _context.lock();
    if (!target) return;
    for (const auto& [name, operand] : _fields) target->writeMember(name, operand());
    for (const auto& call : _calls) {
        Values arguments;
        for (const auto& operand : call.arguments) arguments.push_back(operand());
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
    // An applier is stored only once it is prepared, so a reference that fails leaves no entry and
    // the next call tries again. Holding it here also keeps it alive if a call that it makes
    // changes the list.
    const auto applier = known ? found->applier : std::make_shared<const XMLPropertiesProcessor>(target, *element);
    if (!known) entries.push_back({element, share(target), applier});
    applier->process();
}

}  // namespace tw
