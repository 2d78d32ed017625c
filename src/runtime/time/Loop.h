#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace tw {

class Host;
class Timer;

/// The program's one thread of work: frame events, timers and tasks put off for later. The host drives it.
///
/// An error that leaves a handler is reported to the host, and the loop goes on with the next.
class Loop {
public:
    using Task = std::function<void()>;

    static constexpr double FRAME_MILLISECONDS = 1000.0 / 60;

    explicit Loop(Host& host);
    ~Loop();

    /// The source of `Event::FRAME`. While nobody listens to it and no timer runs, the program sleeps.
    [[nodiscard]] EventDispatcher& frames() const { return *_frames; }

    /// Runs a task once the current handler has returned, and before the next picture is drawn.
    void post(Task task);
    /// Runs a task now and reports its error, if any, to the host.
    void guard(const Task& task);

    /// Keeps an object alive, for the sake of work that it has pending, until it is released.
    void retain(Object& object);
    void release(const Object& object);

    /// For the host: the run-time counter's value at which there is work next; none when only input can bring any.
    [[nodiscard]] std::optional<double> nextWork() const;
    /// For the host: the run-time counter's value at the next frame, whether or not anybody listens.
    [[nodiscard]] double nextFrame() const;
    /// For the host, on waking and before it delivers input: runs the timers and the frame that are due.
    void runDue();
    /// Runs the posted tasks, and those that they post.
    void runPosted();

    /// Drops all pending work.
    void clear();

private:
    friend class Timer;

    struct Alarm {
        double due;
        Ref<Timer> timer;
    };

    void schedule(Timer& timer, double due);
    void cancel(const Timer& timer);
    void runAlarms(double until);

    Host& _host;
    Ref<EventDispatcher> _frames;
    std::int64_t _lastFrame = 0;
    std::vector<Alarm> _alarms;  // by time, then in the order of scheduling
    std::vector<Task> _posted;
    std::vector<Ref<Object>> _retained;
    std::vector<Ref<Object>> _released;  // until the end of the turn
};

/// The loop of the running program.
[[nodiscard]] Loop& loop();

}  // namespace tw
