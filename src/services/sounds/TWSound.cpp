/*
 * Creates sounds from class names, starts them, and tracks the latest playback of each name so
 * that it can be stopped or followed by a callback. `playAndReturn` builds on `play`: it ties the
 * callback to the new channel's end event, and the callback runs one frame after that event.
 * `playSequenceAndReturn` chains such calls by making each callback start the rest of the list.
 * The records and the settings are program state, shared by all callers of these static methods.
 */
#include "services/sounds/TWSound.h"

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Error.h"
#include "runtime/sound/Sound.h"
#include "runtime/sound/SoundMixer.h"
#include "services/delay/Frame.h"
#include "services/resources/ClassLibrary.h"

namespace tw {
namespace {

// The callback is captured by value, because the caller's copy may be gone by the next frame.
// Without a function no wait is started.
void callNextFrame(const CallbackManager& callback) {
    if (callback.func()) Frame::wait(1, [callback] { callback.call(); });
}

/// The latest playback of each name, and what is to follow it.
class Playbacks : public Object {
public:
    [[nodiscard]] Ref<SoundChannel> channel(std::string_view name) const {
        const auto found = _latest.find(name);
        return found == _latest.end() ? nullptr : found->second.channel;
    }

    // Replaces the whole record, so a callback set for an earlier playback of the name is dropped
    // with it. A playback without a chained callback keeps its record after its end, until the
    // name is stopped or played again.
    void record(std::string_view name, Ref<SoundChannel> channel) {
        _latest[std::string(name)] = {std::move(channel), {}};
    }
    void forget(std::string_view name) { _latest.erase(std::string(name)); }

    /// Sets what follows the name's latest playback, which is forgotten at its end.
    void chain(std::string_view name, CallbackManager callback) {
        // The name must be recorded already, or `at` throws; `playAndReturn` calls this only after
        // `play` has returned a channel.
        Record& latest = _latest.at(std::string(name));
        latest.callback = std::move(callback);
        latest.channel->addEventListener(SoundChannel::SOUND_COMPLETE, {this, &Playbacks::onEnd});
    }

    void unchain(std::string_view name) {
        if (const auto latest = channel(name)) {
            latest->removeEventListener(SoundChannel::SOUND_COMPLETE, {this, &Playbacks::onEnd});
        }
    }

private:
    struct Record {
        Ref<SoundChannel> channel;
        CallbackManager callback;
    };

    void onEnd(Event& event) {
        // The search goes by channel and not by name, so the end of an older playback, whose
        // record has been replaced or forgotten, finds nothing and triggers nothing.
        const auto ended = std::ranges::find_if(
            _latest, [&](const auto& entry) { return entry.second.channel.get() == event.target(); });
        // Extracting forgets the name and still keeps the callback alive until `callNextFrame` has
        // copied it.
        if (ended != _latest.end()) callNextFrame(_latest.extract(ended).mapped().callback);
    }

    std::map<std::string, Record, std::less<>> _latest;
};

struct SoundSettings {
    // Unset allows every name, whereas an empty list allows none.
    std::optional<TWSound::Names> allowed;
    double volume = 1;
    bool enabled = true;
};

Playbacks& playbacks() {
    return programState<Playbacks>();
}

SoundSettings& settings() {
    return programState<SoundSettings>();
}

bool mayPlay(std::string_view name) {
    const auto& allowed = settings().allowed;
    return !allowed || std::ranges::find(*allowed, name) != allowed->end();
}

Ref<Sound> soundOf(const ClassRef& type) {
    Ref<Sound> sound;
    if (type) attempt([&] { sound = type->create().as<Sound>(); });
    return sound;
}

}  // namespace

Ref<Sound> TWSound::getSoundByName(std::string_view name) {
    auto sound = soundOf(classRegistry().findClass(name));
    // The class library is also tried when the registry does know the name but its class gives no
    // sound.
    if (!sound) attempt([&] { sound = soundOf(ClassLibrary::getClassDefinition(name)); });
    return sound;
}

Ref<SoundChannel> TWSound::getChannel(std::string_view name) {
    return playbacks().channel(name);
}

Ref<SoundChannel> TWSound::play(std::string_view name, int loops) {
    const auto sound = mayPlay(name) ? getSound(name) : nullptr;
    if (!sound) return nullptr;
    auto channel = sound->play(loops < 0 ? Playback::ENDLESS : loops);
    playbacks().record(name, channel);
    return channel;
}

// Earlier playbacks of the name that still overlap are not stopped.
void TWSound::stop(std::string_view name) {
    if (const auto channel = getChannel(name)) channel->stop();
    playbacks().forget(name);
}

Ref<SoundChannel> TWSound::playAndReturn(std::string_view name, CallbackManager callback, int loops) {
    // Must come before `play`, which overwrites the record and with it the only way to reach the
    // old channel by name.
    playbacks().unchain(name);
    auto channel = play(name, loops);
    if (channel) {
        playbacks().chain(name, std::move(callback));
    } else {
        // Calling back even without a sound lets a sequence pass over a name that cannot play.
        callNextFrame(callback);
    }
    return channel;
}

void TWSound::playSequenceAndReturn(const Ref<Names>& names, CallbackManager callback, int loops) {
    if (!names || names->empty()) throw Error("A sequence of sounds needs at least one name");
    // A copy, since the erase below would invalidate a reference to the front.
    const std::string first = names->front();
    if (names->size() > 1) {
        names->erase(names->begin());
        // With A, B and C, A starts and the list becomes B, C; a frame after A ends, B starts and
        // leaves C, which gets the caller's own callback. The list is shared and not copied, so
        // changes made to it meanwhile affect what follows. The loop count applies to each name.
        callback = CallbackManager([names, callback, loops] { playSequenceAndReturn(names, callback, loops); });
    }
    playAndReturn(first, std::move(callback), loops);
}

void TWSound::setEnableSounds(std::optional<Names> names) {
    settings().allowed = std::move(names);
}

bool TWSound::enabled() {
    return settings().enabled;
}

void TWSound::setEnabled(bool enabled) {
    if (enabled == settings().enabled) return;
    settings().enabled = enabled;
    SoundMixer::setVolume(enabled ? volume() : 0);
}

double TWSound::volume() {
    return settings().volume;
}

void TWSound::setVolume(double volume) {
    settings().volume = volume;
    // While sound is off only the stored value changes: after `setVolume(0.5)` the mixer stays at
    // 0, and `setEnabled(true)` then sets it to 0.5.
    if (enabled()) SoundMixer::setVolume(volume);
}

}  // namespace tw
