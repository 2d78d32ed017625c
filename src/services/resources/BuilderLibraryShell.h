#pragma once

#include "runtime/object/Value.h"
#include "services/tools/IDestructor.h"

namespace tw {

/// Finds what the names in a script stand for.
class IBuilderLibrary : public IDestructor {
public:
    /// A class or a global function; none when the name stands for nothing.
    [[nodiscard]] virtual Value getDefinition(std::string_view name) const = 0;
};

/// The record that gives a short id to a class, or to a qualified class name.
[[nodiscard]] Value classId(std::string_view id, Value cls);

/// A table of class ids in front of a next library or, without one, of the lookup by qualified name.
class BuilderLibraryShell : public Object, public IBuilderLibrary {
public:
    [[nodiscard]] const Ref<IBuilderLibrary>& library() const { return _library; }
    void setLibrary(Ref<IBuilderLibrary> next) { _library = std::move(next); }

    [[nodiscard]] const Value& classes() const { return _classes; }
    /// Refills the table from a list of `classId` records, or from an XML list of elements with the attributes "alias"
    /// and "name". Anything else empties it.
    void setClasses(const Value& source);

    Value getDefinition(std::string_view name) const override;
    /// Tears the next library down too.
    void destructor() override;

private:
    Ref<IBuilderLibrary> _library;
    Value _classes;
    NamedValues _aliases;
};

}  // namespace tw
