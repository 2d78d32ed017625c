/*
 * Records each playback while `SilentSpeaker` does the playing. Every record is shared between the
 * map and the playback's end callback, so its state follows the sound until `take` empties the
 * map.
 */
#include "hosts/offscreen/RecordingSpeaker.h"

#include "runtime/object/Numbers.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Loop.h"

namespace tw {

std::vector<RecordingSpeaker::Played> RecordingSpeaker::played() const {
    std::vector<Played> all;
    // The map runs by id, so the oldest comes first as long as ids rise.
    for (const auto& [id, played] : _played) all.push_back(*played);
    return all;
}

std::vector<std::string> RecordingSpeaker::playedNames() const {
    std::vector<std::string> names;
    for (const auto& [id, played] : _played) names.push_back(played->name);
    return names;
}

std::vector<RecordingSpeaker::Played> RecordingSpeaker::take() {
    // These are copies: a sound still playing at this point stays `Playing` in them, and its end
    // won't appear in a later `take`.
    auto all = played();
    _played.clear();
    return all;
}

Playback::Id RecordingSpeaker::play(Playback playback) {
    constexpr double ROUNDING_SLACK = 1e-6;
    // The slack lifts a quotient that fell just short of a whole frame: 2.9999999 becomes
    // 3.0000009 and counts as frame 3, not 2.
    const int frame = toInt32(Clock::runTime() / Loop::FRAME_MILLISECONDS + ROUNDING_SLACK);
    const auto played = std::make_shared<Played>(Played{playback.name, frame, _volume, playback.loops});
    // Marks the end before the caller's own callback runs, so that callback already sees `Ended`.
    playback.onEnd = [played, onEnd = std::move(playback.onEnd)] {
        played->state = State::Ended;
        onEnd();
    };
    const Playback::Id id = SilentSpeaker::play(std::move(playback));
    _played[id] = played;
    return id;
}

void RecordingSpeaker::stop(Playback::Id id) {
    SilentSpeaker::stop(id);
    const auto found = _played.find(id);
    // A playback that has ended keeps `Ended`, and one already taken has no record to change.
    if (found != _played.end() && found->second->state == State::Playing) found->second->state = State::Stopped;
}

}  // namespace tw
