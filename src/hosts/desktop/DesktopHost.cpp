/*
 * Drives the runtime from SDL's event queue. Each round sleeps until an event or the next due
 * work, runs that work, delivers the queued events and lets the runtime finish its turn. Sounds
 * and link openers that end on their own wake the sleep through `wakeLoop`. The rounds stop once
 * the device has an exit code.
 */
#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "hosts/desktop/Notice.h"
#include "runtime/Runtime.h"
#include "runtime/device/Lifecycle.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"
#include "runtime/time/Loop.h"

namespace tw {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// A day is 86,400,000 ms, which fits the 32-bit timeout. Waking early does no harm, as the next
// round works out the wait again.
constexpr double LONGEST_SLEEP = 24 * 60 * 60 * 1000;

/// A chord document is thousands of small blocks, which the allocator would keep for itself once they are freed.
void returnFreeMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

}  // namespace

// Members are built in the order of their declaration: the directory before the lock on it, and
// the window before the device, which needs it open.
DesktopHost::DesktopHost(DesktopProgram program, const Options& options)
    : _program(std::move(program)),
      _storageDirectory(dataFolder() + "/" + _program.id),
      _lock(_storageDirectory),
      _window(_program.title, options.window),
      _device(&Notice::show) {}

int DesktopHost::run() {
    // Has to exist before `start`, which works in the current runtime, and lasts until the program
    // has exited.
    const Runtime runtime(*this);
    _program.start();
    lifecycle().setActive(true);
    finishTurn();
    // The first picture is up: a better moment for the sound device to take its time than the first tap.
    speaker();
    while (!_device.exitCode()) {
        sleep();
        takeTurn();
        finishTurn();
    }
    return *_device.exitCode();
}

// The event carries nothing, and the translator ignores its type; its arrival alone ends the wait.
void wakeLoop() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

void DesktopHost::sleep() const {
    const auto next = loop().nextWork();
    if (!next) {
        returnFreeMemory();
        // With null, SDL leaves the event in the queue for `takeTurn` to read.
        SDL_WaitEvent(nullptr);
    } else if (const double wait = *next - runTime(); wait > 0) {
        // Rounded up, since 0.4 ms cut down to 0 would spin the loop until the work is due.
        SDL_WaitEventTimeout(nullptr, toInt32(std::ceil(std::min(wait, LONGEST_SLEEP))));
    }
}

void DesktopHost::takeTurn() {
    loop().runDue();
    SDL_PumpEvents();
    SDL_Event event;
    while (!_device.exitCode() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) _window.repaint();
        // Work posted by one event is done before the next event is delivered.
        loop().runPosted();
        loop().guard([&] { _translator.deliver(event); });
    }
    // After the queue is empty, so that no end can have its wake-up taken and yet go unseen.
    if (_mixer) _mixer->announceEnds();
    _device.reportLinkEnds();
}

void DesktopHost::finishTurn() {
    loop().guard([] { Runtime::current().finishTurn(); });
    if (_mixer) _mixer->startWaiting();
}

double DesktopHost::runTime() const {
    return Milliseconds(std::chrono::steady_clock::now() - _startTime).count();
}

double DesktopHost::wallTime() const {
    return std::floor(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count());
}

int DesktopHost::zoneOffset(double wallTime) const {
    const auto seconds = static_cast<std::time_t>(wallTime / 1000);
    // The offset is the one in force at that moment, so summer time counts. Two hours east of UTC,
    // 7200 seconds give 120 minutes.
    std::tm local{};
    return ::localtime_r(&seconds, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

Speaker& DesktopHost::speaker() {
    // The first call fills exactly one of the two, so a failed mixer is neither tried nor reported
    // again.
    if (!_mixer && !_silence) {
        try {
            _mixer.emplace();
        } catch (const Error& error) {
            _silence.emplace();
            reportError(std::string("There is no sound device, so nothing will be heard: ") + error.what());
        }
    }
    return _mixer ? static_cast<Speaker&>(*_mixer) : *_silence;
}

void DesktopHost::reportError(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", _program.title.c_str(), message.c_str());
    Notice::show(message);
}

}  // namespace tw
