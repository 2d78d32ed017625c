/*
 * Checks the drawn picture, mostly pixel by pixel, along with how much work and memory it took.
 * `pixel` gives the colour at a place on the screen, while a watched screen also reports the
 * frames and the parts it has drawn. The tests for art mostly share one framed square, whose edges
 * can be worked out for any size, and the cache is measured through `programState<ArtCache>()`.
 * One test makes random changes and compares partial repaints with a full one.
 */
#include <random>

#include "display/Scenery.h"
#include "runtime/display/ArtCache.h"
#include "runtime/display/Filters.h"
#include "runtime/display/InputRouter.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Rendering = Scenery;

// The red border is 5 of 30 units, a sixth of the side, so art drawn 240 wide has a border of 40.
constexpr auto FRAMED =
    "<rect width='30' height='30' fill='red'/><rect x='5' y='5' width='20' height='20' fill='blue'/>";

TEST_F(Rendering, DrawsOnlyWhatChanged) {
    const auto moved = box(stage(), {10, 10, 20, 20});
    const auto hidden = box(stage(), {300, 300, 20, 20});
    hidden->setVisible(false);
    host.screen().setWatched(true);
    host.settle();
    // Setting the same place again and moving a hidden box both leave the picture as it was, so
    // three more frames draw nothing.
    moved->setX(10);
    hidden->setX(200);
    host.advanceFrames(3);
    EXPECT_EQ(host.screen().drawnFrames(), 1);

    moved->setX(100);
    host.settle();
    // The old place and the new one are both repainted, each with one pixel to spare on every
    // side: 20 by 20 at 10 becomes 22 by 22 at 9.
    EXPECT_THAT(host.screen().drawnParts(), ElementsAre(Rect{9, 9, 22, 22}, Rect{99, 9, 22, 22}));
}

TEST_F(Rendering, PartialRepaintsAlwaysMatchAWholeOne) {
    host.screen().resize(160, 120);
    // The fixed seed repeats the same changes on each run, so a failing step can be reached again.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    // Sevenths give places between pixels, where rounding errors show.
    const auto place = [&] { return below(400) / 7.0; };
    const auto art = svg(FRAMED);
    std::vector<Ref<Container>> boxes;
    for (int i = 0; i < 12; ++i) {
        // The first six boxes stand on the stage. Each later one goes into a box made before it,
        // so the nesting varies in depth.
        boxes.push_back(box(i < 6 ? stage() : *boxes[below(i)], {place(), place(), 30, 30}, random() & WHITE));
        if (i % 2) boxes.back()->addChild(make<VectorArt>(art, Rect{5, 5, 40, 30}));
    }
    using Change = std::function<void(Container&, Container&)>;
    // Each change gets the box to alter and a second one, which may be the same. The last change
    // moves a box into the other, but onto the stage where the other lies inside it, since the
    // tree refuses circles.
    const Change changes[] = {
        [&](auto& it, auto&) { it.setX(place()); },
        [&](auto& it, auto&) { it.setScaleY(place() / 25); },
        [&](auto& it, auto&) { it.setVisible(below(4) > 0); },
        [&](auto& it, auto&) { it.setAlpha(std::min(below(6) / 2.0, 1.0)); },
        [&](auto& it, auto&) { it.setFilters(below(2) ? Filters{make<DropShadowFilter>()} : Filters{}); },
        [&](auto& it, auto&) {
            it.setScrollRect(below(3) ? std::nullopt : std::optional(Rect{place() / 4, 0, 30, 40}));
        },
        [&](auto& it, auto&) {
            it.setScale9Grid(below(2) || it.scrollRect() ? std::nullopt : std::optional(Rect{8, 8, 9, 9}));
        },
        [&](auto& it, auto&) {
            it.setMask(below(2) ? nullptr : box<Shape>(it, {place() / 4, 3, 25, 25}));
        },
        [&](auto& it, auto&) { it.getChildAt(0)->setY(place()); },
        [&](auto& it, auto&) { stage().addChildAt(share(it), 0); },
        [&](auto& it, auto& other) { (it.contains(other) ? stage() : other).addChild(share(it)); },
    };
    // Gives each box a child, which the change through `getChildAt(0)` needs.
    for (const auto& each : boxes) box<Shape>(*each, {1, 1, 5, 5}, GREEN);
    for (int step = 0; step < 400; ++step) {
        for (int count = 1 + below(2); count > 0; --count) {
            const auto& change = changes[below(std::size(changes))];
            Container& subject = *boxes[below(12)];
            change(subject, *boxes[below(12)]);
        }
        // This picture is the sum of the partial repaints. The stage then moves away and back to
        // its place, so the whole repaint that follows has to give the same pixels.
        const auto patched = host.screen().pixels();
        stage().setX(1);
        stage().setX(0);
        input().expose();
        // A plain truth check keeps a failure from printing both pictures in full.
        ASSERT_TRUE(patched == host.screen().pixels()) << "step " << step;
    }
}

TEST_F(Rendering, ArtAndLinesAreSharpAtFractionalPlacesAndAnyScale) {
    const auto art = stage().addChild(make<VectorArt>(svg(FRAMED), Rect{0, 0, 3, 3}));
    // The 3 by 3 art becomes 240 by 120, placed at (10, 20) after rounding. Its border is 40 wide
    // and 20 high, so red spans columns 10 to 49 on the left and rows 120 to 139 at the bottom.
    art->setMatrix({80, 0, 0, 40, 10.4, 20.3});
    // A line one pixel wide fills row 300 fully and does not spread in half tones over two rows.
    stage().graphics().lineStyle(1, GREEN);
    stage().graphics().moveTo(0, 300);
    stage().graphics().lineTo(100, 300);
    EXPECT_THAT((std::array{pixel(9, 80), pixel(10, 80), pixel(49, 80), pixel(50, 80)}),
                ElementsAre(WHITE, RED, RED, BLUE));
    EXPECT_THAT((std::array{pixel(99, 119), pixel(99, 120), pixel(99, 139), pixel(99, 140)}),
                ElementsAre(BLUE, RED, RED, WHITE));
    EXPECT_THAT((std::array{pixel(50, 299), pixel(50, 300), pixel(50, 301)}), ElementsAre(WHITE, GREEN, WHITE));
}

TEST_F(Rendering, ANineSliceGridKeepsTheCornersUntilTheyMeet) {
    const auto skin = make<Container>();
    skin->addChild(make<VectorArt>(svg(FRAMED), Rect{0, 0, 30, 30}));
    // This grid would reach to 40 in art that is 30 wide.
    EXPECT_THAT(errorOf([&] { skin->setScale9Grid(Rect{10, 10, 30, 10}); }), HasSubstr("within the bounds"));
    skin->setScale9Grid(Rect{10, 10, 10, 10});
    stage().addChild(skin);
    // The outer columns of the grid keep their 10 pixels, of which 5 are border, so red ends at 5
    // and resumes at 296.
    skin->setWidth(301);
    // The corners need 20 in height and get 8, so they shrink to 4 each. The border is then 2
    // high: row 1 is red and row 2 blue.
    skin->setHeight(8);
    for (int x = 0; x < 301; ++x) EXPECT_EQ(pixel(x, 2), x < 5 || x >= 296 ? RED : BLUE) << x;
    EXPECT_EQ(pixel(150, 1), RED);
    EXPECT_EQ(pixel(301, 2), WHITE);
}

TEST_F(Rendering, CoveredArtIsNotEvenParsedAndBrokenArtIsReportedOnce) {
    const auto broken = stage().addChild(make<VectorArt>(svg("<rect"), Rect{10, 10, 30, 30}));
    // The cover hides the broken art wholly. Its border is 50 wide, so (20, 20) is red.
    const auto cover = stage().addChild(make<VectorArt>(svg(FRAMED), Rect{0, 0, 300, 300}));
    EXPECT_EQ(pixel(20, 20), RED);
    EXPECT_THAT(host.takeErrors(), ElementsAre());
    cover->setVisible(false);
    EXPECT_EQ(pixel(20, 20), WHITE);
    // A new size calls for drawing the art afresh, yet the error must not be reported again.
    broken->setScaleX(2);
    EXPECT_EQ(pixel(20, 20), WHITE);
    EXPECT_THAT(host.takeErrors(), ElementsAre(HasSubstr("Can't draw art.svg")));
}

TEST_F(Rendering, RastersAreSharedAndBounded) {
    host.screen().resize(100, 100);
    host.screen().setWatched(true);
    const auto document = svg(FRAMED);
    const auto art = stage().addChild(make<VectorArt>(document, Rect{0, 0, 30, 30}));
    host.settle();
    const std::size_t one = programState<ArtCache>().bytes();
    // The same document at the same size but another fraction of a pixel must reuse the raster.
    stage().addChild(make<VectorArt>(document, Rect{40.3, 50.6, 30, 30}));
    host.settle();
    EXPECT_EQ(programState<ArtCache>().bytes(), one);
    // Each round widens the art by about an eighth, so a cache that kept each size would soon
    // outgrow the limit of four screens at 4 bytes a pixel, 160,000 bytes.
    for (int width = 31; width < 50'000; width += width / 8) {
        art->setWidth(width);
        host.settle();
        ASSERT_LE(programState<ArtCache>().bytes(), 4 * 100 * 100 * 4U);
    }
}

TEST_F(Rendering, ABackdropIsKeptAsAStripAndForgottenWithItsDocument) {
    host.screen().resize(700, 100);
    auto bands = stage().addChild(
        make<VectorArt>(std::make_shared<SvgDocument>(
                            "bands.svg", Bytes::permanent(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
            <rect width="2" height="1" fill="#00f"/><rect y="1" width="2" height="1"/></svg>)")),
                        Rect{10, 0, 600, 100}));
    for (int x = 10; x < 610; ++x) ASSERT_EQ(pixel(x, 25), BLUE) << x;
    EXPECT_EQ(pixel(609, 75), 0);
    EXPECT_EQ(pixel(610, 25), WHITE);
    // Every row of this art has one colour, so it can be kept in less than a quarter of its full
    // 240,000 bytes.
    EXPECT_LT(programState<ArtCache>().bytes(), 600 * 100 * 4U / 4);

    // Moving the reference out leaves none behind here. A copy would keep the document alive, and
    // its raster with it.
    stage().removeChild(std::move(bands));
    EXPECT_EQ(pixel(300, 25), WHITE);
    EXPECT_EQ(programState<ArtCache>().bytes(), 0);
}

TEST_F(Rendering, MasksAndClipRectanglesCutThePictureAndTheHitArea) {
    const auto round = box(stage(), {0, 0, 100, 100});
    const auto disc = make<Shape>();
    // The fill is fully transparent: a mask cuts by its shape and not by its colour. The rounding
    // of 100 makes a circle, which leaves out (5, 5).
    disc->graphics().beginFill(BLUE, 0);
    disc->graphics().drawRoundRect(0, 0, 100, 100, 100);
    round->setMask(disc);
    EXPECT_EQ(pixel(50, 50), RED);
    EXPECT_EQ(pixel(5, 5), WHITE);
    EXPECT_EQ(input().targetAt({50, 50}), round);
    EXPECT_NE(input().targetAt({5, 5}), round);
    // The circle's centre moves to (10, 10), so the corner that was cut off now shows.
    disc->setMatrix(Matrix::translation(-40, -40));
    EXPECT_EQ(pixel(5, 5), RED);

    const auto list = box(stage(), {200, 0, 100, 100});
    box(*list, {0, 50, 100, 10}, BLUE);
    // Rows 50 to 69 of the content move up to the top of the list: ten blue, then ten red, and
    // nothing below 20 to see or to hit.
    list->setScrollRect(Rect{0, 50, 100, 20});
    EXPECT_THAT((std::array{pixel(210, 5), pixel(210, 15), pixel(210, 25)}), ElementsAre(BLUE, RED, WHITE));
    EXPECT_NE(input().targetAt({210, 25}), list);
}

TEST_F(Rendering, FiltersShadeGlowAndRecolour) {
    const auto square = box(stage(), {20, 20, 20, 20});
    const auto shadow = make<DropShadowFilter>();
    // An angle of 90 casts the shadow straight down, to rows 30 to 49, of which those from 40 on
    // show below the square.
    shadow->angle = 90;
    shadow->distance = 10;
    square->setFilters({shadow});
    EXPECT_THAT((std::array{pixel(30, 19), pixel(30, 39), pixel(30, 45), pixel(30, 53)}),
                ElementsAre(WHITE, RED, 0U, WHITE));
    // White at 255, darkened by three eighths, leaves about 159.
    EXPECT_NEAR(pixel(30, 50) & BLUE, 159, 1) << "three eighths of the blur's box lie on the shadow";

    const auto glow = make<GlowFilter>();
    glow->color = GREEN;
    glow->strength = 10;
    // The knockout takes away the square itself, so its middle is white and the glow shows just
    // around it.
    glow->knockout = true;
    square->setFilters({glow});
    EXPECT_THAT((std::array{pixel(15, 30), pixel(19, 30), pixel(30, 30)}), ElementsAre(WHITE, GREEN, WHITE));

    const auto swap = make<ColorMatrixFilter>();
    // Each row of five makes one channel from red, green, blue, alpha and an offset. Red becomes
    // the constant 16 and blue takes the old red, so 0xFF0000 turns into 0x1000FF.
    swap->setMatrix({0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1});
    square->setFilters({swap});
    EXPECT_EQ(pixel(30, 30), 0x1000FFU);
    // The colour transform works on the filter's result: blue 0xFF falls to 0, green gains 32 and
    // the filter's red 0x10 stays. In the reverse order the filter would have given 0x1000FF
    // again.
    square->setColorTransform({.blueMultiplier = 0, .greenOffset = 32});
    EXPECT_EQ(pixel(30, 30), 0x102000U);
}

}  // namespace
}  // namespace tw
