#pragma once

#include <optional>
#include <string>

namespace tw {

/// The framework's version.
struct Version {
    static constexpr int MAJOR = 5;
    static constexpr int MINOR = 4;
};

/// What the build embedded about itself. A property that it left out is none.
class BuildInfo {
public:
    [[nodiscard]] static std::optional<std::string> date();
    [[nodiscard]] static std::optional<std::string> time();
    /// 0 when it is absent or no number.
    [[nodiscard]] static int revision();
    [[nodiscard]] static std::optional<std::string> user();
    [[nodiscard]] static std::optional<std::string> url();
    [[nodiscard]] static std::string log();

    /// Three labels that a program may give itself; "" until it does.
    [[nodiscard]] static std::string launcher();
    static void setLauncher(std::string launcher);
    [[nodiscard]] static std::string clone();
    static void setClone(std::string clone);
    [[nodiscard]] static std::string type();
    static void setType(std::string type);
};

}  // namespace tw
