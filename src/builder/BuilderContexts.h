#pragma once

#include "runtime/object/Value.h"
#include "services/tools/IDestructor.h"

namespace tw {

/// The named stacks of the objects that a build is inside of, from which reference expressions start.
class BuilderContexts : public IDestructor {
public:
    /// Each level has a stack and its "x" twin. An object pushed at a level is on those of the lower levels too.
    enum Level { LEVEL_THIS, LEVEL_MODULE, LEVEL_ROOT };

    /// Has an object on the stacks of a level, or on one named stack, for the length of a scope, however that ends.
    class Scope {
    public:
        Scope(BuilderContexts& contexts, Level level, const Value& object);
        Scope(BuilderContexts& contexts, std::string_view stack, const Value& object);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _leave(); }

    private:
        std::function<void()> _leave;
    };

    /// The level at which the next object that is built gets pushed.
    [[nodiscard]] Level level() const { return _level; }
    void setLevel(Level level) { _level = level; }

    void pushAtLevel(Level level, const Value& object);
    void popAtLevel(Level level);
    void pushContext(std::string_view name, const Value& object);
    void popContext(std::string_view name);

    [[nodiscard]] Value last(std::string_view name) const;
    [[nodiscard]] int size(std::string_view name) const;
    /// From the bottom for 0 and up; -1 is the entry below the top. None outside the stack.
    [[nodiscard]] Value getAt(std::string_view name, int index) const;

    void destructor() override { _contexts.clear(); }

private:
    std::map<std::string, Values, std::less<>> _contexts;
    Level _level = LEVEL_THIS;
};

}  // namespace tw
