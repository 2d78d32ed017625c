/*
 * Defines the records that loggers send to targets, and the scale that grades them. Other code can
 * copy the six levels but not make new ones, as the constructor is private. A record owns its
 * texts, and its category decides which targets it reaches.
 */
#pragma once

#include "runtime/events/Event.h"

namespace tw {

/// How grave a log record is. Loggers deliver every level; selecting is the business of a target's filter.
class LogLevel {
public:
    // Only declared here, since the class is still incomplete at this point; the values follow
    // below it.
    static const LogLevel ALL;
    static const LogLevel DEBUG;
    static const LogLevel INFO;
    static const LogLevel WARN;
    static const LogLevel ERROR;
    static const LogLevel FATAL;

    [[nodiscard]] constexpr int value() const { return _value; }
    [[nodiscard]] std::string toString() const { return std::string(_name); }
    [[nodiscard]] constexpr bool equals(LogLevel other) const { return _value == other._value; }
    /// True for this level and all graver ones.
    [[nodiscard]] constexpr bool includes(LogLevel other) const { return _value <= other._value; }

private:
    constexpr LogLevel(int value, std::string_view name) : _value(value), _name(name) {}

    int _value;
    // Views one of the literals below, which last as long as the program, so a copied level keeps
    // its name.
    std::string_view _name;
};

inline constexpr LogLevel LogLevel::ALL{0, "ALL"};
inline constexpr LogLevel LogLevel::DEBUG{1, "DEBUG"};
inline constexpr LogLevel LogLevel::INFO{2, "INFO"};
inline constexpr LogLevel LogLevel::WARN{3, "WARN"};
inline constexpr LogLevel LogLevel::ERROR{4, "ERROR"};
inline constexpr LogLevel LogLevel::FATAL{1000, "FATAL"};

/// One log record.
class LogEvent : public Event {
public:
    static constexpr std::string_view LOG = "log";

    LogEvent(std::string sender, std::string message, LogLevel level, std::string category)
        : Event(LOG),
          _sender(std::move(sender)),
          _message(std::move(message)),
          _level(level),
          _category(std::move(category)) {}

    [[nodiscard]] const std::string& sender() const { return _sender; }
    [[nodiscard]] const std::string& message() const { return _message; }
    [[nodiscard]] LogLevel level() const { return _level; }
    [[nodiscard]] const std::string& category() const { return _category; }

private:
    std::string _sender;
    std::string _message;
    LogLevel _level;
    std::string _category;
};

}  // namespace tw
