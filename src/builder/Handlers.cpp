/*
 * Carries out the nodes of a script. An object node is made first, then pushed as a scope, and
 * then its attributes and child elements are run against it through the factory, which leads back
 * into these handlers. The object handlers differ in how they pick a type and in what they do with
 * the finished object. Method and constructor nodes gather their arguments in a temporary list, to
 * which `set` appends. An include sends a module's body back through the factory with the
 * including context.
 */
#include "builder/Handlers.h"

#include <algorithm>
#include <optional>

#include "builder/BuilderSyntax.h"
#include "runtime/display/Container.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"
#include "services/resources/BuilderLibraryShell.h"

namespace tw {
namespace {

using Syntax = BuilderSyntax;
using Scope = BuilderContexts::Scope;

bool isPrimitiveType(std::string_view type) {
    constexpr std::string_view PRIMITIVES[] = {"", "int", "uint", "Number", "Boolean", "String", "XML", "XMLList"};
    return std::ranges::count(PRIMITIVES, type) > 0;
}

/// A value with no members for a script to set: a boolean, a number, a text or XML.
bool isPrimitive(const Value& value) {
    using Kind = Value::Kind;
    constexpr Kind PRIMITIVES[] = {Kind::Boolean, Kind::Number, Kind::Text, Kind::Xml, Kind::XmlList};
    return std::ranges::count(PRIMITIVES, value.kind()) > 0;
}

Value processPrimitiveType(const XmlNode& node, std::string_view type) {
    const auto& children = node.children();
    // Without a type, a single child gives XML and several give a list; text next to an element
    // counts as a child too.
    if (type.empty() && node.hasElements()) type = children.size() == 1 ? "XML" : "XMLList";
    if (type == "XML") return children.empty() ? nullptr : children.front();
    if (type == "XMLList") return children;

    const auto text = node.text();
    // So an untyped "true" gives a boolean, while an untyped 60 stays a text and needs
    // `new="Number"`.
    if (type.empty()) type = contains(text, "true") || contains(text, "false") ? "Boolean" : "String";
    if (type == "Boolean") return text == "true";
    return classRegistry().getClass(type)->convert(text);
}

void addDisplayChild(Container& container, const Value& object) {
    const auto child = object.as<DisplayObject>();
    if (!child || !attempt([&] { container.addChild(child); }))
        throw Error("Can not add display child " + object.toString());
}

}  // namespace

Value currentValueOf(const Value& context, std::string_view name) {
    if (const auto object = context.object()) {
        const auto* member = object->classOf()->findMember(name);
        if (member && !member->read && !member->call) return {};
    }
    return context.readMember(name);
}

Value ObjectHandler::process(const Xml& node, const Value& context, HandlerFactory& factory) const {
    // An include sets the level for this one object. It is taken and reset before the object is
    // made, so that objects built for its constructor or its members get LEVEL_THIS.
    const auto level = factory.contexts().level();
    factory.contexts().setLevel(BuilderContexts::LEVEL_THIS);
    // Made before it is pushed: in its `var` and its constructor's arguments, "this" is still the context.
    Value object = constructObject(node, context, factory);
    const Scope scope(factory.contexts(), level, object);
    processChildren(*node, object, factory);
    return object;
}

Value ObjectHandler::constructObject(const Xml& node, const Value& context, HandlerFactory& factory) const {
    // `var` wins: with it, `new` and a `constructor` child have no effect.
    if (const auto reference = node->attribute(Syntax::VAR); !reference.empty())
        return factory.reference().resolve(reference);
    const auto type = getObjectType(*node, context);
    return isPrimitiveType(type) ? processPrimitiveType(*node, type)
                                 : processCustomClass(*node, type, context, factory);
}

void ObjectHandler::processChildren(const XmlNode& node, const Value& object, HandlerFactory& factory) {
    // A primitive made from the node has already used up its content, which must not run again as
    // members.
    if (isPrimitive(object)) return;
    // Copies of the lists, since a script can reach its own nodes.
    for (const auto& attribute : XmlList(node.attributes())) {
        if (!Syntax::isReservedAttribute(attribute->name())) factory.processNode(attribute, object);
    }
    // Elements run after the attributes and so see the properties that those have set; text
    // between them is passed over.
    for (const auto& child : node.elements()) {
        if (Syntax::includeInMemberList(child->name())) factory.processNode(child, object);
    }
}

std::string ObjectHandler::getObjectType(const XmlNode& node, const Value&) const {
    return node.attribute(Syntax::NEW);
}

Value ObjectHandler::processCustomClass(const XmlNode& node, const std::string& type, const Value&,
                                        HandlerFactory& factory) const {
    const ClassRef definition = factory.library().getDefinition(type).asClass();
    if (!definition) throw Error("Incorrect class name " + type);
    const Xml constructor = node.element(Syntax::CONSTRUCTOR);
    return constructor ? getHandlerByClass<ConstructorHandler>().process(constructor, definition, factory)
                       : definition->create();
}

Value RootHandler::process(const Xml& node, const Value& context, HandlerFactory& factory) const {
    if (!node) throw Error("Root module does not exist");
    // A given context is configured as it is: the root's `var`, `new` and `constructor` are then
    // not looked at.
    Value object = context.isNone() ? constructObject(node, context, factory) : context;
    const Scope scope(factory.contexts(), BuilderContexts::LEVEL_ROOT, object);
    processChildren(*node, object, factory);
    return object;
}

Value PropertyHandler::process(const Xml& node, const Value& context, HandlerFactory& factory) const {
    Value value = ObjectHandler::process(node, context, factory);
    // Without `var` or `new`, a property that keeps returning the same object compares equal and
    // is not written, so a read-only one can still be configured. A new value is written after its
    // own members have run.
    if (value != currentValueOf(context, node->name())) context.writeMember(node->name(), value);
    return value;
}

std::string PropertyHandler::getObjectType(const XmlNode& node, const Value& context) const {
    if (auto type = node.attribute(Syntax::NEW); !type.empty()) return type;
    const Value current = currentValueOf(context, node.name());
    return current.isNone() ? "" : current.className();
}

Value PropertyHandler::processCustomClass(const XmlNode& node, const std::string& type, const Value& context,
                                          HandlerFactory& factory) const {
    // Gives the object that the property holds, so that the node's members change it in place.
    if (node.attribute(Syntax::NEW).empty()) return currentValueOf(context, node.name());
    return ObjectHandler::processCustomClass(node, type, context, factory);
}

Value SetNodeHandler::process(const Xml& node, const Value& context, HandlerFactory& factory) const {
    Value object = ObjectHandler::process(node, context, factory);
    // Arguments are gathered through this branch. In a context that is neither a list nor a
    // container, the object is still built and returned, but attached nowhere.
    if (auto* list = context.list()) {
        list->push_back(object);
    } else if (const auto container = context.as<Container>()) {
        addDisplayChild(*container, object);
    }
    return object;
}

Value FunctionHandler::process(const Xml& node, const Value& context, HandlerFactory& factory) const {
    return context.callMember(node->name(), processArguments(*node, factory));
}

// Two `set` children for the numbers 60 and 20 give {60, 20}; values from attributes would come
// before them, and a `get` child adds nothing. No scope is pushed for the list, so "this" in an
// argument means what it did around the call.
Values FunctionHandler::processArguments(const XmlNode& node, HandlerFactory& factory) {
    const Value arguments = Value::newList();
    for (const auto& attribute : XmlList(node.attributes())) {
        // Goes to the `set` handler directly, since `processNode` would look the attribute's name
        // up as a member of the list.
        getHandlerByClass<SetNodeHandler>().process(attribute, arguments, factory);
    }
    for (const auto& child : XmlList(node.children())) {
        if (child->isText())
            throw Error("The text \"" + child->text() + "\" inside <" + node.name() + "> is no argument");
        factory.processNode(child, arguments);
    }
    return *arguments.list();
}

Value ConstructorHandler::process(const Xml& node, const Value& context, HandlerFactory& factory) const {
    constexpr std::size_t MAX_ARGUMENTS = 5;
    const auto arguments = FunctionHandler::processArguments(*node, factory);
    // Five arguments pass and a sixth fails, after all of them have been built.
    if (arguments.size() > MAX_ARGUMENTS) {
        throw Error("To large count of constructor arguments. Class " + context.toString() + ", node\n" + node->text());
    }
    return context.asClass()->create(arguments);
}

Value IncludeNodeHandler::process(const Xml& node, const Value& context, HandlerFactory& factory) const {
    const bool isTemplateCall = node->name() != Syntax::INCLUDE;
    const Xml body = factory.getModule(isTemplateCall ? node->name() : node->text());
    // Object handlers take the level and reset it. Set for a method call, it would stay behind for
    // the next object that is built.
    if (dynamic_cast<const ObjectHandler*>(&factory.getHandler(*body, context))) {
        factory.contexts().setLevel(BuilderContexts::LEVEL_MODULE);
    }
    std::optional<Scope> caller;
    // Expressions in a template's body reach the calling node as `xdata`; the scope lasts until
    // the body is done.
    if (isTemplateCall) caller.emplace(factory.contexts(), Syntax::XDATA, node);
    return factory.processNode(body, context);
}

}  // namespace tw
