// From a tap to the finished picture at 1920 x 1080. "first_ms" is the first such tap of a run, when nothing is cached.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "tools/tour/Player.h"

namespace tw::tools {
namespace {

using Step = void (*)(Player&, int round);

/// Times `tap`; `prepare` comes before each one and is not timed.
void measure(benchmark::State& state, Step prepare, Step tap) {
    Player player(1920, 1080);
    // The count of drawn frames has to move during a tap for its time to be accepted, so the
    // screen is set up for that before the start.
    player.host.screen().setWatched(true);
    player.start();

    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        // Counts the taps already timed, from 0, so a step can do something once by testing for
        // round 0.
        const int round = static_cast<int>(times.size());
        prepare(player, round);
        // Twelve frames let the preparation play out, so that what it still has to draw is neither
        // timed nor taken for the tap's own picture.
        player.host.advanceFrames(12);
        const int drawn = player.host.screen().drawnFrames();
        const auto start = std::chrono::steady_clock::now();
        tap(player, round);
        const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
        if (player.host.screen().drawnFrames() == drawn) state.SkipWithError("The tap drew nothing");
        state.SetIterationTime(time.count());
        times.push_back(time.count() * 1000);
    }
    // Read before the sort, which would put the fastest tap at the front in place of the first
    // one.
    state.counters["first_ms"] = times.front();
    std::ranges::sort(times);
    // With 40 taps this is index 20, the upper of the two middle times.
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

// Gets rid of the dialog that the previous tap opened by tapping its first key. Without keys it
// does nothing.
void closeDialog(Player& player, int) {
    if (!player.keys().empty()) player.host.finger().tap(*player.keys().front());
}

void paging(benchmark::State& state) {
    measure(
        state,
        [](Player& player, int round) {
            if (round == 0) player.choose("tone", "E");
        },
        [](Player& player, int) { player.tap("next"); });
}

// The editor is opened once, in round 0. Since 5 and 6 share no factor, the first thirty taps
// reach thirty different cells: round 7 taps (2, 1), and round 30 is back at (0, 0).
void editorTap(benchmark::State& state) {
    measure(
        state,
        [](Player& player, int round) {
            if (round == 0) player.tap("add");
        },
        [](Player& player, int round) { player.tapCell(round % 5, round % 6); });
}

void openingTheToneDialog(benchmark::State& state) {
    measure(state, closeDialog, [](Player& player, int) { player.tap("tone"); });
}

void openingTheTypeDialog(benchmark::State& state) {
    measure(state, closeDialog, [](Player& player, int) { player.tap("type"); });
}

void openingDialogsByTurns(benchmark::State& state) {
    measure(state, closeDialog, [](Player& player, int round) {
        player.tap(std::array{"tone", "type", "bass"}[round % 3]);
    });
}

void choosingTheToneE(benchmark::State& state) {
    // The previous round left the tone at E, so C is chosen first and each timed tap brings a real
    // change.
    const auto openTones = [](Player& player, int) {
        player.choose("tone", "C");
        player.tap("tone");
    };
    measure(state, openTones, [](Player& player, int) { player.choose("E"); });
}

// Manual time makes the benchmark report what `measure` hands over, which leaves the preparation
// out.
void fortyTaps(benchmark::internal::Benchmark* taps) {
    taps->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);
}

BENCHMARK(paging)->Apply(fortyTaps);
BENCHMARK(editorTap)->Apply(fortyTaps);
BENCHMARK(openingTheToneDialog)->Apply(fortyTaps);
BENCHMARK(openingTheTypeDialog)->Apply(fortyTaps);
BENCHMARK(openingDialogsByTurns)->Apply(fortyTaps);
BENCHMARK(choosingTheToneE)->Apply(fortyTaps);

}  // namespace
}  // namespace tw::tools
