#pragma once

#include <optional>

#include "hosts/desktop/FileSaver.h"
#include "hosts/desktop/LinkOpener.h"
#include "runtime/device/Device.h"

namespace tw {

/// The desktop as a device. It has no vibration motor, no page around the program and no advert network.
class DesktopDevice final : public Device {
public:
    /// Needs the window to be open. `notify` tells the user where a file was saved.
    explicit DesktopDevice(FileSaver::Notify notify);

    /// Set once the program has asked to exit.
    [[nodiscard]] std::optional<int> exitCode() const { return _exitCode; }
    /// Call on waking, which the end of each link's opener brings about: reports the links that could not be opened.
    void reportLinkEnds() { _links.reportEnds(); }

    DeviceFacts facts() const override { return _facts; }
    std::size_t memoryInUse() const override;
    void setKeepAwake(bool keepAwake) override;
    void exit(int code) override { _exitCode = _exitCode.value_or(code); }
    std::string clipboardText() const override;
    void setClipboardText(const std::string& text) override;
    void offerFile(const std::string& name, const Bytes& bytes) override { _saver->offer(name, bytes); }
    void openLink(const std::string& address) override;
    void vibrate(int) override {}
    HostBridge* hostBridge() override { return nullptr; }
    AdvertNetwork* advertNetwork() override { return nullptr; }

private:
    DeviceFacts _facts;
    Ref<FileSaver> _saver;
    LinkOpener _links;
    std::optional<int> _exitCode;
};

}  // namespace tw
