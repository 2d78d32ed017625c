/*
 * Replaces sound with timers that fire once: each finite playback gets one that calls `onEnd`
 * after the computed length, and `_endings` finds it again for `stop`.
 */
#include "runtime/sound/SilentSpeaker.h"

#include "runtime/sound/OggLength.h"
#include "runtime/time/Timer.h"

namespace tw {

Playback::Id SilentSpeaker::play(Playback playback) {
    return playFrom(std::move(playback), 0);
}

Playback::Id SilentSpeaker::playFrom(Playback playback, double playedMilliseconds) {
    // Drops entries whose timers are gone, so that the map does not grow with every playback.
    std::erase_if(_endings, [](const auto& ending) { return ending.second.expired(); });
    ++_lastId;
    if (playback.loops == Playback::ENDLESS) return _lastId;

    const double length = oggLength(playback.ogg.view()).value_or(UNKNOWN_LENGTH);
    // A sound of 2000 milliseconds with 2 loops, 500 of them played, has 2000 * 3 - 500 = 5500
    // left. `ENDLESS` has returned above, so the addition can not overflow.
    const auto timer = make<Timer>(length * (playback.loops + 1) - playedMilliseconds, 1);
    timer->addEventListener(Event::COMPLETE, Listener([onEnd = std::move(playback.onEnd)](Event&) { onEnd(); }));
    timer->start();
    _endings[_lastId] = timer;
    return _lastId;
}

void SilentSpeaker::stop(Playback::Id id) {
    const auto ending = _endings.extract(id);
    if (const auto timer = ending ? ending.mapped().lock() : nullptr) timer->stop();
}

}  // namespace tw
