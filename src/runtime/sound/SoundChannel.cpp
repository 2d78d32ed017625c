/*
 * Ties a channel to one playback: `start` has the loop retain it, and whichever of `stop` and
 * `finish` ends the playback releases it.
 */
#include "runtime/sound/SoundChannel.h"

#include <utility>

#include "runtime/Host.h"
#include "runtime/Runtime.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/time/Loop.h"

namespace tw {

void SoundChannel::describe(ClassBuilder<SoundChannel>& type) {
    type.extends<EventDispatcher>();
    type.property("playing", &SoundChannel::playing);
    type.method("stop", &SoundChannel::stop);
}

void SoundChannel::start(Playback playback) {
    // Held weakly, so that the speaker's callback alone does not keep the channel alive.
    playback.onEnd = [weak = Weak<SoundChannel>(share(*this))] {
        if (const auto channel = weak.lock()) channel->finish();
    };
    _playback = Runtime::current().host().speaker().play(std::move(playback));
    loop().retain(*this);
}

void SoundChannel::stop() {
    // A second `stop`, or one after the end, must not release the channel again.
    if (!_playback) return;
    Runtime::current().host().speaker().stop(*_playback);
    _playback.reset();
    loop().release(*this);
}

void SoundChannel::finish() {
    // Cleared before the event, so that listeners find `playing` false.
    _playback.reset();
    loop().release(*this);
    dispatchEvent(Event(SOUND_COMPLETE));
}

}  // namespace tw
