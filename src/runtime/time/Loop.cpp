#include "runtime/time/Loop.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Host.h"
#include "runtime/time/Timer.h"

namespace tw {
namespace {

/// Moments closer than this are the same one; frame times are not exact in binary.
constexpr double INSTANT = 1e-6;

/// Sends frame events to listeners that know nothing of each other, so one's error must not cost another its frame.
class FrameSource : public EventDispatcher {
protected:
    void notify(const Listener& listener, Event& event) override {
        loop().guard([&] { listener(event); });
    }
};

std::int64_t frameAt(double moment) {
    return static_cast<std::int64_t>(std::floor((moment + INSTANT) / Loop::FRAME_MILLISECONDS));
}

}  // namespace

Loop::Loop(Host& host) : _host(host), _frames(make<FrameSource>()), _lastFrame(frameAt(host.runTime())) {}

Loop::~Loop() = default;

void Loop::post(Task task) {
    _posted.push_back(std::move(task));
}

void Loop::guard(const Task& task) {
    try {
        task();
    } catch (const std::exception& error) {
        _host.reportError(error.what());
    }
}

void Loop::retain(Object& object) {
    if (std::ranges::find(_retained, &object, &Ref<Object>::get) == _retained.end()) _retained.push_back(share(object));
}

void Loop::release(const Object& object) {
    const auto found = std::ranges::find(_retained, &object, &Ref<Object>::get);
    if (found == _retained.end()) return;
    // The caller is often the object itself, which must outlive its own call.
    _released.push_back(std::move(*found));
    _retained.erase(found);
}

double Loop::nextFrame() const {
    return static_cast<double>(_lastFrame + 1) * FRAME_MILLISECONDS;
}

std::optional<double> Loop::nextWork() const {
    if (!_posted.empty()) return _host.runTime();
    std::optional<double> next;
    if (!_alarms.empty()) next = _alarms.front().due;
    if (_frames->hasEventListener(Event::FRAME)) next = std::min(nextFrame(), next.value_or(nextFrame()));
    return next;
}

void Loop::runDue() {
    // In the order of their moments, so that a wait begun by a timer gets no frame from before it. Frames that were
    // missed are dropped, not made up for in a burst.
    const double now = _host.runTime();
    if (const auto frame = frameAt(now); frame > _lastFrame) {
        runAlarms(static_cast<double>(frame) * FRAME_MILLISECONDS - INSTANT);
        _lastFrame = frame;
        _frames->dispatchEvent(Event(Event::FRAME));
    }
    runAlarms(now + INSTANT);
}

void Loop::runAlarms(double until) {
    while (!_alarms.empty() && _alarms.front().due <= until) {
        const Alarm alarm = std::move(_alarms.front());
        _alarms.erase(_alarms.begin());
        guard([&] { alarm.timer->tick(alarm.due); });
    }
}

void Loop::runPosted() {
    // Tasks that post each other without end are left for the next turn, so that input and drawing still get theirs.
    constexpr int MAX_ROUNDS = 64;
    for (int round = 0; round < MAX_ROUNDS && !_posted.empty(); ++round) {
        for (const auto& task : std::exchange(_posted, {})) guard(task);
    }
    _released.clear();
}

void Loop::clear() {
    _alarms.clear();
    _posted.clear();
    _retained.clear();
    _released.clear();
    _frames = make<FrameSource>();
}

void Loop::schedule(Timer& timer, double due) {
    _alarms.insert(std::ranges::upper_bound(_alarms, due, {}, &Alarm::due), {due, share(timer)});
}

void Loop::cancel(const Timer& timer) {
    const auto found = std::ranges::find_if(_alarms, [&](const Alarm& alarm) { return alarm.timer.get() == &timer; });
    if (found == _alarms.end()) return;
    _released.push_back(std::move(found->timer));
    _alarms.erase(found);
}

}  // namespace tw
