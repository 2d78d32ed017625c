#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/offscreen/MemoryFileSystem.h"
#include "hosts/offscreen/OffscreenInput.h"
#include "hosts/offscreen/OffscreenScreen.h"
#include "hosts/offscreen/RecordingDevice.h"
#include "hosts/offscreen/RecordingSpeaker.h"
#include "runtime/Host.h"

namespace tw {

/// A host without a device: a picture and files in memory, a clock that is stepped by hand, and a record of all that
/// was asked of it. It drives whichever `Runtime` is running, so one host can see a program through a restart.
class OffscreenHost : public Host {
public:
    /// Finishes the current turn without letting time pass.
    void settle();
    /// Lets time pass, running every frame and timer at its own moment.
    void advanceTime(double milliseconds);
    /// Lets time pass up to and including the n-th frame from now.
    void advanceFrames(int count);

    /// Sets what the wall clock shows now, and the minutes by which the local zone is ahead of UTC.
    void setWallTime(double instant, int zoneOffset = 0);

    /// Brings the application to the front, or sends it behind. A program starts behind.
    void activate();
    void deactivate();

    [[nodiscard]] OffscreenMouse& mouse() { return _mouse; }
    [[nodiscard]] OffscreenFinger& finger() { return _finger; }
    [[nodiscard]] OffscreenKeyboard& keyboard() { return _keyboard; }

    [[nodiscard]] MemoryFileSystem& files() { return _files; }
    /// The path in `files()` of a file of the storage directory.
    [[nodiscard]] std::string storagePath(std::string_view name) const;

    /// The errors reported since the last call.
    [[nodiscard]] std::vector<std::string> takeErrors();

    double runTime() const override { return _runTime; }
    double wallTime() const override { return _startWallTime + _runTime; }
    int zoneOffset(double) const override { return _zoneOffset; }
    FileSystem& fileSystem() override { return _files; }
    std::string storageDirectory() const override { return "/storage"; }
    OffscreenScreen& screen() override { return _screen; }
    RecordingSpeaker& speaker() override { return _speaker; }
    RecordingDevice& device() override { return _device; }
    void reportError(const std::string& message) override { _errors.push_back(message); }

private:
    void advanceTo(double moment);

    double _runTime = 0;
    double _startWallTime = 1'700'000'000'000;
    int _zoneOffset = 0;
    MemoryFileSystem _files;
    OffscreenScreen _screen;
    OffscreenMouse _mouse;
    OffscreenFinger _finger;
    OffscreenKeyboard _keyboard;
    RecordingSpeaker _speaker;
    RecordingDevice _device;
    std::vector<std::string> _errors;
};

}  // namespace tw
