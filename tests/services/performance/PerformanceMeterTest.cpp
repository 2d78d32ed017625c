/*
 * Checks the performance overlay: how it opens, what it measures, how it is laid out and how its
 * graphs track extremes. The meter is driven through static calls and then found again as the
 * first child of the stage. Its children 0 and 1 are the graphs and 2 to 7 the text fields.
 */
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "services/performance/PerformanceMeter.h"
#include "services/performance/SimpleGraphic.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using Overlay = ProgramTest;

TEST_F(Overlay, OpensByItsShortcutMeasuresEachSecondAndCanBeDragged) {
    PerformanceMeter::init(stage());
    const auto overlay = as<PerformanceMeter>(stage().getChildAt(0));
    host.keyboard().press('P', {.control = true});
    EXPECT_FALSE(overlay->visible());
    host.keyboard().press('P', {.control = true, .alt = true});
    // This is 12.5 times 1,048,576 bytes and the next reading is 1 MB, so the lowest value, the
    // highest and the latest read 1, 12.5 and 1.
    host.device().memory = 13'107'200;
    host.advanceTime(1000);
    host.device().memory = 1 << 20;
    host.advanceTime(1000);

    std::vector<std::string> texts;
    for (int i = 2; i < 8; ++i) texts.push_back(as<TextField>(overlay->getChildAt(i))->text());
    EXPECT_THAT(texts, testing::ElementsAre("60", "60", "1", "12.5", "60 fps", "1"));
    EXPECT_EQ(host.screen().pixel(61, 8), 0x04A9FFU);
    EXPECT_EQ(host.screen().pixel(61, 77), 0xFFCD04U);
    host.mouse().drag({150, 40}, {250, 70});
    // The overlay moves by the drag distance, 250 - 150.
    EXPECT_EQ(overlay->x(), 100);
}

TEST_F(Overlay, SharesItsHeightBetweenTheGraphsAndCanDoWithoutTheShortcut) {
    // Fractions are cut off, leaving 300 by 201. Three gaps of 2 leave 195 for the graphs, and the
    // odd pixel goes to the second: 97 and 98.
    PerformanceMeter::setSize(300.7, 201.2);
    PerformanceMeter::init(stage(), /*withoutKeyboard=*/true);
    PerformanceMeter::show(stage());
    host.keyboard().press('P', {.control = true, .alt = true});
    const auto overlay = as<PerformanceMeter>(stage().getChildAt(0));
    EXPECT_TRUE(overlay->visible());

    const auto areaOf = [&](int index) {
        const auto graph = overlay->getChildAt(index);
        return Rect{graph->x(), graph->y(), graph->width(), graph->height()};
    };
    EXPECT_EQ(areaOf(0), (Rect{58, 2, 240, 97}));
    EXPECT_EQ(areaOf(1), (Rect{58, 101, 240, 98}));
    PerformanceMeter::disable(stage());
    EXPECT_FALSE(overlay->visible());
}

TEST_F(Overlay, ForgetsTheExtremesThatLeaveAGraph) {
    const auto graph = make<SimpleGraphic>(0U);
    for (int value = 1; value <= 1001; ++value) graph->addData(value);
    // The graph holds 1000 values, so adding 1001 pushes out the 1 and the minimum has to rise to
    // 2.
    EXPECT_EQ(graph->min(), 2);
    EXPECT_EQ(graph->max(), 1001);
}

}  // namespace
}  // namespace tw
