/*
 * Runs builds with one builder per program, held in program state. `init` has to come before the
 * static `build`, which lends that builder a context and a script for the run. The member `build`
 * passes copies of the two to the handler factory while the builder itself is in scope as
 * `builder`. Modules and classes stay with the builder from one build to the next, until they are
 * replaced or torn down.
 */
#include "builder/ObjectBuilder.h"

#include <utility>

#include "builder/BuilderSyntax.h"
#include "builder/ObjectBuilderLog.h"
#include "runtime/Runtime.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

struct ProgramBuilder {
    Ref<ObjectBuilder> instance;
};

Ref<ObjectBuilder>& instance() {
    return programState<ProgramBuilder>().instance;
}

/// Gives the builder a script and a context for one build, and the previous ones back however that ends.
class Assignment {
public:
    // The old context and root are copied by the initialisers, before the setters overwrite them.
    // A static build started inside another one thus gives the outer one its own back.
    Assignment(ObjectBuilder& builder, const Value& context, const Xml& root)
        : _builder(builder), _context(builder.context()), _root(builder.root()) {
        builder.setContext(context);
        builder.setRoot(root);
    }
    Assignment(const Assignment&) = delete;
    Assignment& operator=(const Assignment&) = delete;
    ~Assignment() {
        _builder.setContext(std::move(_context));
        _builder.setRoot(std::move(_root));
    }

private:
    ObjectBuilder& _builder;
    Value _context;
    Xml _root;
};

}  // namespace

void ObjectBuilder::describe(ClassBuilder<ObjectBuilder>& type) {
    type.property("root", &ObjectBuilder::root, &ObjectBuilder::setRoot);
    type.property("context", &ObjectBuilder::context, &ObjectBuilder::setContext);
    type.property("library", &ObjectBuilder::library, &ObjectBuilder::setLibrary);
    type.property("modules", &ObjectBuilder::modules, &ObjectBuilder::setModules);
    // Reads as the whole list of modules, but an assignment appends to it.
    type.property("additionalModules", &ObjectBuilder::modules, &ObjectBuilder::setAdditionalModules);
    type.property("additionalClasses", &ObjectBuilder::additionalClasses, &ObjectBuilder::setAdditionalClasses);
    type.property("log", &ObjectBuilder::log, &ObjectBuilder::setLog);
    // The cast picks the member function over the static `build`, which takes a context and a
    // script.
    type.method("build", static_cast<Value (ObjectBuilder::*)()>(&ObjectBuilder::build));
    type.method("destructor", &ObjectBuilder::destructor);
    type.staticProperty("initiated", &ObjectBuilder::initiated);
}

void ObjectBuilder::init(const Value& classes, const XmlList& modules) {
    if (initiated()) return;
    instance() = make<ObjectBuilder>();
    instance()->setAdditionalClasses(classes);
    instance()->setAdditionalModules(modules);
}

bool ObjectBuilder::initiated() {
    return instance() != nullptr;
}

void ObjectBuilder::build(const Value& context, const Xml& root) {
    if (!initiated()) throw Error("The object builder has not been initialised");
    const Assignment assignment(*instance(), context, root);
    instance()->build();
}

Value ObjectBuilder::build() {
    const BuilderContexts::Scope scope(_factory.contexts(), BuilderSyntax::BUILDER, share(*this));
    // Copies, since the script can assign to both.
    return _factory.process(Xml(_root), Value(_context));
}

void ObjectBuilder::setAdditionalModules(const XmlList& modules) {
    // Added modules go last, and the lookup by name takes the first match, so an earlier module of
    // the same name stays in force.
    XmlList all = _factory.modules();
    all.insert(all.end(), modules.begin(), modules.end());
    setModules(std::move(all));
}

bool ObjectBuilder::log() const {
    // The switch is kept for the program, not for this builder.
    return ObjectBuilderLog::enabled();
}

void ObjectBuilder::setLog(bool enabled) {
    ObjectBuilderLog::setEnabled(enabled);
}

void ObjectBuilder::destructor() {
    _root.reset();
    _context = {};
    _factory.destructor();
}

}  // namespace tw
