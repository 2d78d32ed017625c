#include "services/configs/LocalConfig.h"
#include "services/network/INetwork.h"
#include "services/time/TimeSettings.h"
#include "services/time/TimeSynchronizer.h"
#include "services/time/TimeTracer.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using Time = ProgramTest;

// Keeps each message in the order sent and never answers by itself, so a test decides when, and
// whether, an answer arrives.
struct Server : INetwork {
    Values requests;

    void answer(std::string_view xml) { dispatchEvent(NetworkEvent(NetworkEvent::ASYNCH_DATA, parseXml(xml))); }
    bool send(const Value& message, const Value&) override {
        requests.push_back(message);
        return true;
    }

    void enter() override {}
    void exit() override {}
    void error() override {}
    bool reconnect() const override { return false; }
    void setReconnect(bool) override {}
    bool connected() const override { return true; }
    Ref<INetworkDataParser> parser() const override { return nullptr; }
    void queueClear() override {}
    int queueDelay() const override { return 0; }
    void setQueueDelay(int) override {}
    bool queueUseFrames() const override { return false; }
    void setQueueUseFrames(bool) override {}
    void processQueue() override {}
    void destructor() override {}
};

// Joins labels and calls into one text, so a single comparison checks both their content and their
// order.
struct Display : ITimeTracerTarget {
    std::string told;

    void setLabel(const std::string& label) override { told += label; }
    void startTimer() override { told += " start"; }
    void stopTimer() override { told += " stop"; }
    void updateTimer(Event&) override {}
};

TEST_F(Time, IsAddedUpByTheStopwatchFromEachKeysStart) {
    const auto display = std::make_shared<Display>();
    TimeTracer::calculateStart(9, display);
    host.advanceTime(100);
    // The number 9 and the text "9" name the same key.
    TimeTracer::calculateStop("9");
    EXPECT_EQ(display->told, "0 start stop");
    EXPECT_EQ(TimeTracer::calculateResult(9), "100 - 1");
    TimeTracer::calculateStart(10, display);
    TimeTracer::traceTime();
    host.advanceTime(50);
    // Key 9 contributes its finished 100 and key 10, still running, the 50 since its start.
    EXPECT_EQ(TimeTracer::getResultByTarget(*display), "150");
    // Stopping again measures from the key's original start, not from the last stop: 150 is added
    // to the earlier 100, which gives 250. Dropping the key then leaves only key 10's 50 for the
    // display.
    EXPECT_EQ(TimeTracer::calculateStopAndDrop(9), "250");
    EXPECT_EQ(TimeTracer::getResultByTarget(*display), "50");
    EXPECT_EQ(TimeTracer::applicationComplete(), "APPLICATION LOADED    [   50   ]");
}

TEST_F(Time, IsShownAsTheDocumentSaysUntilTheUserChoosesOtherwise) {
    const auto initialize = [](const std::string& defaultZone) {
        TimeSettings::initialize(make<LocalConfig>("time"), parseXml("<t><timeZones default='" + defaultZone + R"('>
            <z id='client' name='Local'/><z id='server' name='EST' offset='-300'/></timeZones>
            <use24HourTimeFormat>true</use24HourTimeFormat><utc useUtc='true' defaultFormat='HH'/></t>)"));
    };
    // The wall clock's offset is in minutes: 120 * 60 * 1000 gives the 7,200,000 milliseconds
    // expected below.
    host.setWallTime(0, 120);
    EXPECT_EQ(errorOf([&] { initialize("moon"); }), "Incorrect default time zone \"moon\"");
    initialize("client");
    EXPECT_EQ(TimeSettings::timeZoneOffset(), 7'200'000);
    EXPECT_TRUE(TimeSettings::use24HourTimeFormat());
    EXPECT_EQ(TimeSettings::utcFormat(), "HH");
    TimeSettings::instance()->setTimeZoneId("server");
    // An unknown zone is ignored here, so server stays chosen. As the document's default, the same
    // name is an error.
    TimeSettings::instance()->setTimeZoneId("moon");
    TimeSettings::setUse24HourTimeFormat(false);
    restart();
    // After the restart the document again says client and 24 hours, but the user's saved choices
    // outweigh both.
    initialize("client");
    EXPECT_EQ(TimeSettings::timeZoneName(), "EST");
    EXPECT_FALSE(TimeSettings::use24HourTimeFormat());
}

TEST_F(Time, IsAskedOfTheServerAgainAfterEachAnswer) {
    host.setWallTime(1000, 60);
    const auto server = make<Server>();
    const auto synchronizer = make<TimeSynchronizer>(*server);
    synchronizer->start();
    // A second start sends no second request, as the single recorded message shows.
    synchronizer->start();
    server->answer("<ServerTime time='5000' timeUTCOffset='7200000'/>");
    server->answer("<Other time='1'/>");
    host.advanceTime(29'999);
    EXPECT_EQ(server->requests, Values{"GetServerTime"});
    // The clock has now moved 100,000 in all, yet there are just two requests: the second has no
    // answer, and so no third follows it.
    host.advanceTime(70'001);
    EXPECT_EQ(server->requests.size(), 2U);
    // The first answer gave 5000 when the local clock stood at 1000, a difference of 4000. Added
    // to the present 101,000 this makes 105,000.
    EXPECT_EQ(TimeSynchronizer::getServerTime(), 105'000);
    EXPECT_EQ(TimeSynchronizer::getServerTimeOffset(), 4000);
    EXPECT_EQ(TimeSynchronizer::getTimeUTCOffsetTime(0), 3'600'000);
    server->answer("<ServerTime/>");
    synchronizer->stop();
    // Once stopped, the synchronizer asks no more, however long the clock runs.
    host.advanceTime(40'000);
    EXPECT_EQ(server->requests.size(), 2U);
}

}  // namespace
}  // namespace tw
