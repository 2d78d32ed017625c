#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tw {

/// Facts about the device and the runtime.
class Capabilities {
public:
    /// Such as "Linux" or "Windows".
    [[nodiscard]] static std::string systemName();
    /// A word for the platform, a blank, and four numbers joined by commas: "Linux 1,0,0,0".
    [[nodiscard]] static std::string version();
    [[nodiscard]] static bool isDebugger();

    /// The user's first language, as a code such as "en" or "pt-BR"; "en" when the device names none.
    [[nodiscard]] static std::string language();
    /// The user's preferred languages; empty on a device that keeps no such list.
    [[nodiscard]] static std::vector<std::string> languages();

    [[nodiscard]] static double screenDpi();
    /// The whole screen in pixels, of which the stage may be a part.
    [[nodiscard]] static int screenWidth();
    [[nodiscard]] static int screenHeight();

    /// The bytes of memory that the program occupies.
    [[nodiscard]] static std::size_t memoryInUse();
};

}  // namespace tw
