#include "runtime/time/Animation.h"

#include <cmath>
#include <utility>

#include "runtime/time/Clock.h"
#include "runtime/time/Loop.h"

namespace tw {
namespace {

// Frames fall on sixtieths of a second, which a real cannot hold exactly.
constexpr double LAST_STEP = 1 - 1e-9;

double easeOut(double progress) {
    return 1 - std::pow(1 - progress, 3);
}

}  // namespace

Ref<Animation> Animation::run(Plan plan) {
    auto animation = make<Animation>(std::move(plan));
    animation->_startTime = Clock::runTime();
    animation->_running = true;
    loop().retain(*animation);
    loop().frames().addEventListener(Event::FRAME, {animation.get(), &Animation::onFrame});
    return animation;
}

void Animation::stop() {
    if (!std::exchange(_running, false)) return;
    // The callbacks may hold whatever holds this animation.
    const Plan spent = std::exchange(_plan, {});
    loop().frames().removeEventListener(Event::FRAME, {this, &Animation::onFrame});
    loop().release(*this);
}

void Animation::finish() {
    if (!_running) return;
    const Plan plan = _plan;
    stop();
    plan.apply(plan.to);
    if (plan.onEnd) plan.onEnd();
}

void Animation::onFrame() {
    const double progress = _plan.seconds > 0 ? (Clock::runTime() - _startTime) / (1000 * _plan.seconds) : 1;
    if (progress >= LAST_STEP) return finish();

    const auto apply = _plan.apply;  // it may stop the animation
    try {
        apply(std::lerp(_plan.from, _plan.to, easeOut(progress)));
    } catch (...) {
        stop();
        throw;
    }
}

}  // namespace tw
