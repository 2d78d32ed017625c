/*
 * Checks when frame waits, timed waits and a repeating timer call back. Each test starts several
 * of them, moves the simulated host forward and compares one string to which every callback adds
 * its letter. That string shows at once which callbacks ran, how often and in what order.
 */
#include "runtime/object/Error.h"
#include "runtime/time/Loop.h"
#include "services/delay/Delay.h"
#include "services/delay/Frame.h"
#include "services/delay/TWTimer.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

class Waits : public ProgramTest {
protected:
    Callback note(char letter) {
        return [this, letter] { calls += letter; };
    }
    Listener heard(char letter) {
        return Listener([this, letter](Event&) { calls += letter; });
    }
    static void fail() { throw Error("broken"); }

    std::string calls;
};

TEST_F(Waits, EndOnTheirFrameInTheOrderOfTheirStartAndThenLetTheProgramSleep) {
    EXPECT_TRUE(Frame::wait(0, note('a'))->completed());
    Ref<Frame> cancelled;
    Frame::wait(2, note('b'));
    // This callback ends a wait that is due later in the same frame, so x is never heard. The wait
    // for d starts during frame 2 and therefore ends on frame 3.
    Frame::wait(2, [&] {
        cancelled->destructor();
        Frame::wait(1, note('d'));
    });
    cancelled = Frame::wait(2, note('x'));
    Frame::wait(2, note('c'));
    for (const char* expected : {"a", "abc", "abcd"}) {
        host.advanceFrames(1);
        EXPECT_EQ(calls, expected);
    }
    EXPECT_FALSE(loop().nextWork());
}

TEST_F(Waits, LetErrorsThroughOnFramesButNotOnDelays) {
    const auto frame = Frame::wait(1, fail);
    const auto delay = Delay::wait(10, fail);
    host.advanceTime(100);
    // Both callbacks throw, but only the frame wait passes its error on, and it stays uncompleted.
    EXPECT_THAT(host.takeErrors(), testing::ElementsAre("broken"));
    EXPECT_FALSE(frame->completed());
    EXPECT_TRUE(delay->completed());
}

TEST_F(Waits, AreCancelledByTheirIdOrTheirList) {
    Delay::wait(0, note('a'));
    EXPECT_EQ(calls, "a");
    Delay::wait(500, note('b'), "id");
    Delay::wait(500, note('x'), "id");
    Delay::inDelays().push_back(Delay::wait(1, note('y')));
    Frame::inDelays().push_back(Frame::wait(1, note('z')));
    // The id reaches only the later of its two waits: x is cancelled, while b still runs at 500.
    Delay::destroyById("id");
    Delay::destroy();
    Frame::destroy();
    host.advanceTime(1000);
    EXPECT_EQ(calls, "ab");
}

TEST_F(Waits, RunTheFullIntervalFromEachStartWhenReusable) {
    const auto delay = make<Delay>(100, note('a'));
    delay->setDelay(5);
    // A restart drops the time already spent, so the pauses of 60 give nothing and those of 100
    // give one call each. An interval of 5 would give four calls.
    for (const double pause : {60, 60, 100, 100}) {
        delay->start();
        host.advanceTime(pause);
    }
    EXPECT_EQ(calls, "aa");
}

TEST_F(Waits, OfATimerRunOnceOrAtEveryEventAsTheyWereAdded) {
    const auto timer = make<TWTimer>(1000, 2);
    timer->addComplete(heard('x'));
    timer->addComplete(heard('c'));
    timer->addUpdate(heard('t'));
    timer->addUpdate(heard('u'), TWTimer::Calls::Once);
    for (int run = 0; run < 2; ++run) {
        timer->reset();
        timer->start();
        host.advanceTime(5000);
    }
    // The first run gives t, u, t, c and the second t, t. The later completion listener displaced
    // x, and like u it is heard once, not once per run.
    EXPECT_EQ(calls, "tutctt");
}

}  // namespace
}  // namespace tw
