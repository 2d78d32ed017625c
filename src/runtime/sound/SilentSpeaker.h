#pragma once

#include <map>

#include "runtime/sound/Speaker.h"

namespace tw {

class Timer;

/// A speaker that makes no sound, but ends each playback when a real one would. Bytes that are no Ogg Vorbis stream
/// last `UNKNOWN_LENGTH`.
class SilentSpeaker : public Speaker {
public:
    static constexpr double UNKNOWN_LENGTH = 1000;

    Playback::Id play(Playback playback) override;
    /// Carries on a playback that has sounded elsewhere for that many milliseconds, and ends it when it would have.
    Playback::Id playFrom(Playback playback, double playedMilliseconds);
    void stop(Playback::Id id) override;
    void setVolume(double) override {}

private:
    Playback::Id _lastId = 0;
    std::map<Playback::Id, Weak<Timer>> _endings;
};

}  // namespace tw
