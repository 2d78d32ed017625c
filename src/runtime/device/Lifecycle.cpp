/*
 * Tracks whether the application is in front and whether its user is idle. The host drives
 * `setActive` and `close`, the input layer calls `noteInput`, and a one-shot timer leads to
 * `USER_IDLE`.
 */
#include "runtime/device/Lifecycle.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/device/Device.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"

namespace tw {

void Lifecycle::setKeepAwake(bool keepAwake) {
    _keepAwake = keepAwake;
    device().setKeepAwake(keepAwake);
}

void Lifecycle::setIdleThreshold(int seconds) {
    _idleThreshold = std::max(seconds, 0);
    if (_idleTimer) _idleTimer->stop();
    _idleTimer = nullptr;
    if (_idleThreshold == 0) return;

    // The factor is a double because an int product would overflow: 3,000,000 seconds are
    // 3,000,000,000 milliseconds.
    _idleTimer = make<Timer>(1000.0 * _idleThreshold, 1);
    _idleTimer->addEventListener(Event::COMPLETE, {this, &Lifecycle::onIdle});
    _idleTimer->start();
}

void Lifecycle::exit(int code) {
    device().exit(code);
}

void Lifecycle::setActive(bool active) {
    if (active == _active) return;
    // Changed before the event, so listeners that read `active()` see the new value.
    _active = active;
    loop().guard([&] { dispatchEvent(Event(active ? ACTIVATE : DEACTIVATE)); });
}

void Lifecycle::close() {
    // Listeners hear `DEACTIVATE` before the exit is requested, and since their errors are
    // guarded, they can't prevent it.
    setActive(false);
    if (_exitOnClose) exit();
}

void Lifecycle::noteInput() {
    if (!_idleTimer) return;
    // Counts the pause afresh: with a threshold of 5 seconds, input at second 3 moves the event to
    // second 8. A timer that has already fired is armed again.
    _idleTimer->reset();
    _idleTimer->start();
}

void Lifecycle::onIdle() {
    dispatchEvent(Event(USER_IDLE));
}

Lifecycle& lifecycle() {
    return programState<Lifecycle>();
}

}  // namespace tw
