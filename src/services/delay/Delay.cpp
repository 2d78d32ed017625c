/*
 * Runs a callback from a timer with a single tick, and keeps a list and a map by id of delays for
 * the whole program. `construct` connects the tick to `fire`, which calls back and, unless the
 * delay repeats, ends in `destructor`. `destroy` and `destroyById` cancel through the same method.
 */
#include "services/delay/Delay.h"

#include "runtime/Runtime.h"

namespace tw {
namespace {

struct KnownDelays {
    std::vector<Ref<Delay>> listed;
    Delay::Named named;
};

}  // namespace

Delay::Delay(int milliseconds, Callback callback, bool repeat)
    : Timer(milliseconds, 1), _callback(std::move(callback)), _repeat(repeat) {}

void Delay::construct() {
    Timer::construct();
    if (delay() > 0) {
        addEventListener(TICK, {this, &Delay::fire});
    } else {
        fire();
    }
}

Ref<Delay> Delay::wait(int milliseconds, Callback callback, std::string_view id) {
    std::erase_if(inDelays(), [](const auto& listed) { return listed->completed(); });
    auto delay = make<Delay>(milliseconds, std::move(callback), false);
    delay->start();
    if (!id.empty()) delays()[std::string(id)] = delay;
    return delay;
}

Delay::Named& Delay::delays() {
    return programState<KnownDelays>().named;
}

void Delay::destroyById(std::string_view id) {
    const auto found = delays().find(id);
    // The entry leaves the map first, and the extracted node keeps the delay alive until its
    // `destructor` has returned.
    if (found != delays().end()) delays().extract(found).mapped()->destructor();
}

std::vector<Ref<Delay>>& Delay::inDelays() {
    return programState<KnownDelays>().listed;
}

void Delay::destroy() {
    // The list is emptied before the loop, so nothing that runs during it can change what it walks
    // over.
    for (const auto& delay : std::exchange(inDelays(), {})) delay->destructor();
}

void Delay::start() {
    reset();
    Timer::start();
}

void Delay::destructor() {
    stop();
    removeEventListener(TICK, {this, &Delay::fire});
    _callback = {};
}

void Delay::fire() {
    _callback.call();
    // Set after the call, so a `wait` made inside the callback does not yet drop this delay from
    // the list.
    _completed = true;
    if (!_repeat) destructor();
}

}  // namespace tw
