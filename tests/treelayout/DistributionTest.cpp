/*
 * Checks the arithmetic that divides a length among portions and fits boxes into an offered size.
 * The distributor writes a size into each portion and returns the length used; the boxes change
 * their own rectangle. Most cases pin down rounding, limits that contradict each other and extreme
 * numbers.
 */
#include <gtest/gtest.h>

#include <climits>

#include "treelayout/Boxes.h"
#include "treelayout/PortionDistributor.h"

namespace tw {
namespace {

constexpr int ANY = TreeLayoutBox::MAX_VALUE;

PortionDistributor share(double relative, int min = 0, int max = ANY) {
    return {min, max, relative};
}

PortionDistributor fill(int max = ANY) {
    return {0, max, 1};
}

TEST(Portions, ShareALengthExactly) {
    const struct {
        const char* why;
        int total;
        std::vector<PortionDistributor> in;
        std::vector<int> out;
        int used;
    } cases[] = {
        {"rounding excess comes off the first", 9, {share(.5), share(.5)}, {4, 5}, 9},
        {"a fill takes what shares leave", 11, {share(.3), fill(), share(.3)}, {3, 5, 3}, 11},
        {"fills round in turn", 10, {fill(), fill(), fill()}, {3, 4, 3}, 10},
        {"shares above the whole scale down", 10, {share(.6), share(.6)}, {5, 5}, 10},
        {"shares at their maximum leave a rest", 9, {share(.5, 0, 4), share(.5, 0, 4)}, {4, 4}, 8},
        {"the first fill takes the rest beyond its limit", 10, {fill(3), fill(3)}, {7, 3}, 10},
        {"a regulator takes it instead", 10, {fill(3), {0, ANY, .2, true}}, {3, 7}, 10},
        {"a shortfall comes off the fill", 6, {share(.1, 4), share(.1, 4), fill()}, {4, 4, -2}, 6},
        {"nothing uses nothing", 10, {}, {}, 0},
    };
    // Copied, because distribute writes the sizes into the portions.
    for (auto c : cases) {
        EXPECT_EQ(PortionDistributor::distribute(c.in, c.total), c.used) << c.why;
        std::vector<int> sizes;
        for (const auto& portion : c.in) sizes.push_back(portion.size);
        EXPECT_EQ(sizes, c.out) << c.why;
    }
}

TEST(Portions, EndEvenWithCrossedLimitsAndExtremeLengths) {
    for (const int total : {INT_MIN, 7, INT_MAX}) {
        std::vector portions{share(.5, 50, 20), share(.5, INT_MAX, INT_MIN), fill(-1)};
        EXPECT_EQ(PortionDistributor::distribute(portions, total), total);
    }
}

TEST(Boxes, AScalableOneKeepsItsProportionsButLosesPaddingTwice) {
    const struct {
        int padding, offeredWidth, offeredHeight, width, height;
    } cases[] = {{0, 300, 100, 300, 75}, {0, 600, 100, 400, 100}, {5, 300, 100, 290, 62}, {0, 0, 100, 0, 0}};
    // With a padding of 5, the width is 300 - 10 = 290. A quarter of that is 72.5, and taking off
    // 10 again leaves 62.
    for (const auto& c : cases) {
        ScalableBox box({0, 0, 100, 25});
        box.top = box.bottom = box.left = box.right = c.padding;
        box.inscribe(c.offeredWidth, c.offeredHeight);
        EXPECT_EQ(box.copy(), (TreeLayoutRect{0, 0, c.width, c.height}));
    }
    // 20 * 100 / 60 is 33.3, rounded up.
    EXPECT_EQ(ScalableBox({0, 0, 20, 60}).getMaxWidth(100), 34);
}

TEST(Boxes, CrossedLimitsTestTheMinimumFirst) {
    ResizableBox box;
    box.align = LayoutAlignment::ALL;
    box.minWidth = 50;
    box.maxWidth = 20;
    // 30 is below the minimum and becomes 50, without then being cut to the maximum. 60 passes the
    // minimum and is cut to 20.
    box.inscribe(30, 0);
    EXPECT_EQ(box.width, 50);
    box.inscribe(60, 0);
    EXPECT_EQ(box.width, 20);
}

}  // namespace
}  // namespace tw
