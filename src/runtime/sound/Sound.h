#pragma once

#include "runtime/object/Bytes.h"
#include "runtime/sound/SoundChannel.h"

namespace tw {

/// A recording in the Ogg Vorbis format. It is cheap to make: all sounds over the same bytes share one decoded form.
///
/// The class of each sound in an asset package derives from this one.
class Sound : public Object {
public:
    explicit Sound(Bytes ogg) : _ogg(std::move(ogg)) {}
    static void describe(ClassBuilder<Sound>& type);

    [[nodiscard]] const Bytes& ogg() const { return _ogg; }

    /// Starts a playback on top of whatever plays already, to be repeated `loops` times after the first (for ever, for
    /// `Playback::ENDLESS`). Never null; the playback goes on whether or not its channel is kept.
    Ref<SoundChannel> play(int loops = 0);

private:
    Bytes _ogg;
};

}  // namespace tw
