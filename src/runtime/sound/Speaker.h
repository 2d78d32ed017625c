#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "runtime/object/Bytes.h"

namespace tw {

/// One sound, to be played from its start.
struct Playback {
    using Id = std::uint64_t;

    static constexpr int ENDLESS = std::numeric_limits<int>::max();

    /// The name of the sound's class.
    std::string name;
    Bytes ogg;
    /// How often it plays again after the first time; never negative.
    int loops = 0;
    /// Called once, from the loop and never from within `Speaker::play`, unless the playback is stopped first.
    std::function<void()> onEnd;
};

/// The host's sound output. Any number of playbacks may overlap.
class Speaker {
public:
    virtual ~Speaker() = default;

    /// Must not keep the caller waiting: the picture that goes with the sound is yet to be drawn.
    virtual Playback::Id play(Playback playback) = 0;
    /// Does nothing for a playback that is over.
    virtual void stop(Playback::Id id) = 0;
    /// From 0 to 1; acts at once on all that plays.
    virtual void setVolume(double volume) = 0;
};

}  // namespace tw
