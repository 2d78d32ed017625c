#pragma once

#include "builder/HandlerFactory.h"

/// The kinds of node in a builder script.
namespace tw {

/// Makes the object that a node describes, by its `var` or its `new`, and configures it with the node's members.
class ObjectHandler : public IHandler {
public:
    Value process(const Xml& node, const Value& context, HandlerFactory& factory) const override;

protected:
    ~ObjectHandler() = default;

    [[nodiscard]] Value constructObject(const Xml& node, const Value& context, HandlerFactory& factory) const;
    static void processChildren(const XmlNode& node, const Value& object, HandlerFactory& factory);
    [[nodiscard]] virtual std::string getObjectType(const XmlNode& node, const Value& context) const;
    [[nodiscard]] virtual Value processCustomClass(const XmlNode& node, const std::string& type, const Value& context,
                                                   HandlerFactory& factory) const;
};

/// The script's root element.
class RootHandler final : public ObjectHandler {
public:
    Value process(const Xml& node, const Value& context, HandlerFactory& factory) const override;
};

/// A node named like a property: assigns it, or configures the object that it already holds.
class PropertyHandler final : public ObjectHandler {
public:
    Value process(const Xml& node, const Value& context, HandlerFactory& factory) const override;

protected:
    std::string getObjectType(const XmlNode& node, const Value& context) const override;
    Value processCustomClass(const XmlNode& node, const std::string& type, const Value& context,
                             HandlerFactory& factory) const override;
};

/// "get": builds or finds an object and attaches it nowhere.
class GetNodeHandler final : public ObjectHandler {};

/// "set": builds an object whole, then appends it to a list or adds it to a display container.
class SetNodeHandler final : public ObjectHandler {
public:
    Value process(const Xml& node, const Value& context, HandlerFactory& factory) const override;
};

/// A node named like a method: calls it with the node's attributes and children as arguments.
class FunctionHandler final : public IHandler {
public:
    Value process(const Xml& node, const Value& context, HandlerFactory& factory) const override;
    [[nodiscard]] static Values processArguments(const XmlNode& node, HandlerFactory& factory);
};

/// "constructor": makes an instance of the class that is its context.
class ConstructorHandler final : public IHandler {
public:
    Value process(const Xml& node, const Value& context, HandlerFactory& factory) const override;
};

/// "include", or a node named like a template: runs a module's body against the context.
class IncludeNodeHandler final : public IHandler {
public:
    Value process(const Xml& node, const Value& context, HandlerFactory& factory) const override;
};

/// A member's value; none for one that can only be written.
[[nodiscard]] Value currentValueOf(const Value& context, std::string_view name);

}  // namespace tw
