#pragma once

#include <string_view>

#include "runtime/device/AdvertNetwork.h"

namespace tw {

/// An advert network that shows nothing, notes every call, and raises the events that a test asks for.
class RecordingAdverts final : public AdvertNetwork {
public:
    struct Banner {
        AdvertSize size;
        AdvertPosition position;

        bool operator==(const Banner&) const = default;
    };

    bool supported = true;
    bool interstitialReady = false;

    /// The calls since the last time, each as its name and arguments: "showBanner 320x50 BottomLeft 0 parameters",
    /// "showNativeBanner unit 400x120 0 360", "setUnits unit none", "loadInterstitial none", "hideBanner".
    [[nodiscard]] std::vector<std::string> takeCalls();
    /// The banner that would be on the screen.
    [[nodiscard]] const std::optional<Banner>& banner() const { return _banner; }

    /// Sends one of the events of `AdvertLayer` to the running program.
    void raise(std::string_view type);

    bool isSupported() const override { return supported; }
    void setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) override;
    void setTrace(bool trace) override;
    void showBanner(AdvertSize size, AdvertPosition position, int offset, const Parameters& parameters) override;
    void hideBanner() override;
    void showNativeBanner(const std::string& unit, AdvertSize size, int x, int y) override;
    void hideNativeBanner() override;
    void loadInterstitial(const Parameters& parameters) override;
    bool isInterstitialReady() const override { return interstitialReady; }
    void showInterstitial() override;

private:
    void note(const std::vector<std::string>& words);

    std::vector<std::string> _calls;
    std::optional<Banner> _banner;
};

}  // namespace tw
