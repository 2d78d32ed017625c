/*
 * Implements the dynamic value that scripts and documents exchange: one variant, `_held`, whose
 * kind decides how it converts to text, number or boolean and how its members are reached. Lists
 * and maps sit behind shared pointers, so copies of a value see the same contents, and writing a
 * member is possible through a const value. Member access switches on the kind and hands objects
 * and classes on to their own lookup. callMember is a read followed by a call, so whatever reads
 * as a function can be called.
 */
#include "runtime/object/Value.h"

#include <charconv>
#include <cmath>

#include "runtime/object/Class.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"

namespace tw {

// Items are reached by position; entries under other names are kept apart in `named` and count
// neither for the length nor for the text.
struct Value::List {
    Values items;
    NamedValues named;
    bool beingWritten = false;  // a list may hold itself

    [[nodiscard]] Value* itemNamed(std::string_view name) {
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
        // The whole name must be a number, so "1x" and "" are no index, while "07" is item 7.
        const bool isIndex = error == std::errc() && end == name.data() + name.size();
        return isIndex && index < items.size() ? &items[index] : nullptr;
    }

    [[nodiscard]] std::string toString() {
        // Reached again while its own items are being written, the list contributes nothing: a
        // list of 1 and itself gives "1,". Without this the recursion would not end.
        if (beingWritten) return "";
        beingWritten = true;
        std::vector<std::string> texts;
        for (const auto& item : items) texts.push_back(item.isNone() ? "" : item.toString());
        beingWritten = false;
        return join(texts, ",");
    }
};

namespace {

template <class T, class Variant>
T heldOrNull(const Variant& held) {
    const auto* found = std::get_if<T>(&held);
    return found ? *found : nullptr;
}

Value entryOf(const NamedValues& entries, std::string_view name) {
    const auto found = entries.find(name);
    return found == entries.end() ? Value() : found->second;
}

XmlList nodesOf(const Value& value) {
    // Call this only for the two XML kinds; another kind would give a list holding a null node.
    return value.xmlList() ? *value.xmlList() : XmlList{value.xml()};
}

/// The child elements of that name, or for "@name" the attributes.
XmlList selectMember(const XmlList& nodes, std::string_view name) {
    XmlList selected;
    for (const auto& node : nodes) {
        if (!name.starts_with('@')) {
            for (auto& element : node->elements(name)) selected.push_back(std::move(element));
        } else if (auto attribute = node->attributeNode(name.substr(1))) {
            selected.push_back(std::move(attribute));
        }
    }
    return selected;
}

void writeXmlMember(XmlNode& node, std::string_view name, const std::string& text) {
    if (name.starts_with('@')) {
        node.setAttribute(name.substr(1), text);
    } else if (const auto element = node.element(name)) {
        element->setText(text);
    } else {
        node.appendChild(XmlNode::newElement(name, text));
    }
}

Function pushTo(const Value& list) {
    // The captured value shares the list, so the function appends to the original and keeps it
    // alive even when the value it was read from is gone. It returns the new length.
    return Function([list](const Values& items) {
        list.list()->insert(list.list()->end(), items.begin(), items.end());
        return Value(list.list()->size());
    });
}

}  // namespace

Function::Function(Body body, int) : _body(std::make_shared<const Body>(std::move(body))) {}

Value Function::operator()(const Values& arguments) const {
    const auto body = _body;  // the call may drop the last other copy
    return (*body)(arguments);
}

Value Function::operator()() const {
    return (*this)(Values());
}

Value::Value(std::string text) : _held(std::move(text)) {}
Value::Value(std::string_view text) : _held(std::string(text)) {}
Value::Value(const char* text) : _held(std::string(text)) {}
Value::Value(XmlList nodes) : _held(std::move(nodes)) {}
Value::Value(Function function) : _held(std::move(function)) {}

Value::Value(Xml node) {
    // A null pointer leaves the value none, here and in the two constructors below. toString and
    // className dereference the held pointer without a test and rely on this.
    if (node) _held = std::move(node);
}

Value::Value(ClassRef type) {
    if (type) _held = std::move(type);
}

Value::Value(Ref<Object> object, int) {
    if (object) _held = std::move(object);
}

// A copy shares the list or map, so a change through one value shows in the other; a text is
// duplicated.
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::newList(Values items) {
    Value value;
    value._held = std::make_shared<List>(List{std::move(items)});
    return value;
}

Value Value::newMap(NamedValues entries) {
    Value value;
    value._held = std::make_shared<NamedValues>(std::move(entries));
    return value;
}

Values* Value::list() const {
    const auto held = heldOrNull<Ref<List>>(_held);
    // The local share ends here, but `_held` still owns the list. The pointer stays good only
    // while some value shares that list.
    return held ? &held->items : nullptr;
}

NamedValues* Value::map() const {
    return heldOrNull<Ref<NamedValues>>(_held).get();
}

Xml Value::xml() const {
    return heldOrNull<Xml>(_held);
}

const XmlList* Value::xmlList() const {
    return std::get_if<XmlList>(&_held);
}

ClassRef Value::asClass() const {
    return heldOrNull<ClassRef>(_held);
}

const Function* Value::function() const {
    return std::get_if<Function>(&_held);
}

Ref<Object> Value::object() const {
    return heldOrNull<Ref<Object>>(_held);
}

std::string Value::toString() const {
    switch (kind()) {
        case Kind::None: return "null";
        case Kind::Boolean: return std::get<bool>(_held) ? "true" : "false";
        case Kind::Number: return formatNumber(std::get<double>(_held));
        case Kind::Text: return std::get<std::string>(_held);
        case Kind::List: return std::get<Ref<List>>(_held)->toString();
        case Kind::Xml:
        case Kind::XmlList: return textOf(nodesOf(*this));
        case Kind::Object: return object()->toString();
        case Kind::Class: return asClass()->toString();
        // Maps and functions end up here, as "[object Object]" and "[object Function]".
        default: return "[object " + className() + "]";
    }
}

double Value::toNumber() const {
    switch (kind()) {
        case Kind::None: return 0;
        case Kind::Boolean: return std::get<bool>(_held) ? 1 : 0;
        case Kind::Number: return std::get<double>(_held);
        // The remaining kinds go through their text: a list holding only 5 gives 5, an empty list
        // 0, and a list of 1 and 2 reads as "1,2", which is not a number.
        default: return parseNumber(toString());
    }
}

std::int32_t Value::toInt32() const {
    // The qualifier is needed, as the member's own name hides the free function.
    return tw::toInt32(toNumber());
}

bool Value::toBoolean() const {
    switch (kind()) {
        case Kind::None:
        case Kind::Boolean:
        // The comparison is false for zero and also for not-a-number.
        case Kind::Number: return std::abs(toNumber()) > 0;
        case Kind::Text:
        case Kind::Xml:
        case Kind::XmlList: {
            const auto text = toString();
            // Only the empty text and "false" are false, so the text "0" is true although the
            // number 0 is not.
            return !text.empty() && text != "false";
        }
        // Lists and maps are true even when empty.
        default: return true;
    }
}

std::string Value::className() const {
    switch (kind()) {
        case Kind::None: return "null";
        case Kind::Boolean: return "Boolean";
        case Kind::Number: return "Number";
        case Kind::Text: return "String";
        case Kind::List: return "Array";
        case Kind::Map: return "Object";
        case Kind::Xml: return "XML";
        case Kind::XmlList: return "XMLList";
        case Kind::Object: return object()->classOf()->qualifiedName();
        case Kind::Class: return asClass()->qualifiedName();
        default: return "Function";
    }
}

bool Value::acceptsAnyName() const {
    return kind() == Kind::List || kind() == Kind::Map || kind() == Kind::Xml || kind() == Kind::XmlList;
}

bool Value::hasMember(std::string_view name) const {
    switch (kind()) {
        case Kind::List: {
            auto& held = *std::get<Ref<List>>(_held);
            // The names tested here match those readMember answers, in the same order; keep the
            // two in step.
            return name == "length" || name == "push" || held.itemNamed(name) || held.named.contains(name);
        }
        case Kind::Map: return map()->contains(name);
        case Kind::Xml:
        case Kind::XmlList: return !selectMember(nodesOf(*this), name).empty();
        case Kind::Object: return object()->hasMember(name);
        case Kind::Class: return asClass()->hasStatic(name);
        default: return false;
    }
}

Value Value::readMember(std::string_view name) const {
    switch (kind()) {
        case Kind::List: {
            auto& held = *std::get<Ref<List>>(_held);
            // The two built-in names come before items and entries. writeMember refuses them, so
            // it can't store an entry that they would hide.
            if (name == "length") return held.items.size();
            if (name == "push") return pushTo(*this);
            const Value* item = held.itemNamed(name);
            return item ? *item : entryOf(held.named, name);
        }
        case Kind::Map: return entryOf(*map(), name);
        case Kind::Xml:
        // The result is a list even for one match or none, so a missing element reads as an empty
        // list, whereas a missing map entry reads as none.
        case Kind::XmlList: return selectMember(nodesOf(*this), name);
        case Kind::Object: return object()->readMember(name);
        case Kind::Class: return asClass()->readStatic(name);
        // None, booleans, numbers, texts and functions have no members to read, not even a length.
        default: throw Error(toString() + " has no member " + std::string(name));
    }
}

void Value::writeMember(std::string_view name, const Value& value) const {
    switch (kind()) {
        case Kind::List: {
            // Leaves the switch for the throw at the end, as do the other refused writes.
            if (name == "length" || name == "push") break;
            auto& held = *std::get<Ref<List>>(_held);
            // Only an index within the list replaces an item. Writing "5" to a list of three
            // stores a named entry and leaves the length at 3.
            Value* item = held.itemNamed(name);
            (item ? *item : held.named[std::string(name)]) = value;
            return;
        }
        case Kind::Map: (*map())[std::string(name)] = value; return;
        case Kind::Xml:
        case Kind::XmlList: {
            const auto nodes = nodesOf(*this);
            // The target must be a single node: with none there is nothing to write to, and with
            // several the choice would be ambiguous.
            if (nodes.size() != 1) break;
            return writeXmlMember(*nodes.front(), name, value.toString());
        }
        case Kind::Object: return object()->writeMember(name, value);
        case Kind::Class: return asClass()->writeStatic(name, value);
        default: break;
    }
    throw Error("Can not write the member " + std::string(name) + " of " + toString());
}

Value Value::callMember(std::string_view name, const Values& arguments) const {
    // Holding the member by value keeps the function alive even if the call overwrites or removes
    // it in its owner.
    const Value member = readMember(name);
    // An unknown name in a list or map reads as none and so fails here, not in readMember.
    if (!member.function()) throw Error("The member " + std::string(name) + " of " + toString() + " is no function");
    return (*member.function())(arguments);
}

bool Value::operator==(const Value& other) const {
    // The kinds must agree, so the number 1 differs from the text "1". Lists and maps compare by
    // identity: two separate lists with the same items are unequal.
    return _held == other._held;
}

}  // namespace tw
