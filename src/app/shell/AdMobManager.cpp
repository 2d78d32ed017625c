/*
 * Connects the advert layer's events to the showing and hiding of adverts and to a time gate for
 * interstitials. Construction registers the listeners and requests the first interstitial if there
 * is a unit for it; on a device without support it stops before that. The gate is a flag for
 * callers to ask, and showInterstitial itself does not consult it. It closes when an interstitial
 * arrives or is about to show, and the timer's completion opens it.
 */
#include "app/shell/AdMobManager.h"

#include "runtime/device/AdvertLayer.h"
#include "services/delay/TWTimer.h"

namespace tw::app {
namespace {

AdvertLayer& layer() {
    return AdvertLayer::instance();
}

}  // namespace

AdMobManager::AdMobManager(std::string bannerUnit, std::string interstitialUnit, std::string nativeUnit,
                           std::optional<AdvertSize> bannerSize)
    : _bannerUnit(std::move(bannerUnit)),
      _interstitialUnit(std::move(interstitialUnit)),
      _nativeUnit(std::move(nativeUnit)),
      _bannerSize(bannerSize.value_or(AdvertLayer::DEFAULT_BANNER)) {}

void AdMobManager::construct() {
    Object::construct();
    if (!layer().isSupported()) return;

    const Listener onFailure(this, &AdMobManager::hideAdMob);
    layer().setUnits(_bannerUnit, _interstitialUnit);
    for (const auto type : {AdvertLayer::BANNER_DISMISSED, AdvertLayer::BANNER_FAILED,
                            AdvertLayer::NATIVE_BANNER_DISMISSED, AdvertLayer::NATIVE_BANNER_FAILED}) {
        layer().addEventListener(type, onFailure);
    }
    const Listener onPresented(this, &AdMobManager::onPresented);
    layer().addEventListener(AdvertLayer::BANNER_PRESENTED, onPresented);
    layer().addEventListener(AdvertLayer::NATIVE_BANNER_PRESENTED, onPresented);
    const Listener onReceived(this, &AdMobManager::onReceived);
    layer().addEventListener(AdvertLayer::BANNER_RECEIVED, onReceived);
    layer().addEventListener(AdvertLayer::NATIVE_BANNER_RECEIVED, onReceived);
    layer().setTrace(true);
    _parameters.emplace();

    if (_interstitialUnit.empty()) return;
    layer().addEventListener(AdvertLayer::INTERSTITIAL_PRESENTED, onPresented);
    layer().addEventListener(AdvertLayer::INTERSTITIAL_DISMISSED, onFailure);
    layer().addEventListener(AdvertLayer::INTERSTITIAL_FAILED, onFailure);
    layer().addEventListener(AdvertLayer::INTERSTITIAL_RECEIVED, onReceived);
    layer().loadInterstitial(_parameters);
}

void AdMobManager::showBanner(AdvertPosition position) {
    layer().showBanner(_bannerSize, position, 0, _parameters);
}

void AdMobManager::showNativeBanner(AdvertPosition position) {
    if (_nativeUnit.empty()) return showBanner(position);
    layer().showNativeBanner(_nativeUnit, {400, 120}, 0, 360);
}

void AdMobManager::hideAdMob() {
    layer().hideBanner();
    layer().hideNativeBanner();
}

void AdMobManager::showInterstitial() {
    // The interstitial requested here does not appear by itself: its arrival only closes the gate,
    // so the caller has to call again.
    if (!layer().isInterstitialReady()) return layer().loadInterstitial(_parameters);
    closeGate();
    // Nothing in this class brings the banners back after the interstitial; the caller has to show
    // them again.
    hideAdMob();
    layer().showInterstitial();
}

void AdMobManager::startTimerShowInterstitial(int seconds, double laterPeriod) {
    if (_gateTimer) _gateTimer->stop();
    _laterPeriod = laterPeriod;
    // The first wait consists of one-second ticks: 60 seconds are 60 ticks of 1000 ms. A gate that
    // closes during this wait starts it over in full.
    _gateTimer = make<TWTimer>(1000, seconds);
    _gateTimer->addEventListener(Event::COMPLETE, {this, &AdMobManager::openGate});
    _gateTimer->start();
}

void AdMobManager::onReceived(Event& event) {
    // A banner that has come needs nothing more; an interstitial that has come is held back for a while.
    if (event.type() == AdvertLayer::INTERSTITIAL_RECEIVED) closeGate();
}

void AdMobManager::closeGate() {
    _canShowInterstitial = false;
    // Without a timer the gate stays closed until startTimerShowInterstitial has been called and
    // its wait is over.
    if (!_gateTimer) return;
    _gateTimer->reset();
    _gateTimer->start();
}

void AdMobManager::openGate() {
    _canShowInterstitial = true;
    // From here on the timer has a single tick of the later period. It is not started now, but by
    // the next closeGate.
    _gateTimer->setDelay(_laterPeriod);
    _gateTimer->setRepeatCount(1);
}

}  // namespace tw::app
