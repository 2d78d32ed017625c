/*
 * Holds the program's one log: a logger, a target that keeps lines for the user, and a trace
 * target. `initialize` attaches the first target and leaves it attached, while `setEnabled`
 * switches the user's access to it and attaches or detaches the trace target.
 */
#include "services/logging/TWLog.h"

#include "runtime/Runtime.h"
#include "services/logging/ContextMenuTarget.h"
#include "services/logging/ExpressionFormat.h"
#include "services/logging/Log.h"

namespace tw {
namespace {

/// All null until `initialize` has succeeded.
struct ProgramLog {
    std::string category;
    Ref<ILogger> logger;
    Ref<ContextMenuTarget> target;
    Ref<ILogTarget> trace;
};

ProgramLog& programLog() {
    return programState<ProgramLog>();
}

}  // namespace

void TWLog::initialize(const Ref<Container>& container, std::string_view category) {
    if (logger()) return;
    // Built aside and stored last: an invalid category or container throws before `programLog`
    // changes, so a later call can still succeed.
    ProgramLog made{std::string(category), Log::getLogger(category), make<ContextMenuTarget>(container),
                    make<TraceTarget>()};
    const auto format = std::make_shared<ExpressionFormat>("[{level}] {time} {sender}: {message}\n");
    made.target->setFormat(format);
    made.trace->setFormat(format);
    Log::addTarget(made.target, category);
    programLog() = std::move(made);
}

void TWLog::log(LogLevel level, const Value& message, const Value& sender) {
    if (logger()) logger()->log(level, message, sender);
}

Ref<ILogger> TWLog::logger() {
    return programLog().logger;
}

Ref<ContextMenuTarget> TWLog::target() {
    return programLog().target;
}

std::string TWLog::getLog() {
    return target() ? target()->getLog() : "";
}

bool TWLog::enabled() {
    return target() && target()->enabled();
}

void TWLog::setEnabled(bool enabled) {
    const ProgramLog& state = programLog();
    if (!state.target) return;
    state.target->setEnabled(enabled);
    // Detached in both cases; when enabling, it is then attached again as the last target of the
    // category.
    Log::removeTarget(*state.trace, state.category);
    if (enabled) Log::addTarget(state.trace, state.category);
}

void TWLog::setCategory(std::string_view category) {
    programLog().category = category;
}

}  // namespace tw
