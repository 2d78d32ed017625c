#pragma once

#include <optional>

#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/Speaker.h"

namespace tw {

/// One playback of a `Sound`. It sends `SOUND_COMPLETE` once when it has played to its end, and never after `stop`.
class SoundChannel : public EventDispatcher {
public:
    static constexpr std::string_view SOUND_COMPLETE = "sound_complete";

    static void describe(ClassBuilder<SoundChannel>& type);

    [[nodiscard]] bool playing() const { return _playback.has_value(); }
    void stop();

private:
    friend class Sound;

    void start(Playback playback);
    void finish();

    std::optional<Playback::Id> _playback;
};

}  // namespace tw
