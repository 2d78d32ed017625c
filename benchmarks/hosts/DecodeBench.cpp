#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "benchmarks/support/Yardstick.h"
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

/// What the loop waits, after the picture, for the device: "open_ms" for the first sound after a rest, which must stay
/// under a frame, and "close_ms" once a mute is on the screen, as after five quiet seconds.
void reopenDevice(benchmark::State& state, const char* driver) {
    Sounding sounding(driver);
    MixerSpeaker& speaker = *sounding.speaker;
    double opening = 0;
    double closing = 0;
    for (auto _ : state) {
        speaker.setVolume(0);
        closing += secondsOf([&] { speaker.startWaiting(); });
        if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0) state.SkipWithError("the device stayed open");
        speaker.setVolume(1);
        opening += secondsOf([&] {
            speaker.play({"string", sounding.string, 0, [] {}});
            speaker.startWaiting();
        });
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["open_ms"] = 1000 * opening / rounds;
    state.counters["close_ms"] = 1000 * closing / rounds;
}
// Each round closes the device, which takes some 20 ms, so they are counted out.
BENCHMARK_CAPTURE(reopenDevice, dummy, "dummy")->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK_CAPTURE(reopenDevice, disk, "disk")->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace tw
