/*
 * Runs short animations on the host's time and checks the values they report, how they end and
 * that they let go of themselves afterwards. slide goes from 10 to 110 and records each value in
 * steps and each end in ends.
 */
#include <algorithm>

#include "runtime/object/Error.h"
#include "runtime/time/Animation.h"
#include "runtime/time/Loop.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

class Animations : public ProgramTest {
protected:
    Ref<Animation> slide(double seconds) {
        return Animation::run({10, 110, seconds, [this](double x) { steps.push_back(x); }, [this] { ++ends; }});
    }

    std::vector<double> steps;
    int ends = 0;
};

TEST_F(Animations, SlowDownLandExactlyAndLetTheLoopSleep) {
    const Weak<Animation> animation = slide(0.5);
    host.advanceFrames(29);
    EXPECT_EQ(ends, 0);
    host.advanceFrames(5);

    // Half a second at 60 frames a second makes 30 steps, and the frames after that add none. The
    // fifteenth step is halfway in time, where an even pace would give 60, so a higher value shows
    // that the motion starts fast and slows down.
    ASSERT_EQ(steps.size(), 30);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    EXPECT_GT(steps[14], 60);
    EXPECT_EQ(steps.back(), 110);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(animation.expired());
    EXPECT_EQ(loop().nextWork(), std::nullopt);
}

TEST_F(Animations, OfNoLengthEndAtTheNextFrame) {
    slide(0);
    EXPECT_EQ(ends, 0);
    host.advanceFrames(1);
    EXPECT_THAT(steps, testing::ElementsAre(110));
    EXPECT_EQ(ends, 1);
}

TEST_F(Animations, CanBeStoppedOrFinishedEarlyAndStopAtAnError) {
    // Stopping reports neither a value nor an end. Finishing jumps to 110 and ends. The animation
    // that throws is dropped without its end, so ends stays at 1.
    slide(1)->stop();
    slide(1)->finish();
    Animation::run({0, 1, 1, [](double) { throw Error("gone"); }, [this] { ++ends; }});
    host.advanceTime(2000);

    EXPECT_THAT(steps, testing::ElementsAre(110));
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(host.takeErrors(), testing::ElementsAre("gone"));
}

}  // namespace
}  // namespace tw
