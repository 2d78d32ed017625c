#pragma once

#include <optional>
#include <span>
#include <string>

namespace tw {

/// In pixels.
struct WindowSize {
    int width;
    int height;

    bool operator==(const WindowSize&) const = default;
};

/// The command line of the desktop host.
struct Options {
    /// Takes the arguments after the program's name. Throws, naming it, for one that it does not understand.
    [[nodiscard]] static Options parse(std::span<const char* const> arguments);
    [[nodiscard]] static std::string usage(const std::string& command);

    bool help = false;
    /// None for the full screen.
    std::optional<WindowSize> window;
};

}  // namespace tw
