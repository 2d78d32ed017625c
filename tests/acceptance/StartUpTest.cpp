/*
 * Runs the whole program on a simulated device and checks what happens from launch onwards: the
 * splash, activation, device type, orientation, store links, exit and advert banners. Time moves
 * only when a test advances frames or milliseconds, so a limit is checked one step before it and
 * again on it. Several tests start the program more than once on the same host, whose device
 * traits and recorded links carry over, while takeCalls() hands over the advert calls made since
 * it was last asked.
 */
#include "EditionSettings.h"
#include "EditionTest.h"
#include "app/shell/AppManager.h"
#include "app/shell/SornAppConst.h"
#include "runtime/device/AdvertLayer.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Stage.h"

namespace tw::app {
namespace {

using StartUp = EditionTest;
using Editions = EditionTest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(StartUp, RunsFromSplashToAdvertsOnItsFrames) {
    launch();
    EXPECT_TRUE(host.device().keptAwake);
    ASSERT_TRUE(screen().saver());
    EXPECT_EQ(screen().saver()->globalBounds().rounded(), (Rect{0, 0, 1280, 720}));
    // The controls come with the second frame, and the splash still lies on top after 21. The tap
    // on next is made at that point and must be swallowed, which the unchanged C chord proves once
    // frame 22 has removed the splash.
    host.advanceFrames(1);
    EXPECT_FALSE(screen().controls());

    host.advanceFrames(1);
    ASSERT_TRUE(screen().controls());
    host.advanceFrames(19);
    EXPECT_EQ(screen().children().back(), screen().saver());
    tap("next");
    host.advanceFrames(1);
    EXPECT_FALSE(screen().saver());
    EXPECT_FALSE(screen().topBg()->parent());

    EXPECT_EQ(chordName(), "C");
    EXPECT_EQ(shape(), OPEN_C) << "the splash lets no tap through";
    EXPECT_EQ(fingers(), "- 3 2 - 1 -");
    EXPECT_EQ(usable(), "type bass next down edit");

    // Counted from the frame that removed the splash, 99 frames bring no advert call and the
    // hundredth brings the banner.
    host.advanceFrames(99);
    EXPECT_THAT(host.device().adverts.takeCalls(), IsEmpty());
    host.advanceFrames(1);
    EXPECT_TRUE(host.device().adverts.banner());
}

// The activation that belongs to starting leaves the flag false; it takes a deactivation and a
// second activation to set it.
TEST_F(StartUp, OnlyLaterActivationsSetTheActiveFlag) {
    start();
    EXPECT_FALSE(AppManager::active());
    host.deactivate();
    host.activate();
    EXPECT_TRUE(AppManager::active());
    EXPECT_FALSE(screen().saver());
}

TEST_F(StartUp, ClassifiesTheDeviceAtItsRealDensity) {
    const struct {
        const char* system;
        double dpi;
        std::string_view type;
    } cases[] = {{"Linux", 320, MobileTypes::ANDROID_PHONE},
                 {"Linux", 200, MobileTypes::ANDROID_TAB},
                 {"Linux", 96, MobileTypes::ANDROID_PAD},
                 {"Windows", 96, MobileTypes::ANDROID_PHONE}};
    // The traits are set before each launch because the type is worked out anew from them. On
    // Linux the 1280 pixels are 4 inches wide at 320 dpi, 6.4 at 200 and over 13 at 96, which
    // gives three types; Windows counts as a phone even at 96.
    for (const auto& c : cases) {
        host.device().traits.systemName = c.system;
        host.device().traits.screenDpi = c.dpi;
        launch();
        EXPECT_EQ(SornAppConst::deviceType(), c.type) << c.system << " " << c.dpi;
    }
}

TEST_F(StartUp, StaysInLandscape) {
    start();
    input().turnDevice(Orientation::RotatedLeft);
    input().turnDevice(Orientation::Upright);
    EXPECT_EQ(stage().orientation(), Orientation::RotatedLeft);
}

TEST_F(Editions, OpenTheirLinksAndExitAfterHalfASecond) {
    host.device().traits.languages = {"pt-BR"};
    start(EditionId::Varolin);
    tap("rate");
    EXPECT_FALSE(screen().controls()->button("varolinButton"));
    start(EditionId::Quintabel);
    tap("rate");
    tap("varolin");
    // The links of both starts are in one list: one from the first edition, then two from the
    // second.
    EXPECT_THAT(host.device().links, ElementsAre(settings::VAROLIN_STORE_PAGE, settings::QUINTABEL_RATE_LINK,
                                                 settings::QUINTABEL_VAROLIN_LINK));

    tap("exit");
    host.advanceTime(499);
    EXPECT_FALSE(host.device().exitCode);
    host.advanceTime(1);
    EXPECT_EQ(host.device().exitCode, 0);
}

TEST_F(Editions, PlaceTheirBanners) {
    using Calls = std::vector<std::string>;
    const std::string left = "showBanner 320x50 BottomLeft 0 parameters";
    const std::string right = "showBanner 320x50 TopRight 0 parameters";
    const Calls hidden{"hideBanner", "hideNativeBanner"};
    const struct {
        EditionId edition;
        std::string unit;
        Calls withChord, withNotes;
    } cases[] = {
        {EditionId::Varolin, settings::VAROLIN_BANNER_UNIT, {left}, {left}},
        {EditionId::Quintabel,
         settings::QUINTABEL_BANNER_UNIT,
         {hidden[0], hidden[1], right},
         {hidden[0], hidden[1], left}},
    };
    // Each expectation drains the recorded calls, so it sees just what the last tap caused. In
    // both editions the type dialog hides the banner and a chosen key brings it back. Quintabel
    // also moves it between two corners, and hides the old one before showing it in the new place.
    auto& adverts = host.device().adverts;
    for (const auto& c : cases) {
        start(c.edition);
        host.advanceFrames(100);
        EXPECT_THAT(adverts.takeCalls(), Contains("setUnits " + c.unit + " none"));
        for (const auto& [dialog, key] : {std::pair{"tone", "D"}, {"bass", "D"}, {"type", "m"}}) {
            tap(dialog);
            // The dialog name is a plain character pointer, so one side is made a string to
            // compare the text and not the addresses.
            EXPECT_EQ(adverts.takeCalls(), dialog == std::string("type") ? hidden : c.withNotes) << dialog;
            choose(key);
            EXPECT_EQ(adverts.takeCalls(), c.withChord) << dialog;
        }
        adverts.raise(AdvertLayer::BANNER_FAILED);
        EXPECT_EQ(adverts.takeCalls(), hidden);
    }
}

// The hundredth frame passes while the dialog is open, so the banner waits for the choice that
// closes it. One pixel more than 1280x720 both ways is enough for the larger banner.
TEST_F(Editions, HoldTheFirstBannerBackWhileTheDialogIsOpenAndSizeItToTheScreen) {
    host.screen().resize(1281, 721);
    start();
    tap("tone");
    host.advanceFrames(100);
    EXPECT_FALSE(host.device().adverts.banner());
    choose("D");
    EXPECT_EQ(host.device().adverts.banner().value().size, AdvertLayer::BANNER_468X60);
}

}  // namespace
}  // namespace tw::app
