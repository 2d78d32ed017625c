#include "hosts/desktop/MixerSpeaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <vector>

#include "runtime/Runtime.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"
#include "runtime/time/Loop.h"

namespace tw {
namespace {

/// About 12 ms.
constexpr int BUFFER_SAMPLES = 512;
/// The strings of two or three chords.
constexpr std::size_t DECODED_BYTES = 2560 << 10;

/// Runs on the audio thread, so it does no more than wake the loop.
void wakeLoop(int) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

}  // namespace

MixerSpeaker::Output::Output() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw Error(SDL_GetError());
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_SAMPLES, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error(reason);
    }
    Mix_ChannelFinished(wakeLoop);
}

MixerSpeaker::Output::~Output() {
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerSpeaker::MixerSpeaker() : _decoded(DECODED_BYTES) {}

Playback::Id MixerSpeaker::play(Playback playback) {
    Voice& voice = _voices[++_lastId];
    voice.playback = std::move(playback);
    if (auto samples = _decoded.find(voice.playback.ogg)) start(voice, std::move(samples));
    return _lastId;
}

void MixerSpeaker::stop(Playback::Id id) {
    const auto voice = _voices.extract(id);
    if (voice && voice.mapped().samples) Mix_HaltChannel(voice.mapped().channel);
}

void MixerSpeaker::setVolume(double volume) {
    Mix_MasterVolume(toInt32(roundHalfUp(volume * MIX_MAX_VOLUME)));
}

void MixerSpeaker::startWaiting() {
    for (auto entry = _voices.begin(); entry != _voices.end();) {
        Voice& voice = entry->second;
        try {
            if (!voice.samples) start(voice, _decoded.get(voice.playback.ogg));
            ++entry;
        } catch (const Error& error) {
            reportError("Can not play the sound " + voice.playback.name + ": " + error.what());
            loop().post(voice.playback.onEnd);
            entry = _voices.erase(entry);
        }
    }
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
}

void MixerSpeaker::start(Voice& voice, Ref<Mix_Chunk> samples) {
    const int loops = voice.playback.loops == Playback::ENDLESS ? -1 : voice.playback.loops;
    voice.channel = Mix_PlayChannel(freeChannel(), samples.get(), loops);
    if (voice.channel < 0) throw Error(Mix_GetError());
    voice.samples = std::move(samples);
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
