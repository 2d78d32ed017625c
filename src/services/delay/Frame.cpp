/*
 * Counts the loop's frames down and then runs a callback. `start` rewinds the count, has the loop
 * retain the object and listens for frames; `onFrame` counts, and `complete` stops, calls back and
 * cleans up. `stop` undoes what `start` did to the loop, with `_running` keeping the two paired.
 */
#include "services/delay/Frame.h"

#include "runtime/Runtime.h"
#include "runtime/object/Numbers.h"
#include "runtime/time/Loop.h"

namespace tw {
namespace {

struct ListedFrames {
    std::vector<Ref<Frame>> list;
};

}  // namespace

Ref<Frame> Frame::wait(int frames, Callback callback) {
    std::erase_if(inDelays(), [](const auto& listed) { return listed->completed(); });
    auto frame = make<Frame>(frames, std::move(callback));
    frame->start();
    return frame;
}

std::vector<Ref<Frame>>& Frame::inDelays() {
    return programState<ListedFrames>().list;
}

void Frame::destroy() {
    for (const auto& frame : std::exchange(inDelays(), {})) frame->destructor();
}

void Frame::setDelay(double frames) {
    _frames = toInt32(frames);
}

void Frame::reset() {
    _remaining = _frames;
    stop();
}

void Frame::start() {
    reset();
    if (_frames <= 0) return complete();
    _running = true;
    loop().retain(*this);
    loop().frames().addEventListener(Event::FRAME, {this, &Frame::onFrame});
}

void Frame::stop() {
    // `reset` stops even a wait that never ran, and that one has nothing to release.
    if (!_running) return;
    _running = false;
    loop().frames().removeEventListener(Event::FRAME, {this, &Frame::onFrame});
    // Comes last, since the loop may hold the only reference to this object.
    loop().release(*this);
}

void Frame::destructor() {
    stop();
    _callback = nullptr;
}

void Frame::onFrame() {
    // With 2 frames, the first leaves 1 and the second leaves 0, which completes the wait.
    if (--_remaining <= 0) complete();
}

void Frame::complete() {
    // The callback may cancel this wait and let go of it.
    const auto self = share(*this);
    stop();
    // A copy is called, because the callback may replace or clear `_callback` while it runs.
    if (const Callback callback = _callback) callback();
    _completed = true;
    destructor();
}

}  // namespace tw
