#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/object/Bytes.h"

namespace tw {

class AdvertNetwork;
class HostBridge;

/// What a device says of itself.
struct DeviceFacts {
    /// Such as "Linux" or "Windows".
    std::string systemName;
    /// The user's preferred languages, the first choice first, as codes such as "en" or "pt-BR".
    std::vector<std::string> languages;
    double screenDpi = 96;
    int screenWidth = 0;
    int screenHeight = 0;
    /// Takes the place of the runtime's own version text when it is not empty.
    std::string runtimeVersion;
    /// Whether the developer's aids are wanted.
    bool debugger = false;
    bool canVibrate = false;
};

/// The host's side of all that is neither picture, input, sound nor file. Programs use the facades beside this header.
class Device {
public:
    virtual ~Device() = default;

    [[nodiscard]] virtual DeviceFacts facts() const = 0;
    /// In bytes.
    [[nodiscard]] virtual std::size_t memoryInUse() const = 0;

    virtual void setKeepAwake(bool keepAwake) = 0;
    /// Ends the program once the current turn is over.
    virtual void exit(int code) = 0;

    [[nodiscard]] virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;

    /// Lets the user choose a place for the bytes, without blocking. The name is a plain one, with no folder in it.
    virtual void offerFile(const std::string& name, const Bytes& bytes) = 0;
    /// Gets only http and https addresses, and returns at once. Throws when there is no browser to show them; a browser
    /// that fails later is reported as an error of the program.
    virtual void openLink(const std::string& address) = 0;
    virtual void vibrate(int milliseconds) = 0;

    /// Null where the program is not hosted by a page or a window that it could call.
    [[nodiscard]] virtual HostBridge* hostBridge() = 0;
    /// Null where there is none.
    [[nodiscard]] virtual AdvertNetwork* advertNetwork() = 0;
};

/// The device of the running program.
[[nodiscard]] Device& device();

}  // namespace tw
