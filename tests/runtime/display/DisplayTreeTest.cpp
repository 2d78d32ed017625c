/*
 * Checks the tree of display objects: the order of children, the news of joining and leaving the
 * stage, sizes and bounds, access by name, and the frames of a clip. The fixture supplies the
 * stage and the `box` and `listen` helpers. Events from `listen` gather in `heard` as
 * "name:event", so comparing that list also checks the order of delivery.
 */
#include "display/Scenery.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Filters.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using DisplayTree = Scenery;

// Joins the names from the first child to the last, so that one-letter names spell out the order.
std::string namesIn(const Container& container) {
    std::string names;
    for (const auto& child : container.children()) names += child->name();
    return names;
}

TEST_F(DisplayTree, KeepsChildrenInOrderAndRefusesWhatWouldBreakTheTree) {
    const auto parent = box(stage(), {});
    const auto a = box(*parent, {}, RED, "a");
    const auto b = box(*parent, {}, RED, "b");
    const auto c = box(*parent, {}, RED, "c");
    // Adding a child again moves it to the end, so "abc" becomes "bca". The swap then gives "acb",
    // and putting c first gives "cab".
    parent->addChild(a);
    EXPECT_EQ(namesIn(*parent), "bca");
    parent->swapChildren(*b, *a);
    parent->addChildAt(c, 0);
    EXPECT_EQ(namesIn(*parent), "cab");
    a->addChild(b);
    EXPECT_EQ(namesIn(*parent), "ca");

    // By now b lies in a, and a in the parent, so this would close a circle.
    EXPECT_THAT(errorOf([&] { b->addChild(parent); }), HasSubstr("can't be a child of itself"));
    EXPECT_THAT(errorOf([&] { parent->addChildAt(b, 3); }), HasSubstr("out of range"));
    EXPECT_THAT(errorOf([&] { parent->removeChild(b); }), HasSubstr("is not a child"));
    EXPECT_THAT(errorOf([&] { parent->addChild(nullptr); }), HasSubstr("null"));
    // The refused calls must have left b where it was.
    EXPECT_EQ(b->parent(), a.get());
    EXPECT_EQ(b->stage(), &stage());
}

TEST_F(DisplayTree, TellsEachObjectOnceOfTheStageWhileListenersRearrangeIt) {
    const auto panel = make<Container>();
    panel->setName("panel");
    const auto late = make<Container>();
    late->setName("late");
    // The logging listeners are added before those that rearrange the tree, so the panel's own
    // entry precedes what its listener causes. `late` is not in the tree yet.
    for (const auto& object : {panel, box(*panel, {}, RED, "early"), late}) {
        listen(*object, {DisplayObject::ADDED_TO_STAGE, DisplayObject::REMOVED_FROM_STAGE});
    }
    // `late` hears of the stage as it is added in the middle of the announcement, and must not
    // hear again when the announcement goes on to the panel's children.
    panel->addEventListener(DisplayObject::ADDED_TO_STAGE, Listener([&](Event&) { panel->addChild(late); }));
    // The panel still has its parent when it is told, so its listener can remove it from within
    // the removal under way.
    panel->addEventListener(DisplayObject::REMOVED_FROM_STAGE,
                            Listener([&](Event&) { panel->parent()->removeChild(panel); }));

    stage().addChild(panel);
    stage().removeChild(panel);
    EXPECT_THAT(heard, ElementsAre("panel:added_to_stage", "late:added_to_stage", "early:added_to_stage",
                                   "panel:removed_from_stage", "early:removed_from_stage", "late:removed_from_stage"));
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(DisplayTree, AFailingListenerCostsTheDescendantsNoNewsOfTheStage) {
    const auto panel = make<Container>();
    listen(*box(*panel, {}, RED, "child"), {DisplayObject::ADDED_TO_STAGE, DisplayObject::REMOVED_FROM_STAGE});
    const Listener fail([](Event& event) { throw Error(event.type()); });
    panel->addEventListener(DisplayObject::ADDED_TO_STAGE, fail);
    panel->addEventListener(DisplayObject::REMOVED_FROM_STAGE, fail);

    // The errors go to the host and not to the caller, so `addChild` still returns the panel for
    // removal.
    stage().removeChild(stage().addChild(panel));
    EXPECT_THAT(heard, ElementsAre("child:added_to_stage", "child:removed_from_stage"));
    EXPECT_THAT(host.takeErrors(), ElementsAre("added_to_stage", "removed_from_stage"));
}

TEST_F(DisplayTree, ScalesToASizeAndSurvivesSizesThatMakeNoSense) {
    const auto panel = box(stage(), {10, 20, 40, 10});
    box<Shape>(*panel, {40, 0, 10, 20})->setVisible(false);
    // A width of 0 must not stop the next one from taking effect, and a height that is not a
    // number is ignored.
    panel->setWidth(0);
    panel->setWidth(100);
    panel->setHeight(NOT_A_NUMBER);
    // The hidden child counts: the content is 50 by 20, so a width of 100 means a scale of 2. The
    // point (30, 25) is then 20 / 2 = 10 across and 5 down.
    EXPECT_EQ(panel->globalBounds(), (Rect{10, 20, 100, 20}));
    EXPECT_EQ(panel->globalToLocal({30, 25}), (Point{10, 5}));
    panel->setRotation(90);
    // A quarter turn sends the 20 of height to the left of x = 10, and the 100 of width downwards.
    EXPECT_EQ(panel->globalBounds(), (Rect{-10, 20, 20, 100}));

    const auto empty = make<Container>();
    // With no content there is no width to scale from, so the scale stays 1.
    empty->setWidth(50);
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(DisplayTree, BoundsHoldCurvesAndLinesAndOverlapOnlyWithArea) {
    const auto shape = make<Shape>();
    shape->graphics().lineStyle(2);
    shape->graphics().drawRoundRect(0, 0, 20, 10, 10);
    // Half of the line's width, 1, lies outside each edge.
    EXPECT_EQ(shape->bounds(), (Rect{-1, -1, 22, 12}));

    const auto left = box(stage(), {0, 0, 10, 10});
    // These two share one pixel at the corner, the next two just an edge.
    EXPECT_TRUE(left->hitTestObject(*box(stage(), {9, 9, 10, 10})));
    EXPECT_FALSE(left->hitTestObject(*box(stage(), {10, 0, 10, 10})));
}

TEST_F(DisplayTree, IsReachedByName) {
    const Value clip = classRegistry().getClass("runtime.display::Clip")->create();
    const Value glow = classRegistry().getClass("runtime.display::GlowFilter")->create();
    glow.writeMember("color", "0x123456");
    // The clip keeps the filter as it is at this moment, so the colour written next does not reach
    // it.
    clip.writeMember("filters", Value::newList({glow}));
    glow.writeMember("color", 0);
    clip.writeMember("x", "12.5");
    clip.callMember("addChild", {make<Shape>()});

    EXPECT_EQ(as<GlowFilter>(clip.as<Clip>()->filters().at(0))->color, 0x123456U);
    EXPECT_EQ(clip.readMember("matrix").readMember("tx").toNumber(), 12.5);
    EXPECT_EQ(clip.readMember("numChildren").toNumber(), 1);
}

TEST_F(DisplayTree, AClipMakesAFramesChildrenWhenItFirstShowsThem) {
    std::string made;
    const auto frame = [&](const std::string& name, const std::string& label) {
        // The maker runs after `frame` has returned, so it holds its own copy of the name. `made`
        // outlives it and is shared.
        return ClipFrame{label, [&made, name] {
                             made += name;
                             const auto child = make<Shape>();
                             child->setName(name);
                             return std::vector<Ref<DisplayObject>>{child};
                         }};
    };
    const auto clip = make<Clip>();
    box(*clip, {}, RED, "<");
    box(*clip, {}, RED, ">");
    // The 1 puts the frames' children between "<" and ">". The first frame is made at once, and
    // going to 99 stops at the last, so the second is not made on the way.
    clip->setFrames({frame("1", ""), frame("2", "open"), frame("3", "")}, 1);
    clip->gotoAndStop(99);
    EXPECT_EQ(namesIn(*clip), "<3>");
    EXPECT_EQ(made, "13");
    EXPECT_EQ(clip->currentFrameLabel(), std::nullopt);
    EXPECT_THAT(errorOf([&] { clip->gotoAndStop("shut"); }), HasSubstr("no frame \"shut\""));

    clip->gotoAndStop("open");
    // Frame 1 shows the child it made before, so just "2" has been added to `made`.
    clip->gotoAndStop(1);
    EXPECT_EQ(namesIn(*clip), "<1>");
    EXPECT_EQ(made, "132");
}

}  // namespace
}  // namespace tw
