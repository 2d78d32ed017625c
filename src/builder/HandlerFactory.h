#pragma once

#include "builder/ReferenceHandlerFactory.h"

namespace tw {

class HandlerFactory;

/// Does what one node of a script, an element or an attribute, says to its context. Handlers keep no state.
class IHandler {
public:
    virtual Value process(const Xml& node, const Value& context, HandlerFactory& factory) const = 0;

protected:
    ~IHandler() = default;
};

/// Chooses the handler for each node of a script, and holds what the handlers share.
class HandlerFactory : public IDestructor {
public:
    explicit HandlerFactory(IBuilderLibrary& library) : _reference(library, _contexts) {}

    /// Runs a script against a context; without one, the root element makes it. Returns the context.
    Value process(const Xml& root, const Value& context);
    /// Runs the handler that `getHandler` chooses.
    Value processNode(const Xml& node, const Value& context);
    [[nodiscard]] const IHandler& getHandler(const XmlNode& node, const Value& context) const;

    /// The body of the module of that name or, for a number, at that position.
    [[nodiscard]] Xml getModule(const Value& id) const;
    [[nodiscard]] const XmlList& modules() const { return _modules; }
    void setModules(XmlList modules) { _modules = std::move(modules); }

    [[nodiscard]] IBuilderLibrary& library() const { return _reference.library(); }
    [[nodiscard]] BuilderContexts& contexts() { return _contexts; }
    [[nodiscard]] ReferenceHandlerFactory& reference() { return _reference; }

    void destructor() override;

private:
    [[nodiscard]] Xml findModule(std::string_view name) const;

    XmlList _modules;
    BuilderContexts _contexts;
    ReferenceHandlerFactory _reference;
    int _depth = 0;
};

}  // namespace tw
