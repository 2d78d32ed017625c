#pragma once

#include <string_view>

#include "runtime/object/Object.h"
#include "services/tools/Size.h"

namespace tw {
class Stage;
}

namespace tw::app {

/// The names of device classes and of application states.
struct MobileTypes {
    static constexpr std::string_view ANDROID_PHONE = "android_phone";
    static constexpr std::string_view ANDROID_TAB = "android_tab";
    static constexpr std::string_view ANDROID_PAD = "android_pad";
    static constexpr std::string_view APPLE_PHONE = "apple_phone";
    static constexpr std::string_view APPLE_PAD = "apple_pad";
    static constexpr std::string_view STATE_SLEEP = "sleep";
    static constexpr std::string_view STATE_NORMAL = "normal";
    static constexpr std::string_view STATE_ANIMATION = "animation";
};

/// What the program knows of its device.
class SornAppConst {
public:
    /// Keeps the stage, and classifies the device by its size at the density set before.
    static void setStage(const Stage& stage);
    /// The stage that `setStage` was given; null before, or once that stage has gone.
    [[nodiscard]] static Ref<const Stage> stage();
    static void setMobileType(Size pixels);
    /// One of `MobileTypes`; empty until the device has been classified.
    [[nodiscard]] static std::string_view deviceType();

    [[nodiscard]] static bool mobile();
    /// Being mobile implies `sorn`.
    static void setMobile(bool mobile);
    /// Whether the program runs on the application runtime.
    [[nodiscard]] static bool sorn();
    static void setSorn(bool sorn);
    /// Dots per millimetre; 1 at first.
    [[nodiscard]] static double dpmm();
    static void setDpmm(double dpmm);
    [[nodiscard]] static int mmToPixels(double millimetres);

    /// Larger than 1280 x 720 both ways, in either orientation.
    [[nodiscard]] static bool isTabSize(double width, double height);
    [[nodiscard]] static bool isWindowsSystem();
    /// To a number of decimal digits, halves upward.
    [[nodiscard]] static double round(double value, int digits = 0);
};

}  // namespace tw::app
