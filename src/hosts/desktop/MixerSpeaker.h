#pragma once

#include <map>
#include <optional>

#include "hosts/desktop/DecodedSounds.h"
#include "hosts/desktop/Limiter.h"
#include "runtime/sound/SilentSpeaker.h"

namespace tw {

class Timer;

/// The sound device. A sound that must be decoded first waits for `startWaiting`, so that it never holds up a picture.
///
/// The device is open only while something may be heard: the mixer's thread would otherwise wake the processor some
/// ninety times a second to mix silence. It closes in the `startWaiting` after the volume has gone to 0, and once
/// nothing has sounded for `QUIET_MILLISECONDS`, and the next sound opens it again in `startWaiting`. What plays while
/// it is closed, or muted, plays silently, and ends when it would have.
class MixerSpeaker final : public Speaker {
public:
    static constexpr int SAMPLE_RATE = 44100;
    /// The sounds are mono, and mixing them so halves what they take when decoded.
    static constexpr int OUTPUT_CHANNELS = 1;
    static constexpr double QUIET_MILLISECONDS = 5000;

    /// Throws, with the reason, when there is no sound driver. The device itself opens for the first sound.
    MixerSpeaker();
    MixerSpeaker(const MixerSpeaker&) = delete;
    MixerSpeaker& operator=(const MixerSpeaker&) = delete;
    /// What still plays stops, and its end is never announced.
    ~MixerSpeaker() override;

    Playback::Id play(Playback playback) override;
    void stop(Playback::Id id) override;
    void setVolume(double volume) override;

    /// Call once the picture is on the screen. A sound that cannot be decoded is reported, and ends at once.
    void startWaiting();
    /// Call on waking, which the end of each sound brings about: tells those that have ended.
    void announceEnds();

private:
    struct Voice {
        Playback playback;
        Ref<Mix_Chunk> samples;  // null while it waits, and while it plays silently
        int channel = -1;
        double startTime = 0;
        std::optional<Playback::Id> silent;
    };

    [[nodiscard]] bool open();
    /// Gives the open device the volume.
    void applyVolume() const;
    void close();
    void start(Voice& voice, Ref<Mix_Chunk> samples);
    void playSilently(Playback::Id id, Voice& voice);
    void endSilently(Playback::Id id);
    void closeWhenQuiet();
    [[nodiscard]] bool sounds() const;
    [[nodiscard]] int freeChannel() const;

    DecodedSounds _decoded;
    Limiter _limiter;
    SilentSpeaker _silence;
    double _volume = 1;
    bool _open = false;
    bool _failed = false;
    Weak<Timer> _quiet;
    Playback::Id _lastId = 0;
    std::map<Playback::Id, Voice> _voices;
};

}  // namespace tw
