#pragma once

#include <string>
#include <string_view>

#include "runtime/object/Bytes.h"

/// The small things that the system does for a program.
namespace tw {

/// The text that programs pass to each other.
class Clipboard {
public:
    /// Always valid UTF-8; empty when the clipboard holds no text.
    [[nodiscard]] static std::string text();
    static void setText(const std::string& text);
};

/// The dialog in which the user chooses a place for a file.
class SaveDialog {
public:
    /// Returns at once; the host writes the bytes where the user says, and tells the user if it cannot. Whatever in the
    /// proposed name could lead to another folder is replaced by "_".
    static void open(std::string_view proposedName, const Bytes& bytes);
};

/// The system's web browser.
class Browser {
public:
    /// Throws for anything but an http or https address, and when the system has no way to open it. Returns before the
    /// browser shows the page; should it fail to, the user is told why.
    static void open(const std::string& address);
};

/// The device's vibration motor.
class Vibration {
public:
    [[nodiscard]] static bool isSupported();
    /// Does nothing where there is no motor.
    static void vibrate(int milliseconds);
};

}  // namespace tw
