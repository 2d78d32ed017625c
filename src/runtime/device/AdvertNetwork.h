#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw {

/// In pixels.
struct AdvertSize {
    int width;
    int height;

    bool operator==(const AdvertSize&) const = default;
};

enum class AdvertPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

/// What the network may go by when it chooses an advert.
struct AdvertParameters {
    std::vector<std::string> keywords;
};

/// The host's connection to an advert network. No call fails: failures come as events of the `AdvertLayer`.
class AdvertNetwork {
public:
    using Parameters = std::optional<AdvertParameters>;

    virtual ~AdvertNetwork() = default;

    [[nodiscard]] virtual bool isSupported() const = 0;
    /// An empty unit is none.
    virtual void setUnits(const std::string& bannerUnit, const std::string& interstitialUnit) = 0;
    virtual void setTrace(bool trace) = 0;

    /// `offset` is the distance in pixels from the top or bottom edge that the position names.
    virtual void showBanner(AdvertSize size, AdvertPosition position, int offset, const Parameters& parameters) = 0;
    virtual void hideBanner() = 0;
    virtual void showNativeBanner(const std::string& unit, AdvertSize size, int x, int y) = 0;
    virtual void hideNativeBanner() = 0;

    virtual void loadInterstitial(const Parameters& parameters) = 0;
    [[nodiscard]] virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
};

}  // namespace tw
