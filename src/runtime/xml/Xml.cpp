/*
 * Keeps a tree of XML nodes in which a parent holds shares in its attributes and children, and
 * they point back with a bare pointer. The two directions must change together: `adopt` sets both,
 * `detach` undoes both, and code that drops or replaces list entries itself clears the back
 * pointer. A node coming from outside passes `adoptable`, then leaves its old parent, then enters
 * the new list. Names are checked when an element or a new attribute is made, with the parser as
 * judge for unusual ones.
 */
#include "runtime/xml/Xml.h"

#include <algorithm>
#include <utility>

#include "runtime/object/Texts.h"

namespace tw {
namespace {

bool isName(std::string_view name) {
    if (name.empty() || isDigit(name[0]) || name[0] == '-' || name[0] == '.') return false;
    const auto isPlain = [](char c) { return isWordCharacter(c) || c == '-' || c == '.' || c == ':'; };
    if (std::ranges::all_of(name, isPlain)) return true;
    // Which characters of other scripts a name may hold is for the reader to say.
    Xml probe;
    // Comparing the name refuses input such as `a b="1"`, which parses well, but as an element `a`
    // with an attribute.
    return attempt([&] { probe = parseXml("<" + std::string(name) + "/>"); }) && probe->name() == name;
}

void requireName(std::string_view name) {
    if (!isName(name)) throw XmlError("\"" + std::string(name) + "\" is not an XML name");
}

void collectDescendants(const XmlNode& node, XmlList& found) {
    for (const auto& child : node.children()) {
        found.push_back(child);
        collectDescendants(*child, found);
    }
}

}  // namespace

Xml XmlNode::create(Kind kind, std::string_view name, std::string_view value) {
    // Nodes have to be owned by a shared_ptr, since `parent` and `detach` call shared_from_this.
    return std::make_shared<XmlNode>(Key(), kind, name, value);
}

Xml XmlNode::newElement(std::string_view name, std::string_view text) {
    requireName(name);
    auto element = create(Kind::Element, name, {});
    element->setText(text);
    return element;
}

Xml XmlNode::newText(std::string_view text) {
    return create(Kind::Text, {}, text);
}

XmlNode::~XmlNode() {
    // Others may hold shares in these nodes and outlive this one, so their back pointers must not
    // dangle.
    for (const auto& attribute : _attributes) attribute->_parent = nullptr;
    for (const auto& child : _children) child->_parent = nullptr;
}

Xml XmlNode::parent() const {
    return _parent ? _parent->shared_from_this() : nullptr;
}

std::string XmlNode::text() const {
    if (!isElement()) return _value;
    if (hasElements()) return markup();
    std::string text;
    // With no child elements, the children are all texts, whose `_value` is the whole content.
    for (const auto& child : _children) text += child->_value;
    return text;
}

void XmlNode::setText(std::string_view text) {
    if (!isElement()) {
        _value = text;
        return;
    }
    for (const auto& child : _children) child->_parent = nullptr;
    _children.clear();
    if (!text.empty()) adopt(_children, newText(text));
}

// The result points into `_attributes` and is good only until that list changes.
const Xml* XmlNode::findAttribute(std::string_view name) const {
    for (const auto& attribute : _attributes) {
        if (attribute->_name == name) return &attribute;
    }
    return nullptr;
}

Xml XmlNode::attributeNode(std::string_view name) const {
    const Xml* found = findAttribute(name);
    return found ? *found : nullptr;
}

std::string XmlNode::attribute(std::string_view name) const {
    const Xml* found = findAttribute(name);
    return found ? (*found)->_value : "";
}

void XmlNode::setAttribute(std::string_view name, std::string_view value) {
    // An existing attribute keeps its node and its place, so whoever shares the node sees the new
    // value.
    if (const Xml* found = findAttribute(name)) return (*found)->setText(value);
    requireElement();
    requireName(name);
    adopt(_attributes, create(Kind::Attribute, name, value));
}

void XmlNode::removeAttribute(std::string_view name) {
    if (const auto found = attributeNode(name)) found->detach();
}

XmlList XmlNode::elements() const {
    XmlList found;
    for (const auto& child : _children) {
        if (child->isElement()) found.push_back(child);
    }
    return found;
}

XmlList XmlNode::elements(std::string_view name) const {
    XmlList found;
    for (const auto& child : _children) {
        if (child->isElement() && child->_name == name) found.push_back(child);
    }
    return found;
}

Xml XmlNode::element(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->isElement() && child->_name == name) return child;
    }
    return nullptr;
}

bool XmlNode::hasElements() const {
    return std::ranges::any_of(_children, &XmlNode::isElement);
}

XmlList XmlNode::descendants() const {
    XmlList found;
    collectDescendants(*this, found);
    return found;
}

void XmlNode::requireElement() const {
    if (!isElement()) throw XmlError("Only an element has attributes and children");
}

// Gives the node that may really go in here, and throws before anything has moved. The walk up
// starts at this node itself, so neither it nor an ancestor can become its own descendant; such a
// ring of shares would never be freed. An attribute stays where it is, and a new text with its
// value goes in instead.
Xml XmlNode::adoptable(Xml node) const {
    requireElement();
    if (!node) throw XmlError("There is no node to put into <" + _name + ">");
    for (const XmlNode* above = this; above; above = above->_parent) {
        if (above == node.get()) throw XmlError("<" + node->_name + "> can not be put inside itself");
    }
    return node->isAttribute() ? newText(node->_value) : std::move(node);
}

void XmlNode::adopt(XmlList& list, Xml node) {
    node->_parent = this;
    list.push_back(std::move(node));
}

void XmlNode::appendChild(Xml child) {
    child = adoptable(std::move(child));
    // Detaching comes first, so a node that is already a child here moves to the end and is not
    // listed twice.
    child->detach();
    adopt(_children, std::move(child));
}

void XmlNode::replaceChild(const XmlNode& child, XmlList nodes) {
    if (child._parent != this || child.isAttribute())
        throw XmlError("The node to replace is no child of <" + _name + ">");
    // All nodes are checked before the first change, so an error leaves the tree as it was.
    for (auto& node : nodes) node = adoptable(std::move(node));

    // The new nodes may be the child, its siblings or its descendants, so a marker holds the place while they move.
    const auto placeOf = [this](const XmlNode& node) { return std::ranges::find(_children, &node, &Xml::get); };
    // Replacing b in [a, b, c] by [c, b] goes through [a, marker, c], [a, c, marker] and [a, c, b,
    // marker] to [a, c, b]. An empty list just removes the child.
    const Xml marker = newText({});
    // The list's share may have been the last one, so `child` must not be used after this line.
    std::exchange(*placeOf(child), marker)->_parent = nullptr;
    marker->_parent = this;
    for (const auto& node : nodes) {
        node->detach();
        node->_parent = this;
        // The marker is looked up each time, because detaching a sibling or inserting a node
        // shifts the list.
        _children.insert(placeOf(*marker), node);
    }
    marker->detach();
}

void XmlNode::detach() {
    if (!_parent) return;
    // This share keeps the node alive while the parent's share, perhaps the last other one, is
    // erased.
    const Xml self = shared_from_this();
    XmlNode& parent = *std::exchange(_parent, nullptr);
    XmlList& siblings = isAttribute() ? parent._attributes : parent._children;
    siblings.erase(std::ranges::find(siblings, self));
}

Xml XmlNode::copy() const {
    auto twin = create(_kind, _name, _value);
    for (const auto& attribute : _attributes) twin->adopt(twin->_attributes, attribute->copy());
    for (const auto& child : _children) twin->adopt(twin->_children, child->copy());
    return twin;
}

std::string textOf(const XmlList& nodes) {
    // A single element gives its own text: `<a>hi</a>` alone yields "hi", but two such elements
    // yield two lines of markup.
    if (nodes.size() > 1 && std::ranges::any_of(nodes, &XmlNode::isElement)) return markupOf(nodes);
    std::string text;
    for (const auto& node : nodes) text += node->text();
    return text;
}

std::string markupOf(const XmlList& nodes) {
    std::vector<std::string> lines;
    for (const auto& node : nodes) lines.push_back(node->markup());
    return join(lines, "\n");
}

}  // namespace tw
