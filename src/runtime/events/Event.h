#pragma once

#include <string>
#include <string_view>

namespace tw {

class EventDispatcher;

enum class EventPhase { Capture, Target, Bubble };

/// Something that happened, told apart by its type text. An event is a plain value that lives for its dispatch.
class Event {
public:
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view CONNECT = "connect";
    /// Sent by `Loop::frames()` sixty times a second.
    static constexpr std::string_view FRAME = "frame";

    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : _type(type), _bubbles(bubbles), _cancelable(cancelable) {}
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
    virtual ~Event() = default;

    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] bool bubbles() const { return _bubbles; }
    [[nodiscard]] bool cancelable() const { return _cancelable; }

    /// Where the event was dispatched, and whose listener runs now. Both are valid during the dispatch only.
    [[nodiscard]] EventDispatcher* target() const { return _target; }
    [[nodiscard]] EventDispatcher* currentTarget() const { return _currentTarget; }
    [[nodiscard]] EventPhase phase() const { return _phase; }

    /// Asks the sender of a cancelable event not to go on with what it announced.
    void preventDefault() { _defaultPrevented = _cancelable; }
    [[nodiscard]] bool isDefaultPrevented() const { return _defaultPrevented; }

    /// The current target's remaining listeners still run; no further object's do.
    void stopPropagation() { _stopped = true; }
    /// No further listener runs.
    void stopImmediatePropagation() { _stopped = _stoppedAtOnce = true; }

private:
    friend class EventDispatcher;

    std::string _type;
    bool _bubbles;
    bool _cancelable;
    bool _defaultPrevented = false;
    bool _stopped = false;
    bool _stoppedAtOnce = false;
    EventPhase _phase = EventPhase::Target;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

}  // namespace tw
