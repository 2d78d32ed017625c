/*
 * Picks a handler for each script node and runs it. `process` starts a build at the root handler;
 * handlers call `processNode` for the nodes inside, so the two recurse through the script and
 * count on one `_depth`. `getHandler` tries the keywords `set` and `get` first, then modules, then
 * the context's own members.
 */
#include "builder/HandlerFactory.h"

#include "builder/BuilderSyntax.h"
#include "builder/Handlers.h"
#include "builder/Nesting.h"
#include "builder/ObjectBuilderLog.h"
#include "runtime/xml/Xml.h"
#include "services/resources/BuilderLibraryShell.h"

namespace tw {

Value HandlerFactory::process(const Xml& root, const Value& context) {
    const Nesting nesting(_depth, "Builds are nested too deeply");
    // A failed build can leave a module level behind, which this build's first object would
    // otherwise take.
    _contexts.setLevel(BuilderContexts::LEVEL_THIS);
    return getHandlerByClass<RootHandler>().process(root, context, *this);
}

Value HandlerFactory::processNode(const Xml& node, const Value& context) {
    const Nesting nesting(_depth, "The script is nested too deeply; a module may be including itself");
    const ObjectBuilderLog::Step step(context, node->name());
    return getHandler(*node, context).process(node, context, *this);
}

const IHandler& HandlerFactory::getHandler(const XmlNode& node, const Value& context) const {
    const auto& name = node.name();
    if (name == BuilderSyntax::SET) return getHandlerByClass<SetNodeHandler>();
    if (name == BuilderSyntax::GET) return getHandlerByClass<GetNodeHandler>();

    const Xml module = findModule(name);
    // A template therefore takes a node even if the context has a member of that name; a module
    // without `template="true"` needs an include.
    if (name == BuilderSyntax::INCLUDE || (module && module->attribute(BuilderSyntax::TEMPLATE) == "true")) {
        return getHandlerByClass<IncludeNodeHandler>();
    }
    if (node.isText() || !(context.acceptsAnyName() || context.hasMember(name))) {
        throw Error("No handler exists in context of " + context.toString() + " for node:\n" + name + "=" +
                    (node.isElement() ? node.markup() : node.text()));
    }
    // A member that can only be written has no current value and so goes to the property handler.
    if (currentValueOf(context, name).function()) return getHandlerByClass<FunctionHandler>();
    return getHandlerByClass<PropertyHandler>();
}

Xml HandlerFactory::findModule(std::string_view name) const {
    for (const auto& module : _modules) {
        if (module->isElement() && module->name() == name) return module;
    }
    return nullptr;
}

Xml HandlerFactory::getModule(const Value& id) const {
    Xml module;
    // A text is a name even if it looks like a number. A negative number such as -1 turns into a
    // huge position in the cast and fails the range test.
    if (!id.isNumber()) {
        module = findModule(id.toString());
    } else if (const auto position = static_cast<std::size_t>(id.toInt32()); position < _modules.size()) {
        module = _modules[position];
    }
    if (!module || module->children().empty()) throw Error("No module with id: " + id.toString());
    return module->children().front();
}

void HandlerFactory::destructor() {
    _contexts.destructor();
    library().destructor();
    _reference.destructor();
    _modules.clear();
}

}  // namespace tw
