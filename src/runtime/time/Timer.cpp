#include "runtime/time/Timer.h"

#include "runtime/time/Clock.h"
#include "runtime/time/Loop.h"

namespace tw {

void Timer::setDelay(double delay) {
    _delay = delay;
    if (!_running) return;
    stop();
    Timer::start();
}

double Timer::period() const {
    return _delay > 1 ? _delay : 1;
}

void Timer::start() {
    if (_running) return;
    _running = true;
    loop().schedule(*this, Clock::runTime() + period());
}

void Timer::stop() {
    if (_running) loop().cancel(*this);
    _running = false;
}

void Timer::reset() {
    stop();
    _currentCount = 0;
}

void Timer::tick(double due) {
    // The next tick is settled first, so that a listener may stop or restart the timer, or fail.
    ++_currentCount;
    const bool finished = _repeatCount > 0 && _currentCount >= _repeatCount;
    if (finished) {
        _running = false;
    } else {
        const double now = Clock::runTime();
        loop().schedule(*this, due + period() > now ? due + period() : now + period());
    }
    loop().guard([this] { dispatchEvent(Event(TICK)); });
    if (finished) dispatchEvent(Event(Event::COMPLETE));
}

}  // namespace tw
