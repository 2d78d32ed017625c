#include "hosts/desktop/MixerSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "hosts/desktop/DesktopHost.h"
#include "runtime/Runtime.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"

namespace tw {
namespace {

/// About 12 ms.
constexpr int BUFFER_SAMPLES = 512;
/// The strings of two or three chords.
constexpr std::size_t DECODED_BYTES = 2560 << 10;

/// Each sound enters the mix at half its level, so that several chords can ring at once before the sum could
/// overflow. The limiter makes up for it.
constexpr int CHANNEL_VOLUME = MIX_MAX_VOLUME / 2;
/// As loud as a normalised recording: a single string peaks 4 to 8 dB below full scale, and a strum reaches the
/// ceiling, which chords ringing together never pass.
constexpr Limiter::Shape LEVELS{.gain = 17.7, .ceiling = -1, .knee = 6, .release = 0.1};

/// Runs on the audio thread, which alone touches the limiter while the device is open.
void limit(void* limiter, Uint8* stream, int bytes) {
    const auto samples = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<std::int16_t*>(stream), samples});
}

[[nodiscard]] bool openDevice() {
    return Mix_OpenAudioDevice(MixerSpeaker::SAMPLE_RATE, AUDIO_S16SYS, MixerSpeaker::OUTPUT_CHANNELS, BUFFER_SAMPLES,
                               nullptr, 0) == 0;
}

}  // namespace

MixerSpeaker::MixerSpeaker() : _decoded(DECODED_BYTES), _limiter(LEVELS, SAMPLE_RATE) {
    // Opening the device to try it would cost the start as much as closing it does, a frame or more.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error(SDL_GetError());
}

MixerSpeaker::~MixerSpeaker() {
    // The loop keeps running timers alive, and these call on the speaker.
    if (const auto quiet = _quiet.lock()) quiet->stop();
    for (const auto& [id, voice] : _voices) {
        if (voice.silent) _silence.stop(*voice.silent);
    }
    close();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Playback::Id MixerSpeaker::play(Playback playback) {
    const Playback::Id id = ++_lastId;
    Voice& voice = _voices[id];
    voice.playback = std::move(playback);
    if (_volume == 0) {
        playSilently(id, voice);
    } else if (auto samples = _open ? _decoded.find(voice.playback.ogg) : nullptr) {
        start(voice, std::move(samples));
    }
    return id;
}

void MixerSpeaker::stop(Playback::Id id) {
    const auto voice = _voices.extract(id);
    if (!voice) return;
    if (voice.mapped().samples) Mix_HaltChannel(voice.mapped().channel);
    if (voice.mapped().silent) _silence.stop(*voice.mapped().silent);
    closeWhenQuiet();
}

void MixerSpeaker::setVolume(double volume) {
    _volume = volume;
    if (volume > 0) {
        if (_open) applyVolume();
        return;
    }
    for (auto& [id, voice] : _voices) {
        if (!voice.silent) playSilently(id, voice);
    }
}

void MixerSpeaker::startWaiting() {
    // Closing waits for the mixer's thread, so a mute is shown first.
    if (_volume == 0) close();
    const bool opened = !sounds() || open();
    for (auto entry = _voices.begin(); entry != _voices.end();) {
        Voice& voice = entry->second;
        try {
            if (!voice.samples && !voice.silent) {
                if (opened) {
                    start(voice, _decoded.get(voice.playback.ogg));
                } else {
                    playSilently(entry->first, voice);
                }
            }
            ++entry;
        } catch (const Error& error) {
            reportError("Can not play the sound " + voice.playback.name + ": " + error.what());
            loop().post(voice.playback.onEnd);
            entry = _voices.erase(entry);
        }
    }
    closeWhenQuiet();
}

void MixerSpeaker::announceEnds() {
    std::vector<Playback::Id> ended;
    for (const auto& [id, voice] : _voices) {
        if (voice.samples && !Mix_Playing(voice.channel)) ended.push_back(id);
    }
    // One that is told may stop another, or start new ones.
    for (const Playback::Id id : ended) {
        if (const auto voice = _voices.extract(id)) loop().guard(voice.mapped().playback.onEnd);
    }
    closeWhenQuiet();
}

bool MixerSpeaker::open() {
    if (_open) return true;
    _limiter = Limiter(LEVELS, SAMPLE_RATE);
    if (!openDevice()) {
        // Told once, not at every sound; a later sound tries again.
        if (!_failed) reportError(std::string("The sound device can not be opened: ") + Mix_GetError());
        _failed = true;
        return false;
    }
    _failed = false;
    _open = true;
    // On the audio thread, which does no more than wake the loop.
    Mix_ChannelFinished([](int) { wakeLoop(); });
    Mix_SetPostMix(limit, &_limiter);
    applyVolume();
    return true;
}

void MixerSpeaker::applyVolume() const {
    Mix_MasterVolume(toInt32(roundHalfUp(_volume * MIX_MAX_VOLUME)));
}

void MixerSpeaker::close() {
    if (!_open) return;
    Mix_ChannelFinished(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    _open = false;
}

void MixerSpeaker::start(Voice& voice, Ref<Mix_Chunk> samples) {
    const int loops = voice.playback.loops == Playback::ENDLESS ? -1 : voice.playback.loops;
    const int channel = freeChannel();
    Mix_Volume(channel, CHANNEL_VOLUME);
    voice.channel = Mix_PlayChannel(channel, samples.get(), loops);
    if (voice.channel < 0) throw Error(Mix_GetError());
    voice.samples = std::move(samples);
    voice.startTime = Clock::runTime();
    if (const auto quiet = _quiet.lock()) quiet->stop();
    _quiet.reset();
}

void MixerSpeaker::playSilently(Playback::Id id, Voice& voice) {
    double played = 0;
    if (voice.samples) {
        played = Clock::runTime() - voice.startTime;
        Mix_HaltChannel(voice.channel);
        voice.samples = nullptr;
        voice.channel = -1;
    }
    const Playback& playback = voice.playback;
    voice.silent =
        _silence.playFrom({playback.name, playback.ogg, playback.loops, [this, id] { endSilently(id); }}, played);
}

void MixerSpeaker::endSilently(Playback::Id id) {
    if (const auto voice = _voices.extract(id)) voice.mapped().playback.onEnd();
}

void MixerSpeaker::closeWhenQuiet() {
    if (!_open || sounds() || !_quiet.expired()) return;
    const auto quiet = make<Timer>(QUIET_MILLISECONDS, 1);
    quiet->addEventListener(Event::COMPLETE, Listener([this](Event&) {
                                if (!sounds()) close();
                            }));
    quiet->start();
    _quiet = quiet;
}

bool MixerSpeaker::sounds() const {
    return std::any_of(_voices.begin(), _voices.end(), [](const auto& entry) { return !entry.second.silent; });
}

int MixerSpeaker::freeChannel() const {
    // The mixer's own choice could be a channel whose end has not been announced yet.
    int channel = 0;
    const auto uses = [&](const auto& entry) { return entry.second.channel == channel; };
    while (std::any_of(_voices.begin(), _voices.end(), uses)) ++channel;
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(2 * channel);
    return channel;
}

}  // namespace tw
