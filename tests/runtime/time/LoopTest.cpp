/*
 * Checks the loop that drives frames, timers and posted tasks while the host moves the time.
 * Frames are sent only while someone listens for them, and nextWork() is empty when nothing waits.
 * An error thrown by a handler is kept for takeErrors() and does not stop the loop.
 */
#include "runtime/object/Error.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Loop.h"
#include "runtime/time/Timer.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using LoopTest = ProgramTest;
using testing::ElementsAre;

TEST_F(LoopTest, SendsSixtyFramesASecondAndSleepsWhenNobodyWaits) {
    int frames = 0;
    const Listener counter([&](Event&) { ++frames; });
    EXPECT_EQ(loop().nextWork(), std::nullopt);

    loop().frames().addEventListener(Event::FRAME, counter);
    // One second gives 60 frames, and the three extra ones make 63.
    host.advanceTime(1000);
    host.advanceFrames(3);
    EXPECT_EQ(frames, 63);

    loop().frames().removeEventListener(Event::FRAME, counter);
    EXPECT_EQ(loop().nextWork(), std::nullopt);
}

TEST_F(LoopTest, ARunningTimerLivesUntilItCompletes) {
    std::vector<double> moments;
    const Listener note([&](Event&) { moments.push_back(Clock::runTime()); });
    auto timer = make<Timer>(100, 2);
    timer->addEventListener(Timer::TICK, note);
    timer->addEventListener(Event::COMPLETE, note);
    timer->start();
    // Only a weak handle remains here, so the timer lives on because it runs. It ticks at 100 and
    // 200, completes at 200 and is then released.
    const Weak<Timer> watched = std::exchange(timer, nullptr);

    host.advanceTime(1000);
    EXPECT_THAT(moments, ElementsAre(100, 200, 200));
    EXPECT_TRUE(watched.expired());
}

TEST_F(LoopTest, AWaitBegunByATimerGetsNoFrameFromThePast) {
    int frames = 0;
    const Listener counter([&](Event&) { ++frames; });
    // Frames fall about every 16.7 ms, so one is due at 100 and the next near 117. A listener
    // added at 105 must not be sent the one from 100.
    const auto timer = make<Timer>(105, 1);
    timer->addEventListener(Timer::TICK,
                            Listener([&](Event&) { loop().frames().addEventListener(Event::FRAME, counter); }));
    timer->start();
    host.advanceTime(105);
    EXPECT_EQ(frames, 0);
    host.advanceFrames(1);
    EXPECT_EQ(frames, 1);
}

TEST_F(LoopTest, ReportsAHandlersErrorAndGoesOn) {
    int later = 0;
    const auto timer = make<Timer>(10);
    timer->addEventListener(Timer::TICK, Listener([](Event&) { throw Error("tick"); }));
    timer->start();
    loop().post([] { throw Error("task"); });
    loop().frames().addEventListener(Event::FRAME, Listener([](Event&) { throw Error("frame"); }));
    loop().frames().addEventListener(Event::FRAME, Listener([&](Event&) { ++later; }));

    // The task runs first, the timer ticks at 10, the frame comes near 17 and the second tick at
    // 20. The listener that counts still gets its frame although the one before it threw.
    host.advanceTime(20);
    EXPECT_THAT(host.takeErrors(), ElementsAre("task", "tick", "frame", "tick"));
    EXPECT_EQ(later, 1);
}

TEST_F(LoopTest, TheCalendarFollowsTheLocalZone) {
    // The zone is 90 minutes ahead, which carries 23:59:59 over midnight to 1:29:59 on 1 March.
    // Months count from 1.
    host.setWallTime(951'868'799'007, 90);  // the last second of 29 February 2000
    const auto time = Clock::local(Clock::now());
    EXPECT_THAT(
        (std::vector{time.year, time.month, time.day, time.hours, time.minutes, time.seconds, time.milliseconds}),
        ElementsAre(2000, 3, 1, 1, 29, 59, 7));
}

}  // namespace
}  // namespace tw
