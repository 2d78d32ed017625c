/*
 * Steps a clock by hand and runs the program's loop at each moment where work is due. All passing
 * of time goes through advanceTo(), and changes from outside are followed by settle(), so callers
 * see the program at rest.
 */
#include "hosts/offscreen/OffscreenHost.h"

#include <algorithm>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/device/Lifecycle.h"
#include "runtime/display/InputRouter.h"
#include "runtime/time/Loop.h"

namespace tw {

void OffscreenHost::settle() {
    Runtime::current().finishTurn();
}

void OffscreenHost::advanceTime(double milliseconds) {
    advanceTo(_runTime + milliseconds);
}

void OffscreenHost::advanceFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Work already due runs first, so that nextFrame() names a frame still to come.
        loop().runDue();
        advanceTo(loop().nextFrame());
    }
}

void OffscreenHost::advanceTo(double moment) {
    settle();
    do {
        // Jumps to the next work but not past the goal: from 0 to 100 with a timer at 40, it stops
        // at 40 and then at 100. Overdue work runs at the present time, as the clock can't go
        // back.
        _runTime = std::clamp(loop().nextWork().value_or(moment), _runTime, std::max(moment, _runTime));
        loop().runDue();
        settle();
    } while (_runTime < moment);
}

void OffscreenHost::activate() {
    lifecycle().setActive(true);
    settle();
}

void OffscreenHost::deactivate() {
    input().abandonPresses();
    lifecycle().setActive(false);
    settle();
}

void OffscreenHost::setWallTime(double instant, int zoneOffset) {
    // wallTime() adds the run time again: after 5000 ms, an instant of 1000000 is stored as 995000
    // and reads as 1000000.
    _startWallTime = instant - _runTime;
    _zoneOffset = zoneOffset;
}

std::string OffscreenHost::storagePath(std::string_view name) const {
    return storageDirectory() + "/" + std::string(name);
}

std::vector<std::string> OffscreenHost::takeErrors() {
    return std::exchange(_errors, {});
}

}  // namespace tw
