#pragma once

#include "builder/BuilderContexts.h"
#include "builder/ReferencePath.h"

namespace tw {

class IBuilderLibrary;
class ReferenceHandlerFactory;

/// One step of a reference expression: it consumes text and turns the current value into the next. Steps keep no state.
class IReferenceHandler {
public:
    virtual Value process(ReferencePath& path, const Value& value, ReferenceHandlerFactory& factory) const = 0;

protected:
    ~IReferenceHandler() = default;
};

/// Evaluates reference expressions, such as `TWSkins.instance.getSkin('Background')` or `parent.elements.title`.
///
/// An expression starts at a context word, a class or a global function, and goes on by members, attributes and calls.
class ReferenceHandlerFactory : public IDestructor {
public:
    ReferenceHandlerFactory(IBuilderLibrary& library, BuilderContexts& contexts)
        : _library(library), _contexts(contexts) {}

    [[nodiscard]] Value resolve(std::string text);
    /// Goes on where the path stands, up to a "," or ")" of its own level or to the end.
    [[nodiscard]] Value resolve(ReferencePath& path);
    /// The step that fits the rest of the path and the current value.
    [[nodiscard]] const IReferenceHandler& getHandler(ReferencePath& path, const Value& value) const;
    /// `resolve` as a function for scripts. It fails once this evaluator is gone.
    [[nodiscard]] Function resolver() const;

    [[nodiscard]] IBuilderLibrary& library() const { return _library; }
    [[nodiscard]] BuilderContexts& contexts() const { return _contexts; }

    void destructor() override { _self.reset(); }

private:
    IBuilderLibrary& _library;
    BuilderContexts& _contexts;
    int _depth = 0;
    Ref<ReferenceHandlerFactory*> _self = std::make_shared<ReferenceHandlerFactory*>(this);
};

/// The one instance of a kind of step or handler.
template <class Handler>
[[nodiscard]] const Handler& getHandlerByClass() {
    static constexpr Handler HANDLER{};
    return HANDLER;
}

}  // namespace tw
