#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/object/ClassRegistry.h"
#include "services/logging/LogEvent.h"

namespace tw {

/// The source of one category's records, which it sends as `LogEvent::LOG`. Message and sender show in their text form.
class ILogger : public EventDispatcher {
public:
    [[nodiscard]] virtual const std::string& category() const = 0;

    void debug(const Value& message, const Value& sender) { log(LogLevel::DEBUG, message, sender); }
    void info(const Value& message, const Value& sender) { log(LogLevel::INFO, message, sender); }
    void warn(const Value& message, const Value& sender) { log(LogLevel::WARN, message, sender); }
    void error(const Value& message, const Value& sender) { log(LogLevel::ERROR, message, sender); }
    void fatal(const Value& message, const Value& sender) { log(LogLevel::FATAL, message, sender); }
    virtual void log(LogLevel level, const Value& message, const Value& sender) = 0;
};

/// A logger that has delivered each record when `log` returns.
class Logger : public ILogger {
public:
    explicit Logger(std::string category) : _category(std::move(category)) {}

    const std::string& category() const override { return _category; }
    void log(LogLevel level, const Value& message, const Value& sender) override;

private:
    std::string _category;
};

/// The sender with which a static facade logs, registered or not: it shows as "[class Name]". An object logs with
/// `share(*this)`.
template <class Facade>
[[nodiscard]] Value classSender() {
    return ClassRef(std::make_shared<Class>(shortTypeName(typeid(Facade))));
}

}  // namespace tw
