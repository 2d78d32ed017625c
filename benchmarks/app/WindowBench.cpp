// The shipped program in a real 1280 x 720 window, beside a bare SDL one.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "realwindow/VirtualDesktop.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"
#include "runtime/time/Loop.h"
#include "tools/tour/Player.h"

namespace tw::realwindow {
namespace {

using namespace std::chrono_literals;
using Program = std::unique_ptr<ChildProcess>;

const char* const VAROLIN = PROGRAM_FOLDER "/varolin";
const char* const BARE = PROGRAM_FOLDER "/bare_window";

Program launch(const VirtualDesktop& desktop, const char* program) {
    return desktop.launch({program, "--window", "1280x720"}, {"SDL_AUDIODRIVER=dummy"});
}

/// Until the bottom right corner turns white, which it is in the bare window and on the chord screen but not the
/// splash.
double millisecondsToShow(const char* program) {
    const VirtualDesktop desktop(1280, 720);
    const auto start = std::chrono::steady_clock::now();
    const auto running = launch(desktop, program);
    while (desktop.screenshot().pixel(1279, 719) != 0xFFFFFF) {
        if (running->exitCode()) throw Error(running->errors());
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double residentMebibytes(const ChildProcess& program) {
    std::ifstream status("/proc/" + std::to_string(program.id()) + "/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    status >> word;
    return parseNumber(word) / 1024;
}

double processorSeconds(const ChildProcess& program) {
    double total = 0;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/" + std::to_string(program.id()) + "/task")) {
        double nanoseconds = 0;
        std::ifstream(thread.path() / "schedstat") >> nanoseconds;
        total += nanoseconds / 1e9;
    }
    return total;
}

/// Until the program has been all but idle for a while.
void awaitRest(const ChildProcess& program, std::chrono::duration<double> quiet) {
    for (double before = -1; processorSeconds(program) - before > quiet.count() / 20;) {
        before = processorSeconds(program);
        std::this_thread::sleep_for(quiet);
    }
}

/// Over five seconds.
double idlePercent(const ChildProcess& program) {
    const double before = processorSeconds(program);
    std::this_thread::sleep_for(5s);
    return (processorSeconds(program) - before) / 5 * 100;
}

/// "extra_ms", what it takes beyond the bare window and the 22 prescribed frames, is to be at most 150.
void startUp(benchmark::State& state) {
    std::vector<double> bare;
    std::vector<double> ours;
    for ([[maybe_unused]] const auto iteration : state) {
        bare.push_back(millisecondsToShow(BARE));
        ours.push_back(millisecondsToShow(VAROLIN));
    }
    std::ranges::sort(bare);
    std::ranges::sort(ours);
    const auto middle = bare.size() / 2;
    state.counters["bare_ms"] = bare[middle];
    state.counters["splash_gone_ms"] = ours[middle];
    state.counters["extra_ms"] = ours[middle] - bare[middle] - 22 * Loop::FRAME_MILLISECONDS;
}

/// Beside the bare window with its sound device open: straight after the start, when the first strum has sounded
/// silently; while a strum that is heard rings; and once it has died away and the sound device has been closed.
void idle(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        {
            const VirtualDesktop desktop(1280, 720);
            const auto bare = launch(desktop, BARE);
            std::this_thread::sleep_for(5s);
            state.counters["bare_percent"] = idlePercent(*bare);
        }
        const VirtualDesktop desktop(1280, 720);
        const auto program = launch(desktop, VAROLIN);
        std::this_thread::sleep_for(5s);  // start-up, the advert wait and the first strum are over
        state.counters["at_start_percent"] = idlePercent(*program);

        tools::Player twin;
        twin.start();
        for (const char* role : {"sound", "play"}) {
            const Point place = twin.button(role).globalBounds().center();
            desktop.click(toInt32(place.x), toInt32(place.y));
        }
        state.counters["ringing_percent"] = idlePercent(*program);  // the strum rings for four seconds
        std::this_thread::sleep_for(5s);                            // and five later the device rests
        state.counters["after_strum_percent"] = idlePercent(*program);
        if (program->exitCode() || !program->errors().empty()) state.SkipWithError(program->errors().c_str());
    }
}

/// Clicks through every tone, the dialogs and the editor, and gives the places of the clicks.
std::vector<std::pair<int, int>> playRound(tools::Player& player) {
    std::vector<std::pair<int, int>> round;
    const auto click = [&](const DisplayObject& object) {
        const Point place = object.globalBounds().center();
        round.emplace_back(toInt32(place.x), toInt32(place.y));
        player.host.mouse().tap(place);
    };
    for (int tone = 0; tone < 12; ++tone) {
        for (const auto& [dialog, key] : {std::pair{"tone", tone}, {"type", 3 * tone}, {"bass", 11 - tone}}) {
            click(player.button(dialog));
            click(*player.keys()[key]);
        }
        for (const auto* role : {"next", "down", "play", "add"}) click(player.button(role));
        click(player.part("fingers2" + std::to_string(tone % 6)));
        for (const auto* role : {"save", "remove", tone % 2 == 0 ? "bemol" : "major"}) click(player.button(role));
    }
    return round;
}

/// At rest after start-up, and after about 170, 5,000 and 10,000 clicks in bursts.
void residentMemory(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        const VirtualDesktop desktop(1280, 720);
        const auto program = launch(desktop, VAROLIN);
        std::this_thread::sleep_for(2s);
        state.counters["at_start_MiB"] = residentMebibytes(*program);

        tools::Player twin;
        twin.start();
        const auto round = playRound(twin);
        std::size_t clicks = 0;
        for (const std::size_t total : {round.size(), 30 * round.size(), 60 * round.size()}) {
            for (; clicks < total; clicks += round.size()) {
                desktop.click(round);
                awaitRest(*program, 200ms);  // or the queues of waiting input would be measured too
            }
            awaitRest(*program, 5s);
            state.counters["after_" + std::to_string(clicks) + "_MiB"] = residentMebibytes(*program);
        }
        if (program->exitCode() || !program->errors().empty()) state.SkipWithError(program->errors().c_str());
    }
}

/// What is allocated after the same clicks off screen: unlike resident memory, it shows a leak of a few bytes a click.
void heapInUse(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        tools::Player player;
        player.host.screen().setWatched(true);
        player.start();
        std::size_t clicks = 0;
        for (int round = 1; round <= 60; ++round) {
            clicks += playRound(player).size();
            player.host.advanceTime(5000);
            player.host.speaker().take();
            static_cast<void>(player.host.device().adverts.takeCalls());
            const auto heap = ::mallinfo2();
            if (round == 2 || round % 30 == 0)
                state.counters["after_" + std::to_string(clicks) + "_KiB"] =
                    static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
        }
    }
}

BENCHMARK(startUp)->Iterations(7)->Unit(benchmark::kSecond);
BENCHMARK(idle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(residentMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(heapInUse)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tw::realwindow
