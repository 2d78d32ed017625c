#pragma once

#include "runtime/device/AdvertNetwork.h"
#include "runtime/events/EventDispatcher.h"

namespace tw {

/// The adverts shown over the application: the calls of the host's `AdvertNetwork`, and the events with which it
/// answers. Where the host has no network, the device is unsupported and every call does nothing.
class AdvertLayer : public EventDispatcher {
public:
    static constexpr std::string_view BANNER_RECEIVED = "banner_received";
    static constexpr std::string_view BANNER_PRESENTED = "banner_presented";
    static constexpr std::string_view BANNER_DISMISSED = "banner_dismissed";
    static constexpr std::string_view BANNER_FAILED = "banner_failed";
    static constexpr std::string_view NATIVE_BANNER_RECEIVED = "native_banner_received";
    static constexpr std::string_view NATIVE_BANNER_PRESENTED = "native_banner_presented";
    static constexpr std::string_view NATIVE_BANNER_DISMISSED = "native_banner_dismissed";
    static constexpr std::string_view NATIVE_BANNER_FAILED = "native_banner_failed";
    static constexpr std::string_view INTERSTITIAL_RECEIVED = "interstitial_received";
    static constexpr std::string_view INTERSTITIAL_PRESENTED = "interstitial_presented";
    static constexpr std::string_view INTERSTITIAL_DISMISSED = "interstitial_dismissed";
    static constexpr std::string_view INTERSTITIAL_FAILED = "interstitial_failed";

    static constexpr AdvertSize DEFAULT_BANNER{320, 50};
    static constexpr AdvertSize BANNER_468X60{468, 60};

    /// The running program's one layer.
    [[nodiscard]] static AdvertLayer& instance();

    [[nodiscard]] bool isSupported() const;
    void setUnits(const std::string& bannerUnit, const std::string& interstitialUnit);
    void setTrace(bool trace);

    void showBanner(AdvertSize size, AdvertPosition position, int offset, const AdvertNetwork::Parameters& parameters);
    void hideBanner();
    void showNativeBanner(const std::string& unit, AdvertSize size, int x, int y);
    void hideNativeBanner();

    void loadInterstitial(const AdvertNetwork::Parameters& parameters);
    [[nodiscard]] bool isInterstitialReady() const;
    void showInterstitial();

protected:
    void construct() override;

private:
    AdvertNetwork* _network = nullptr;
};

}  // namespace tw
