#pragma once

#include <chrono>

#include "hosts/desktop/Desktop.h"
#include "hosts/desktop/DesktopDevice.h"
#include "hosts/desktop/EventTranslator.h"
#include "hosts/desktop/MixerSpeaker.h"
#include "hosts/desktop/UserFolders.h"
#include "hosts/desktop/Window.h"
#include "runtime/Host.h"
#include "runtime/sound/SilentSpeaker.h"
#include "runtime/storage/FileSystem.h"

namespace tw {

/// Makes the loop's sleep return, from any thread, so that it looks at what has ended: a sound, a link's opener.
void wakeLoop();

/// A host with a real window, speaker, disk and clock.
class DesktopHost final : public Host {
public:
    /// Throws when another copy has the storage, and when there is no display.
    DesktopHost(DesktopProgram program, const Options& options);

    /// Starts the program, drives it until it exits, and gives its exit code.
    [[nodiscard]] int run();

    double runTime() const override;
    double wallTime() const override;
    int zoneOffset(double wallTime) const override;
    FileSystem& fileSystem() override { return _disk; }
    std::string storageDirectory() const override { return _storageDirectory; }
    Screen& screen() override { return _window; }
    /// The sound driver is tried at the first call; the device itself opens for the first sound.
    Speaker& speaker() override;
    Device& device() override { return _device; }
    void reportError(const std::string& message) override;

private:
    void sleep() const;
    void takeTurn();
    void finishTurn();

    std::chrono::steady_clock::time_point _startTime = std::chrono::steady_clock::now();
    DesktopProgram _program;
    DiskFileSystem _disk;
    std::string _storageDirectory;
    StorageLock _lock;
    Window _window;
    EventTranslator _translator{_window};
    DesktopDevice _device;
    std::optional<MixerSpeaker> _mixer;
    std::optional<SilentSpeaker> _silence;
};

}  // namespace tw
