/*
 * Exercises the device services against a simulated host. Each test acts through the runtime's
 * calls and then looks at what reached `host.device()`, at the error raised, or at the events that
 * came back. The `note` listener writes event types into `events`, and as the fixture is built
 * anew for each test, that list starts empty.
 */
#include "runtime/device/AdvertLayer.h"
#include "runtime/device/Capabilities.h"
#include "runtime/device/HostCalls.h"
#include "runtime/device/Lifecycle.h"
#include "runtime/device/SystemServices.h"
#include "runtime/display/InputRouter.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Devices : public ProgramTest {
protected:
    std::vector<std::string> events;
    Listener note{[this](Event& event) { events.push_back(event.type()); }};
};

TEST_F(Devices, AnnounceEachChangeOfActivationAndExitOnCloseOnlyWhenLetTo) {
    lifecycle().addEventListener(Lifecycle::ACTIVATE, note);
    lifecycle().addEventListener(Lifecycle::DEACTIVATE, note);
    host.activate();
    // A repeated activation is no change, so it adds no event.
    host.activate();
    lifecycle().close();
    EXPECT_THAT(events, ElementsAre("activate", "deactivate"));
    EXPECT_EQ(host.device().exitCode, std::nullopt);

    lifecycle().setExitOnClose(true);
    lifecycle().close();
    EXPECT_EQ(host.device().exitCode, 0);
}

TEST_F(Devices, ReportOneIdlenessForEachPauseInTheInput) {
    lifecycle().addEventListener(Lifecycle::USER_IDLE, note);
    lifecycle().setIdleThreshold(1);
    // The later threshold replaces the first, else 4000 ms would already count as idle. The mouse
    // move restarts the count, so 4 and 4 seconds stay below 5. The following minute spans many
    // thresholds but gives one event, and the key press opens a new pause.
    lifecycle().setIdleThreshold(5);
    host.advanceTime(4000);
    input().mouseMove({1, 1});
    host.advanceTime(4000);
    EXPECT_THAT(events, IsEmpty());
    host.advanceTime(60'000);
    EXPECT_EQ(events.size(), 1);
    input().keyDown('A');
    host.advanceTime(5000);
    EXPECT_EQ(events.size(), 2);
}

TEST_F(Devices, OpenOnlyWebAddresses) {
    // A good scheme is not enough: a missing host, a space or a line break also has the address
    // refused.
    for (const char* address : {"", "file:///etc/passwd", "--help", "http://", "https:///x", "javascript://x",
                                "http://a b", "http://a\nb", " http://a", "example.org"}) {
        EXPECT_THAT(errorOf([&] { Browser::open(address); }), HasSubstr("not an http or https address")) << address;
    }
    // The scheme is matched in any case, and the address is passed on unchanged, shell characters
    // included.
    Browser::open("HTTPS://example.org/?a=$(b)&c");
    EXPECT_THAT(host.device().links, ElementsAre("HTTPS://example.org/?a=$(b)&c"));
}

TEST_F(Devices, ProposeFileNamesThatLeadToNoOtherFolder) {
    // A leading dot, slashes and the line break each become an underscore, while later dots stay.
    // Thus "../a/b" and a line break turn into "_._a_b_", and an empty name into a lone
    // underscore.
    for (const auto& [proposed, offered] :
         {std::pair{"d1.2_log.txt", "d1.2_log.txt"}, {"../a/b\n", "_._a_b_"}, {"..", "_."}, {"", "_"}}) {
        SaveDialog::open(proposed, Bytes("text"));
        EXPECT_THAT(host.device().savedFiles.back(), testing::FieldsAre(offered, "text"));
    }
}

TEST_F(Devices, MakeHostCallsOnlyInsideAPage) {
    const Function count([](const Values& arguments) { return arguments.size(); });
    EXPECT_FALSE(HostCalls::available());
    EXPECT_THAT(errorOf([] { HostCalls::call("count"); }), HasSubstr("\"count\""));
    EXPECT_THAT(errorOf([&] { HostCalls::addCallback("count", count); }), HasSubstr("\"count\""));

    host.device().page.emplace().functions.emplace("count", count);
    EXPECT_TRUE(HostCalls::available());
    // The null counts as an argument, so the function reports 2.
    EXPECT_EQ(HostCalls::call("count", {"a", nullptr}).toNumber(), 2);
}

TEST_F(Devices, DoWithoutWhatTheyLack) {
    // Naming only the system leaves the other traits at their defaults, so the language falls back
    // to "en".
    host.device().traits = {.systemName = "Windows 11"};
    Vibration::vibrate(20);

    EXPECT_THAT(host.device().vibrations, IsEmpty());
    EXPECT_EQ(Capabilities::language(), "en");
    EXPECT_EQ(Capabilities::version(), "Windows 1,0,0,0");
}

TEST_F(Devices, PassAdvertCallsOnAndEventsBack) {
    AdvertLayer& layer = AdvertLayer::instance();
    layer.addEventListener(AdvertLayer::BANNER_FAILED, note);
    // The empty second unit shows up as "none" in the recorded call.
    layer.setUnits("unit", "");
    layer.showBanner(AdvertLayer::BANNER_468X60, AdvertPosition::TopRight, 0, AdvertParameters{});
    host.device().adverts.raise(AdvertLayer::BANNER_FAILED);

    EXPECT_THAT(host.device().adverts.takeCalls(),
                ElementsAre("setUnits unit none", "showBanner 468x60 TopRight 0 parameters"));
    EXPECT_THAT(events, ElementsAre("banner_failed"));
}

}  // namespace
}  // namespace tw
