#pragma once

#include <string>
#include <vector>

#include "runtime/sound/SilentSpeaker.h"

namespace tw {

/// A silent speaker that notes what it was asked to play.
class RecordingSpeaker final : public SilentSpeaker {
public:
    enum class State { Playing, Stopped, Ended };

    struct Played {
        std::string name;
        /// The number of frames since the host was made.
        int frame;
        /// The global volume at its start.
        double volume;
        int loops;
        State state = State::Playing;
    };

    /// Every playback since the last `take`, the oldest first.
    [[nodiscard]] std::vector<Played> played() const;
    [[nodiscard]] std::vector<std::string> playedNames() const;
    /// Gives `played()` and starts the record afresh.
    std::vector<Played> take();

    [[nodiscard]] double volume() const { return _volume; }

    Playback::Id play(Playback playback) override;
    void stop(Playback::Id id) override;
    void setVolume(double volume) override { _volume = volume; }

private:
    std::map<Playback::Id, Ref<Played>> _played;
    double _volume = 1;
};

}  // namespace tw
