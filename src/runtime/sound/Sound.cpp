/*
 * Plays the sound's bytes on a new channel for each call, taking a negative `loops` as 0.
 */
#include "runtime/sound/Sound.h"

#include <algorithm>

#include "runtime/object/ClassBuilder.h"

namespace tw {

void Sound::describe(ClassBuilder<Sound>& type) {
    type.method("play", &Sound::play, {0});
}

Ref<SoundChannel> Sound::play(int loops) {
    auto channel = make<SoundChannel>();
    channel->start({classOf()->qualifiedName(), _ogg, std::max(loops, 0)});
    return channel;
}

}  // namespace tw
