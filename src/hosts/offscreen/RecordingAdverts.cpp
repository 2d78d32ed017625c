/*
 * Stands in for an advert network by writing each request down as a line of text instead of
 * showing anything. The word() overloads turn arguments into text and note() joins them into the
 * line, which takeCalls() hands over. Events go the other way: raise() dispatches one on the
 * advert layer, as nothing here sends any in response to a request.
 */
#include "hosts/offscreen/RecordingAdverts.h"

#include <array>
#include <utility>

#include "runtime/device/AdvertLayer.h"
#include "runtime/object/Texts.h"
#include "runtime/time/Loop.h"

namespace tw {
namespace {

std::string word(const std::string& unit) {
    // An empty word would be hard to see in a line joined by spaces.
    return unit.empty() ? "none" : unit;
}

std::string word(AdvertSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::string word(AdvertPosition position) {
    // Indexed by the value of AdvertPosition, so the order must follow that enumeration; at()
    // throws for a value beyond the six.
    constexpr std::array NAMES{"TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter", "BottomRight"};
    return NAMES.at(static_cast<std::size_t>(position));
}

// Records only whether there are parameters, not what they hold.
std::string word(const AdvertNetwork::Parameters& parameters) {
    return parameters ? "parameters" : "none";
}

}  // namespace

std::vector<std::string> RecordingAdverts::takeCalls() {
    // Leaves an empty list behind, so each line is handed over once.
    return std::exchange(_calls, {});
}

void RecordingAdverts::raise(std::string_view type) {
    loop().guard([&] { AdvertLayer::instance().dispatchEvent(Event(type)); });
}

void RecordingAdverts::setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) {
    note({"setUnits", word(bannerUnit), word(interstitialUnit)});
}

void RecordingAdverts::setTrace(bool trace) {
    note({"setTrace", trace ? "true" : "false"});
}

void RecordingAdverts::showBanner(AdvertSize size, AdvertPosition position, int offset, const Parameters& parameters) {
    note({"showBanner", word(size), word(position), std::to_string(offset), word(parameters)});
    // The call is noted in either case, but a banner counts as shown only where adverts are
    // supported.
    if (supported) _banner = Banner{size, position};
}

void RecordingAdverts::hideBanner() {
    note({"hideBanner"});
    _banner.reset();
}

void RecordingAdverts::showNativeBanner(const std::string& unit, AdvertSize size, int x, int y) {
    note({"showNativeBanner", word(unit), word(size), std::to_string(x), std::to_string(y)});
}

void RecordingAdverts::hideNativeBanner() {
    note({"hideNativeBanner"});
}

void RecordingAdverts::loadInterstitial(const Parameters& parameters) {
    note({"loadInterstitial", word(parameters)});
}

void RecordingAdverts::showInterstitial() {
    note({"showInterstitial"});
    // Showing uses the interstitial up. loadInterstitial() does not set this flag again; it only
    // leaves a note.
    interstitialReady = false;
}

void RecordingAdverts::note(const std::vector<std::string>& words) {
    // A banner of 320 by 50 without parameters might read "showBanner 320x50 BottomCenter 0 none".
    _calls.push_back(join(words, " "));
}

}  // namespace tw
