#pragma once

#include <optional>

#include "hosts/offscreen/RecordingAdverts.h"
#include "runtime/device/Device.h"
#include "runtime/device/HostCalls.h"

namespace tw {

/// A page around the program, with whatever functions a test gives it.
class ScriptedPage final : public HostBridge {
public:
    using Functions = std::map<std::string, Function, std::less<>>;

    /// What the program may call; any other name throws.
    Functions functions;
    /// What the program lets the page call.
    Functions callbacks;

    Value call(const std::string& name, const Values& arguments) override;
    void addCallback(const std::string& name, Function callback) override;
};

/// A device whose facts are set by hand, and which notes what it is asked to do.
class RecordingDevice final : public Device {
public:
    struct SavedFile {
        std::string name;
        std::string bytes;
    };

    DeviceFacts traits{
        .systemName = "Linux", .languages = {"en"}, .screenDpi = 160, .screenWidth = 1920, .screenHeight = 1080};
    std::size_t memory = 32 << 20;
    /// None at first, as on a phone: `page.emplace()` makes host calls available.
    std::optional<ScriptedPage> page;

    bool keptAwake = false;
    /// Set once the program has asked to exit. The host itself goes on.
    std::optional<int> exitCode;
    std::string clipboard;
    std::vector<SavedFile> savedFiles;
    std::vector<std::string> links;
    std::vector<int> vibrations;
    RecordingAdverts adverts;

    DeviceFacts facts() const override { return traits; }
    std::size_t memoryInUse() const override { return memory; }
    void setKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }
    void exit(int code) override { exitCode = code; }
    std::string clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }
    void offerFile(const std::string& name, const Bytes& bytes) override;
    void openLink(const std::string& address) override { links.push_back(address); }
    void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    HostBridge* hostBridge() override { return page ? &*page : nullptr; }
    AdvertNetwork* advertNetwork() override { return &adverts; }
};

}  // namespace tw
