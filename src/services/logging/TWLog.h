#pragma once

#include "services/logging/Logger.h"

namespace tw {

class Container;
class ContextMenuTarget;

/// The program's log. The message comes first, then the sender: `share(*this)`, or `classSender<Facade>()`.
///
/// Before `initialize` nothing is logged or changed, and the getters give null, false or "".
class TWLog {
public:
    /// Starts keeping the category's lines for the user of the container. Only the first call that succeeds counts.
    /// Throws for an invalid category, and for a container that is null or the stage.
    static void initialize(const Ref<Container>& container, std::string_view category);

    static void debug(const Value& message, const Value& sender) { log(LogLevel::DEBUG, message, sender); }
    static void info(const Value& message, const Value& sender) { log(LogLevel::INFO, message, sender); }
    static void warn(const Value& message, const Value& sender) { log(LogLevel::WARN, message, sender); }
    static void error(const Value& message, const Value& sender) { log(LogLevel::ERROR, message, sender); }
    static void fatal(const Value& message, const Value& sender) { log(LogLevel::FATAL, message, sender); }
    static void log(LogLevel level, const Value& message, const Value& sender);

    [[nodiscard]] static Ref<ILogger> logger();
    [[nodiscard]] static Ref<ContextMenuTarget> target();
    /// The latest lines, oldest first.
    [[nodiscard]] static std::string getLog();

    /// Whether the user can get at the lines and the trace target is attached. Lines are kept either way.
    [[nodiscard]] static bool enabled();
    static void setEnabled(bool enabled);
    /// Changes only where `setEnabled` attaches and detaches the trace target from now on.
    static void setCategory(std::string_view category);
};

}  // namespace tw
