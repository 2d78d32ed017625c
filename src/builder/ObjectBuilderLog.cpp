/*
 * Keeps the latest line and the indentation of the trace in program state; a step logs itself,
 * then deepens the indentation until it is destroyed.
 */
#include "builder/ObjectBuilderLog.h"

#include "runtime/Runtime.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

struct Trace {
    bool enabled = false;
    std::size_t indentation = 0;
    std::string lastLine;
};

Trace& trace() {
    return programState<Trace>();
}

void outdent(std::size_t& indentation) {
    // The count is unsigned, so going below zero would wrap to a huge indentation.
    if (indentation > 0) --indentation;
}

}  // namespace

ObjectBuilderLog::Step::Step(const Value& sender, std::string_view message) : _indentation(trace().indentation) {
    log(sender, message);
    left();
}

ObjectBuilderLog::Step::~Step() {
    outdent(_indentation);
}

bool ObjectBuilderLog::enabled() {
    return trace().enabled;
}

void ObjectBuilderLog::setEnabled(bool enabled) {
    trace().enabled = enabled;
}

void ObjectBuilderLog::left() {
    ++trace().indentation;
}

void ObjectBuilderLog::right() {
    outdent(trace().indentation);
}

void ObjectBuilderLog::log(const Value& sender, std::string_view message) {
    // Steps change the indentation even while logging is off, so switching it on during a build
    // starts at the right depth.
    if (!enabled()) return;
    const std::string shown(firstCharacters(message, MAX_MSG_LNG));
    // Four spaces a level, so depth 2 gives 8.
    trace().lastLine = std::string(4 * trace().indentation, ' ') + sender.toString() + " " + shown +
                       (shown.size() < message.size() ? "..." : "");
}

const std::string& ObjectBuilderLog::lastLine() {
    return trace().lastLine;
}

}  // namespace tw
