#pragma once

#include "runtime/events/EventDispatcher.h"

namespace tw {

/// Sends `TICK` every `delay` milliseconds and, after `repeatCount` ticks (0: never), stops and sends
/// `Event::COMPLETE`. The loop keeps it alive while it runs.
class Timer : public EventDispatcher {
public:
    static constexpr std::string_view TICK = "tick";

    /// A delay below one millisecond counts as one.
    explicit Timer(double delay, int repeatCount = 0) : _delay(delay), _repeatCount(repeatCount) {}

    [[nodiscard]] double delay() const { return _delay; }
    /// A running timer starts its period again.
    virtual void setDelay(double delay);
    [[nodiscard]] int repeatCount() const { return _repeatCount; }
    virtual void setRepeatCount(int count) { _repeatCount = count; }
    /// The ticks since the last `reset`.
    [[nodiscard]] int currentCount() const { return _currentCount; }
    [[nodiscard]] bool running() const { return _running; }

    /// Does nothing while the timer runs.
    virtual void start();
    void stop();
    /// Stops, and sets the tick count to zero.
    void reset();

private:
    friend class Loop;

    [[nodiscard]] double period() const;
    void tick(double due);

    double _delay;
    int _repeatCount;
    int _currentCount = 0;
    bool _running = false;
};

}  // namespace tw
