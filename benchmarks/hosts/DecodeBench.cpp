#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "hosts/desktop/MixerSpeaker.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "tools/soundgen/Guitar.h"
#include "tools/soundgen/OggVorbis.h"

namespace tw {
namespace {

/// A speaker in a program of its own, whose device is open with a string sounding.
class Sounding {
public:
    explicit Sounding(const char* driver) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        ::setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        speaker.emplace();
        speaker->play({"string", string, Playback::ENDLESS, [] {}});
        speaker->startWaiting();
    }

    OffscreenHost host;
    Runtime runtime{host};
    std::optional<MixerSpeaker> speaker;
    const Bytes string{tools::encodeOggVorbis(tools::pluck({.string = 5, .fret = 0}), 1)};
};

/// What the loop spends, after the picture, on a string that was not played lately. The strings of a strum are two
/// frames apart, so it must stay well under 33 ms.
void decodeLowestString(benchmark::State& state) {
    const Sounding sounding("dummy");
    for (auto _ : state) benchmark::DoNotOptimize(DecodedSounds(0).get(sounding.string));
}
BENCHMARK(decodeLowestString)->Unit(benchmark::kMillisecond);

/// Each reopening is set up by a closing, which takes some 20 ms untimed, so they are counted out.
constexpr int REOPENINGS = 200;

/// What the first sound after a rest waits, after the picture, for the device to open again: at most a frame.
void reopenDevice(benchmark::State& state, const char* driver) {
    Sounding sounding(driver);
    MixerSpeaker& speaker = *sounding.speaker;
    for (auto _ : state) {
        state.PauseTiming();
        // A mute closes the device at the next wait, as five quiet seconds would.
        speaker.setVolume(0);
        speaker.startWaiting();
        if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) state.SkipWithError("the device stayed open");
        speaker.setVolume(1);
        state.ResumeTiming();
        speaker.play({"string", sounding.string, 0, [] {}});
        speaker.startWaiting();
    }
}
BENCHMARK_CAPTURE(reopenDevice, dummy, "dummy")->Unit(benchmark::kMillisecond)->Iterations(REOPENINGS);
BENCHMARK_CAPTURE(reopenDevice, disk, "disk")->Unit(benchmark::kMillisecond)->Iterations(REOPENINGS);

/// What the loop waits, once a mute is on the screen, for the device to close.
void closeDevice(benchmark::State& state, const char* driver) {
    Sounding sounding(driver);
    MixerSpeaker& speaker = *sounding.speaker;
    for (auto _ : state) {
        state.PauseTiming();
        speaker.setVolume(1);
        speaker.play({"string", sounding.string, 0, [] {}});
        speaker.startWaiting();
        speaker.setVolume(0);
        state.ResumeTiming();
        speaker.startWaiting();
    }
}
BENCHMARK_CAPTURE(closeDevice, dummy, "dummy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(closeDevice, disk, "disk")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
