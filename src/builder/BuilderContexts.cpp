/*
 * Keeps named stacks of values that grow and shrink as a build enters and leaves objects. A push
 * at a level needs a pop at the same level, since both touch the same stacks; Scope pairs them
 * through its destructor.
 */
#include "builder/BuilderContexts.h"

#include <span>

#include "builder/BuilderSyntax.h"

namespace tw {
namespace {

std::span<const std::string_view> stacksUpTo(BuilderContexts::Level level) {
    using Syntax = BuilderSyntax;
    static constexpr std::string_view STACKS[] = {Syntax::THIS,    Syntax::XTHIS, Syntax::MODULE,
                                                  Syntax::XMODULE, Syntax::ROOT,  Syntax::XROOT};
    // Each level adds a pair of names: LEVEL_THIS takes 2, LEVEL_MODULE 4 and LEVEL_ROOT 6. The
    // order of STACKS therefore has to follow that of Level.
    return {STACKS, 2 * (static_cast<std::size_t>(level) + 1)};
}

}  // namespace

BuilderContexts::Scope::Scope(BuilderContexts& contexts, Level level, const Value& object)
    : _leave([&contexts, level] { contexts.popAtLevel(level); }) {
    contexts.pushAtLevel(level, object);
}

// Only a view of the name is kept for the pop, so its text has to outlive the scope, as do the
// contexts.
BuilderContexts::Scope::Scope(BuilderContexts& contexts, std::string_view stack, const Value& object)
    : _leave([&contexts, stack] { contexts.popContext(stack); }) {
    contexts.pushContext(stack, object);
}

void BuilderContexts::pushAtLevel(Level level, const Value& object) {
    for (const auto name : stacksUpTo(level)) pushContext(name, object);
}

void BuilderContexts::popAtLevel(Level level) {
    for (const auto name : stacksUpTo(level)) popContext(name);
}

void BuilderContexts::pushContext(std::string_view name, const Value& object) {
    _contexts[std::string(name)].push_back(object);
}

void BuilderContexts::popContext(std::string_view name) {
    if (size(name) > 0) _contexts.find(name)->second.pop_back();
}

Value BuilderContexts::last(std::string_view name) const {
    // An empty stack gives index -1, which getAt turns into -2 and answers with an empty value.
    return getAt(name, size(name) - 1);
}

int BuilderContexts::size(std::string_view name) const {
    const auto stack = _contexts.find(name);
    return stack == _contexts.end() ? 0 : static_cast<int>(stack->second.size());
}

Value BuilderContexts::getAt(std::string_view name, int index) const {
    // With 3 entries, -1 becomes 1, just below the top at 2. The 64-bit sum keeps the lowest int
    // from overflowing.
    const auto place = index >= 0 ? index : std::int64_t{index} + size(name) - 1;
    return place >= 0 && place < size(name) ? _contexts.find(name)->second[place] : Value();
}

}  // namespace tw
