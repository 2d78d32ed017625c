#include <benchmark/benchmark.h>

#include <cstdlib>

#include "hosts/desktop/MixerSpeaker.h"
#include "tools/soundgen/Guitar.h"
#include "tools/soundgen/OggVorbis.h"

namespace tw {
namespace {

/// What the loop spends, after the picture, on a string that was not played lately. The strings of a strum are two
/// frames apart, so it must stay well under 33 ms.
void decodeLowestString(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const MixerSpeaker openMixer;
    const Bytes ogg(tools::encodeOggVorbis(tools::pluck({.string = 5, .fret = 0}), 1));
    for (auto _ : state) benchmark::DoNotOptimize(DecodedSounds(0).get(ogg));
}
BENCHMARK(decodeLowestString)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
