#pragma once

#include "runtime/device/AdvertNetwork.h"
#include "runtime/object/Object.h"

namespace tw {
class Event;
class TWTimer;
}  // namespace tw

namespace tw::app {

/// Shows and hides the edition's adverts, and hides them all whenever one fails or is dismissed.
class AdMobManager : public Object {
public:
    /// An empty unit is none. Without a size, banners have the advert layer's default one.
    AdMobManager(std::string bannerUnit, std::string interstitialUnit, std::string nativeUnit = {},
                 std::optional<AdvertSize> bannerSize = std::nullopt);

    void showBanner(AdvertPosition position);
    /// A native banner has a place of its own; the position is for the ordinary one that stands in without a unit.
    void showNativeBanner(AdvertPosition position);
    void hideAdMob();

    /// The gate, which each interstitial closes and the timer opens again.
    [[nodiscard]] bool isCanShowInterstitial() const { return _canShowInterstitial; }
    /// Shows one if it is ready, and otherwise asks for one.
    void showInterstitial();
    /// Opens the gate after that many seconds, and from then on `laterPeriod` milliseconds after each closing.
    void startTimerShowInterstitial(int seconds, double laterPeriod);

protected:
    void construct() override;

private:
    /// An advert that shows needs nothing more of the manager.
    void onPresented() {}
    void onReceived(Event& event);
    void closeGate();
    void openGate();

    std::string _bannerUnit;
    std::string _interstitialUnit;
    std::string _nativeUnit;
    AdvertSize _bannerSize;
    AdvertNetwork::Parameters _parameters;
    bool _canShowInterstitial = true;
    Ref<TWTimer> _gateTimer;
    double _laterPeriod = 0;
};

}  // namespace tw::app
