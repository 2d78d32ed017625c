#pragma once

#include "runtime/events/Event.h"

namespace tw {

class ProgressEvent : public Event {
public:
    static constexpr std::string_view PROGRESS = "progress";

    ProgressEvent(double bytesLoaded, double bytesTotal)
        : Event(PROGRESS), _bytesLoaded(bytesLoaded), _bytesTotal(bytesTotal) {}

    [[nodiscard]] double bytesLoaded() const { return _bytesLoaded; }
    /// 0 when the size is not known.
    [[nodiscard]] double bytesTotal() const { return _bytesTotal; }

private:
    double _bytesLoaded;
    double _bytesTotal;
};

/// The end of a load that failed, was refused or gave bytes that can not be used.
class LoadErrorEvent : public Event {
public:
    static constexpr std::string_view LOAD_ERROR = "load_error";

    explicit LoadErrorEvent(std::string message) : Event(LOAD_ERROR), _message(std::move(message)) {}

    [[nodiscard]] const std::string& message() const { return _message; }

private:
    std::string _message;
};

}  // namespace tw
