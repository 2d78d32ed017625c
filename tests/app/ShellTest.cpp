/*
 * Tests the parts around the program's screens one at a time: the advert manager, the
 * classification of devices and the configuration reader. The advert tests raise events on a
 * simulated network and read back the calls that the manager made, in order. The configuration
 * test needs a started player, while the size test calls a plain function with no program running.
 */
#include "app/shell/AdMobManager.h"
#include "app/shell/AppConfig.h"
#include "app/shell/SornAppConst.h"
#include "runtime/device/AdvertLayer.h"
#include "runtime/display/Stage.h"
#include "support/ProgramTest.h"
#include "tools/tour/Player.h"

namespace tw::app {
namespace {

using Adverts = ProgramTest;
using testing::ElementsAre;

TEST_F(Adverts, AnUnsupportedDeviceStillGetsTheCallsWithoutParameters) {
    auto& network = host.device().adverts;
    network.supported = false;
    const auto manager = make<AdMobManager>("banner", "between", "native");
    manager->showBanner(AdvertPosition::TopRight);
    manager->showNativeBanner(AdvertPosition::TopRight);
    // No listener is attached on such a device, so a failed banner does not add the hide calls
    // that a supported one would get.
    network.raise(AdvertLayer::BANNER_FAILED);
    EXPECT_THAT(network.takeCalls(),
                ElementsAre("showBanner 320x50 TopRight 0 none", "showNativeBanner native 400x120 0 360"));
    EXPECT_FALSE(AdvertLayer::instance().hasEventListener(AdvertLayer::BANNER_RECEIVED)) << "it listens for nothing";
}

TEST_F(Adverts, HearEachBannerShowAndArriveWithoutTouchingTheGate) {
    auto& network = host.device().adverts;
    // An empty second unit means no interstitials, so their event gets no listener while the four
    // banner events do. Raising those must neither close the gate nor cause a call.
    const auto manager = make<AdMobManager>("banner", "");
    (void)network.takeCalls();
    for (const auto type : {AdvertLayer::BANNER_PRESENTED, AdvertLayer::NATIVE_BANNER_PRESENTED,
                            AdvertLayer::BANNER_RECEIVED, AdvertLayer::NATIVE_BANNER_RECEIVED}) {
        EXPECT_TRUE(AdvertLayer::instance().hasEventListener(type)) << type;
        network.raise(type);
    }
    EXPECT_TRUE(manager->isCanShowInterstitial());
    EXPECT_THAT(network.takeCalls(), testing::IsEmpty());
    EXPECT_FALSE(AdvertLayer::instance().hasEventListener(AdvertLayer::INTERSTITIAL_PRESENTED))
        << "there is no interstitial unit";
}

TEST_F(Adverts, EachInterstitialClosesTheGateUntilTheTimerOpensIt) {
    auto& network = host.device().adverts;
    const auto manager = make<AdMobManager>("banner", "between");
    // The first number is in seconds and the second in milliseconds: the gate opens after 3000 ms,
    // and again 500 ms after an interstitial was shown. The arrival of an interstitial does not
    // open it early.
    manager->startTimerShowInterstitial(3, 500);
    network.raise(AdvertLayer::INTERSTITIAL_RECEIVED);
    host.advanceTime(2999);
    EXPECT_FALSE(manager->isCanShowInterstitial());
    host.advanceTime(1);
    EXPECT_TRUE(manager->isCanShowInterstitial());

    (void)network.takeCalls();
    // With nothing ready, the first call just asks for an interstitial to be loaded. The second
    // finds one ready, hides both kinds of banner before showing it, and closes the gate.
    manager->showInterstitial();
    network.interstitialReady = true;
    manager->showInterstitial();
    EXPECT_THAT(network.takeCalls(),
                ElementsAre("loadInterstitial parameters", "hideBanner", "hideNativeBanner", "showInterstitial"));
    EXPECT_FALSE(manager->isCanShowInterstitial());
    host.advanceTime(500);
    EXPECT_TRUE(manager->isCanShowInterstitial());
}

using Devices = ProgramTest;

TEST_F(Devices, AreClassifiedByTheStageThatIsKept) {
    EXPECT_EQ(SornAppConst::stage(), nullptr);
    host.screen().resize(1600, 1000);
    // At 10 dots per millimetre the 1600x1000 screen measures 160 by 100 mm, which counts as a
    // tablet.
    SornAppConst::setDpmm(10);
    SornAppConst::setStage(tw::stage());
    EXPECT_EQ(SornAppConst::stage().get(), &tw::stage());
    EXPECT_EQ(SornAppConst::deviceType(), MobileTypes::ANDROID_TAB);
}

TEST(DeviceSizes, ATabletIsLargerBothWays) {
    // The shorter side must exceed 720 and the longer one 1280, whichever comes first. So 1280x800
    // fails by its longer side and 2000x720 by its shorter one.
    EXPECT_TRUE(SornAppConst::isTabSize(721, 1281));
    EXPECT_FALSE(SornAppConst::isTabSize(1280, 800));
    EXPECT_FALSE(SornAppConst::isTabSize(2000, 720));
}

TEST(Configuration, IsReadWithItsReferencesExpanded) {
    tools::Player player;
    player.start();
    const auto& config = AppConfig::instance();
    EXPECT_TRUE(config.hasConfig("uiTextFormats"));
    EXPECT_EQ(config.getInteger("uiControlsConfig/control/0/@maximum"), 60);
    EXPECT_EQ(config.getConfig("absent", "default"), "default");
    // The attribute holds the range 0-9, so splitting it at the hyphen gives the integers 0 and 9.
    EXPECT_EQ(*config.getArrayFromString("uiControlsConfig/control/0/@restrict", ValueKind::Integer, 1, "-").list(),
              (Values{0, 9}));
    EXPECT_EQ(errorOf([&] { (void)config.getArrayFromString("game_ui", ValueKind::Text, 1, ""); }),
              "Delimiter can not be empty");
}

}  // namespace
}  // namespace tw::app
