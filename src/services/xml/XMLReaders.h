#pragma once

#include "runtime/object/Value.h"
#include "runtime/xml/Xml.h"

namespace tw {

/// Turns a list of XML nodes into a value. Readers never change, and compose into readers of nested lists.
class IXMLAttribute {
public:
    virtual ~IXMLAttribute() = default;

    /// The value for an absent input.
    [[nodiscard]] virtual Value defaultValue() const { return {}; }
    [[nodiscard]] virtual Value getValue(const XmlList& nodes) const = 0;
};

using XMLReader = Ref<const IXMLAttribute>;

/// What `XMLPrimitive` reads.
enum class ValueKind { Text, Integer, Number, Boolean, Node, NodeList };

/// Reads the nodes' text as a T. Only an empty list gives the default: an empty text does not.
template <class T>
class XMLScalar final : public IXMLAttribute {
public:
    explicit XMLScalar(T defaultValue = {}) : _default(std::move(defaultValue)) {}

    [[nodiscard]] T read(const XmlList& nodes) const { return nodes.empty() ? _default : parse(textOf(nodes)); }
    Value defaultValue() const override { return _default; }
    Value getValue(const XmlList& nodes) const override { return read(nodes); }

private:
    [[nodiscard]] T parse(const std::string& text) const;

    T _default;
};

using XMLString = XMLScalar<std::string>;
using XMLNumber = XMLScalar<double>;
using XMLInteger = XMLScalar<std::int32_t>;
/// Only the texts "true" and "false" override the default.
using XMLBoolean = XMLScalar<bool>;

template <>
std::string XMLString::parse(const std::string& text) const;
template <>
double XMLNumber::parse(const std::string& text) const;
template <>
std::int32_t XMLInteger::parse(const std::string& text) const;
template <>
bool XMLBoolean::parse(const std::string& text) const;

/// Gives the first node.
class XMLAttribute final : public IXMLAttribute {
public:
    Value getValue(const XmlList& nodes) const override { return firstOf(nodes); }
};

/// Gives the list itself.
class XMLListAttribute final : public IXMLAttribute {
public:
    Value getValue(const XmlList& nodes) const override { return nodes; }
};

/// The reader for a kind of value, with the default converted to that kind.
class XMLPrimitive final : public IXMLAttribute {
public:
    explicit XMLPrimitive(ValueKind kind = ValueKind::Text, const Value& defaultValue = {});

    Value defaultValue() const override { return _reader->defaultValue(); }
    Value getValue(const XmlList& nodes) const override { return _reader->getValue(nodes); }

private:
    XMLReader _reader;
};

/// Gives the reader's value for the allowed texts, and its default for all others.
class XMLEnumeration final : public IXMLAttribute {
public:
    XMLEnumeration(XMLReader reader, std::vector<std::string> allowed)
        : _reader(std::move(reader)), _allowed(std::move(allowed)) {}

    Value defaultValue() const override { return _reader->defaultValue(); }
    Value getValue(const XmlList& nodes) const override;

private:
    XMLReader _reader;
    std::vector<std::string> _allowed;
};

/// The base of named readers that give their default for an empty list.
class AbstractXMLAttribute : public IXMLAttribute {
public:
    AbstractXMLAttribute(std::string name, Value defaultValue)
        : _name(std::move(name)), _default(std::move(defaultValue)) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    Value defaultValue() const final { return _default; }
    Value getValue(const XmlList& nodes) const final { return nodes.empty() ? _default : getValueInternal(nodes); }

protected:
    [[nodiscard]] virtual Value getValueInternal(const XmlList&) const { return {}; }

private:
    std::string _name;
    Value _default;
};

/// A list of the reader's values for the nodes' child elements, whatever their names.
class XMLListArray final : public AbstractXMLAttribute {
public:
    explicit XMLListArray(XMLReader reader, std::string name = "*", Value defaultValue = {})
        : AbstractXMLAttribute(std::move(name), std::move(defaultValue)), _reader(std::move(reader)) {}

private:
    Value getValueInternal(const XmlList& nodes) const override;

    XMLReader _reader;
};

/// A list of the reader's values for the nodes' children of one name; "*" takes texts as well.
class XMLChildrenArray final : public IXMLAttribute {
public:
    explicit XMLChildrenArray(XMLReader reader, std::string name = "*");

    Value defaultValue() const override { return Value::newList(); }
    Value getValue(const XmlList& nodes) const override;

private:
    XMLReader _reader;
    std::string _name;
};

/// A list of the reader's values for the pieces of the nodes' text. Each piece is parsed as XML content.
class XMLStringArray final : public IXMLAttribute {
public:
    XMLStringArray(XMLReader reader, std::string delimiter);

    Value defaultValue() const override { return Value::newList(); }
    Value getValue(const XmlList& nodes) const override;

private:
    XMLReader _reader;
    std::string _delimiter;
};

/// Nested lists after a pattern of levels separated by "/", the outermost first. A level is a child name ("row", "*"),
/// one delimiter in parentheses ("(::)"), or a run of one-character delimiters (",;").
class XMLArray final : public IXMLAttribute {
public:
    explicit XMLArray(XMLReader reader, std::string_view pattern = "*");

    Value defaultValue() const override { return Value::newList(); }
    Value getValue(const XmlList& nodes) const override { return _reader->getValue(nodes); }

private:
    XMLReader _reader;
};

}  // namespace tw
