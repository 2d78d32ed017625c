#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/object/Error.h"

namespace tw {

class XmlNode;
/// A share in a node: whoever holds one sees what is written through any other. Null is "no node".
using Xml = std::shared_ptr<XmlNode>;
using XmlList = std::vector<Xml>;

/// An element, an attribute or a text. A node has at most one parent, which it does not keep alive.
class XmlNode : public std::enable_shared_from_this<XmlNode> {
    struct Key {};

public:
    enum class Kind : char { Element, Attribute, Text };

    /// An element, with a text child unless `text` is empty. Throws for a name that XML does not allow.
    [[nodiscard]] static Xml newElement(std::string_view name, std::string_view text = {});
    [[nodiscard]] static Xml newText(std::string_view text);

    XmlNode(Key, Kind kind, std::string_view name, std::string_view value) : _kind(kind), _name(name), _value(value) {}
    XmlNode(const XmlNode&) = delete;
    XmlNode& operator=(const XmlNode&) = delete;
    ~XmlNode();

    [[nodiscard]] Kind kind() const { return _kind; }
    [[nodiscard]] bool isElement() const { return _kind == Kind::Element; }
    [[nodiscard]] bool isAttribute() const { return _kind == Kind::Attribute; }
    [[nodiscard]] bool isText() const { return _kind == Kind::Text; }
    /// Empty for a text.
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] Xml parent() const;

    /// An attribute's or a text's value; an element's texts joined, or its markup when it has child elements.
    [[nodiscard]] std::string text() const;
    /// Sets an attribute's or a text's value, or makes the text an element's only content.
    void setText(std::string_view text);

    [[nodiscard]] const XmlList& attributes() const { return _attributes; }
    /// The attribute's node; null when there is none.
    [[nodiscard]] Xml attributeNode(std::string_view name) const;
    [[nodiscard]] bool hasAttribute(std::string_view name) const { return findAttribute(name) != nullptr; }
    /// The attribute's value; "" when there is none.
    [[nodiscard]] std::string attribute(std::string_view name) const;
    void setAttribute(std::string_view name, std::string_view value);
    void removeAttribute(std::string_view name);

    /// Elements and texts, in document order.
    [[nodiscard]] const XmlList& children() const { return _children; }
    [[nodiscard]] XmlList elements() const;
    [[nodiscard]] XmlList elements(std::string_view name) const;
    /// The first child element of that name; null when there is none.
    [[nodiscard]] Xml element(std::string_view name) const;
    [[nodiscard]] bool hasElements() const;
    /// Every element and text below this node, in document order.
    [[nodiscard]] XmlList descendants() const;

    /// Moves a node here from wherever it was; an attribute arrives as a text of its value. Throws when this is no
    /// element or lies inside the node.
    void appendChild(Xml child);
    /// Moves the nodes, as `appendChild` does, to the place of a child. Throws when it is no child of this element.
    void replaceChild(const XmlNode& child, XmlList nodes);
    /// Takes the node out of its parent, if it has one.
    void detach();

    /// A deep copy without a parent.
    [[nodiscard]] Xml copy() const;
    /// Indented markup without a declaration, which reads back as the same tree; only characters that XML can not carry
    /// are replaced. An attribute gives its escaped value.
    [[nodiscard]] std::string markup() const;

private:
    friend class XmlReader;

    [[nodiscard]] static Xml create(Kind kind, std::string_view name, std::string_view value);
    [[nodiscard]] const Xml* findAttribute(std::string_view name) const;
    void requireElement() const;
    [[nodiscard]] Xml adoptable(Xml node) const;
    void adopt(XmlList& list, Xml node);

    Kind _kind;
    XmlNode* _parent = nullptr;  // cleared by the parent when it dies
    std::string _name;
    std::string _value;
    XmlList _attributes;
    XmlList _children;
};

/// Input that is not well-formed XML. The message gives the line and the column.
class XmlError : public Error {
public:
    using Error::Error;
};

/// The root element of a UTF-8 document. Comments and processing instructions are dropped, texts are trimmed, and texts
/// of only white space are dropped. Entity declarations and absurd nesting are errors; nothing external is ever read.
[[nodiscard]] Xml parseXml(std::string_view document);
/// Any number of elements and texts, by the same rules.
[[nodiscard]] XmlList parseXmlFragment(std::string_view content);

/// Null for an empty list.
[[nodiscard]] inline Xml firstOf(const XmlList& nodes) {
    return nodes.empty() ? nullptr : nodes.front();
}
/// The text of the only node, the texts joined when none is an element, else the markup of each, one a line.
[[nodiscard]] std::string textOf(const XmlList& nodes);
/// The markup of each node, one a line.
[[nodiscard]] std::string markupOf(const XmlList& nodes);

}  // namespace tw
