#pragma once

#include "builder/HandlerFactory.h"
#include "services/resources/BuilderLibraryShell.h"

namespace tw {

/// Turns an XML script into configured objects. It reaches them by name alone, so any registered class can be built.
///
///     <set new="ActionButton" name="play">             makes an object, sets a property, attaches it to its context
///         <data var="parent.elements.title"/>          a property from a reference expression
///         <setSize><set new="Number">60</set>...       a method call, with its arguments
///         <include>tooltip</include>                   runs a module
///     </set>
///
/// A failure ends the build; what was attached stays, and the builder is ready for the next.
class ObjectBuilder final : public Object, public IDestructor {
public:
    /// Makes the program's builder, with a table of class ids as `BuilderLibraryShell` takes it. Later calls do
    /// nothing.
    static void init(const Value& classes, const XmlList& modules = {});
    [[nodiscard]] static bool initiated();
    /// Runs the members of the script's root element against the context.
    static void build(const Value& context, const Xml& root);

    static void describe(ClassBuilder<ObjectBuilder>& type);

    /// Runs `root` against `context`, or against the object that `root` makes when there is none, and returns that.
    Value build();

    [[nodiscard]] const Xml& root() const { return _root; }
    void setRoot(Xml root) { _root = std::move(root); }
    [[nodiscard]] const Value& context() const { return _context; }
    void setContext(Value context) { _context = std::move(context); }

    /// The library that is asked after the table of class ids; null at first.
    [[nodiscard]] const Ref<IBuilderLibrary>& library() const { return _library->library(); }
    void setLibrary(Ref<IBuilderLibrary> library) { _library->setLibrary(std::move(library)); }
    [[nodiscard]] const Value& additionalClasses() const { return _library->classes(); }
    void setAdditionalClasses(const Value& classes) { _library->setClasses(classes); }

    [[nodiscard]] const XmlList& modules() const { return _factory.modules(); }
    void setModules(XmlList modules) { _factory.setModules(std::move(modules)); }
    /// Appends to the modules.
    void setAdditionalModules(const XmlList& modules);

    [[nodiscard]] bool log() const;
    void setLog(bool enabled);

    void destructor() override;

private:
    Xml _root;
    Value _context;
    Ref<BuilderLibraryShell> _library = make<BuilderLibraryShell>();
    HandlerFactory _factory{*_library};
};

}  // namespace tw
