/*
 * Passes the program's advert calls to the host's network, if there is one. The layer is made on
 * first use and looks the network up once, in `construct`; each method then tests that pointer.
 * Results don't come back through these calls but as events on the layer.
 */
#include "runtime/device/AdvertLayer.h"

#include "runtime/Runtime.h"
#include "runtime/device/Device.h"

namespace tw {

AdvertLayer& AdvertLayer::instance() {
    return programState<AdvertLayer>();
}

void AdvertLayer::construct() {
    EventDispatcher::construct();
    // Not owned, and never asked for again: the device must keep the network alive and at the same
    // address for the whole run.
    _network = device().advertNetwork();
}

bool AdvertLayer::isSupported() const {
    return _network && _network->isSupported();
}

void AdvertLayer::setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) {
    if (_network) _network->setUnits(bannerUnit, interstitialUnit);
}

void AdvertLayer::setTrace(bool trace) {
    if (_network) _network->setTrace(trace);
}

void AdvertLayer::showBanner(AdvertSize size, AdvertPosition position, int offset,
                             const AdvertNetwork::Parameters& parameters) {
    if (_network) _network->showBanner(size, position, offset, parameters);
}

void AdvertLayer::hideBanner() {
    if (_network) _network->hideBanner();
}

void AdvertLayer::showNativeBanner(const std::string& unit, AdvertSize size, int x, int y) {
    if (_network) _network->showNativeBanner(unit, size, x, y);
}

void AdvertLayer::hideNativeBanner() {
    if (_network) _network->hideNativeBanner();
}

void AdvertLayer::loadInterstitial(const AdvertNetwork::Parameters& parameters) {
    if (_network) _network->loadInterstitial(parameters);
}

bool AdvertLayer::isInterstitialReady() const {
    // Without a network the answer is false, so a program that waits for readiness never goes on
    // to show one.
    return _network && _network->isInterstitialReady();
}

void AdvertLayer::showInterstitial() {
    // Readiness isn't checked here; asking `isInterstitialReady` first is up to the caller.
    if (_network) _network->showInterstitial();
}

}  // namespace tw
