#pragma once

#include <map>

#include "hosts/desktop/DecodedSounds.h"
#include "runtime/sound/Speaker.h"

namespace tw {

/// The sound device. A sound that must be decoded first waits for `startWaiting`, so that it never holds up a picture.
class MixerSpeaker final : public Speaker {
public:
    static constexpr int SAMPLE_RATE = 44100;
    /// The sounds are mono, and mixing them so halves what they take when decoded.
    static constexpr int OUTPUT_CHANNELS = 1;

    /// Throws, with the reason, when there is no device.
    MixerSpeaker();

    Playback::Id play(Playback playback) override;
    void stop(Playback::Id id) override;
    void setVolume(double volume) override;

    /// Call once the picture is on the screen. A sound that cannot be decoded is reported, and ends at once.
    void startWaiting();
    /// Call on waking, which the end of each sound brings about: tells those that have ended.
    void announceEnds();

private:
    struct Output {
        Output();
        Output(const Output&) = delete;
        Output& operator=(const Output&) = delete;
        ~Output();
    };

    struct Voice {
        Playback playback;
        Ref<Mix_Chunk> samples;  // null while it waits
        int channel = -1;
    };

    void start(Voice& voice, Ref<Mix_Chunk> samples);
    [[nodiscard]] int freeChannel() const;

    Output _output;
    DecodedSounds _decoded;
    Playback::Id _lastId = 0;
    std::map<Playback::Id, Voice> _voices;
};

}  // namespace tw
