/*
 * Plays mouse, fingers and keyboard on a simulated host and checks which objects the input
 * reaches. The events noted by `listen` gather in `heard` in order of delivery, and where a test
 * has several gestures, `std::exchange` empties that log so that the next check covers its own
 * gesture. Other tests read the focus, the cursor or the stage's size from the state left behind.
 */
#include <utility>

#include "display/Scenery.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/InputRouter.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

using testing::ElementsAre;
using Input = Scenery;

// A bare text field that takes the focus and collects what is typed. The cast picks out text among
// the input events it is handed.
class Field : public Container {
public:
    std::string typed;

protected:
    bool takesFocus() const override { return true; }
    bool takesText() const override { return true; }
    void handleInput(Event& event) override {
        if (const auto* text = dynamic_cast<TextEvent*>(&event)) typed += text->text;
    }
};

TEST_F(Input, HitsHonourVisibilityTransparencyAndTheSwitches) {
    const auto panel = box(stage(), {0, 0, 100, 100}, RED, "panel");
    box(*panel, {0, 0, 50, 50}, RED, "low");
    const auto high = box(*panel, {0, 0, 50, 50}, RED, "high");
    box<Shape>(*high, {0, 0, 20, 20});
    // Each step below switches off what was hit before, so their order matters. The shape on top
    // is never the target itself: its container answers for it. Zero alpha does not prevent a hit,
    // but invisibility does.
    const auto hit = [] { return input().targetAt({10, 10})->name(); };
    high->setAlpha(0);
    EXPECT_EQ(hit(), "high");
    high->setMouseEnabled(false);
    EXPECT_EQ(hit(), "low");
    panel->setMouseChildren(false);
    EXPECT_EQ(hit(), "panel");
    panel->setContextMenu(make<ContextMenu>());
    EXPECT_EQ(input().contextMenuAt({10, 10}), panel->contextMenu());
    panel->setVisible(false);
    EXPECT_EQ(input().targetAt({10, 10}).get(), &stage());
}

TEST_F(Input, AFingerGivesTheMouseEventsOnceAndLeavesNoHover) {
    const auto button = box(stage(), {0, 0, 50, 50}, RED, "b");
    listen(*button, {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK,
                     MouseEvent::ROLL_OUT});
    stage().setTouchMode(TouchMode::TouchPoint);
    host.finger().press({10, 10});
    // The second finger taps the same button while the first is down, and must add no mouse
    // events.
    OffscreenFinger(2).tap({20, 20});
    // Lifting the finger ends the hover too, hence the closing roll-out.
    host.finger().release({12, 10});
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre("b:roll_over", "b:mouse_down", "b:mouse_up", "b:click", "b:roll_out"));
    // The mouse is let go outside, so the button gets neither the release nor a click.
    host.mouse().drag({10, 10}, {100, 10});
    EXPECT_THAT(heard, ElementsAre("b:roll_over", "b:mouse_down", "b:roll_out"));
}

TEST_F(Input, ATouchArrivesOnceAtEachStringHoweverFastItPasses) {
    for (int i = 0; i < 3; ++i) {
        const auto string = box(stage(), {0, 100.0 + 20 * i, 300, 10}, RED, std::to_string(i));
        // This child fills the lower half of the string, so crossing into it must not count as a
        // second arrival.
        box(*string, {0, 5, 300, 5});
        listen(*string, {TouchEvent::TOUCH_ROLL_OVER});
    }
    const auto strum = ElementsAre("0:touch_roll_over", "1:touch_roll_over", "2:touch_roll_over");
    host.finger().tap({50, 102});
    stage().setTouchMode(TouchMode::TouchPoint);
    host.mouse().move({50, 102});
    EXPECT_THAT(heard, ElementsAre()) << "neither touches without the mode nor hovering count";
    // A single step jumps from above the strings to below them, and the three in between must
    // still be touched.
    host.finger().drag({50, 0}, {50, 500}, 1);
    EXPECT_THAT(std::exchange(heard, {}), strum);
    // The same path in steps of one pixel must not touch a string twice.
    host.mouse().drag({50, 101}, {50, 148}, 47);
    EXPECT_THAT(std::exchange(heard, {}), strum);
    host.finger().tap({50, 122});
    EXPECT_THAT(heard, ElementsAre("1:touch_roll_over"));
}

TEST_F(Input, HoverAndCursorFollowWhatChangesUnderARestingMouse) {
    const auto button = box(stage(), {0, 0, 50, 50}, RED, "b");
    button->setButtonMode(true);
    box(*button, {0, 0, 20, 20});
    listen(*button, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    host.mouse().move({30, 30});
    // The mouse passes from the button onto its child, which is no new roll-over.
    host.mouse().move({10, 10});
    EXPECT_EQ(host.screen().cursor(), Cursor::Hand);
    stage().removeChild(button);
    // No input follows the removal, so the hover and the cursor are brought up to date here.
    host.settle();
    EXPECT_EQ(host.screen().cursor(), Cursor::Arrow);
    EXPECT_THAT(heard, ElementsAre("b:roll_over", "b:roll_out"));
}

TEST_F(Input, AListenerMayFailOrDestroyItsTarget) {
    const Listener destroy([](Event&) {
        stage().removeChildren();
        throw Error("broken");
    });
    // The stage holds the box alone, so the listener drops its target in the middle of the event
    // and then fails. With the pressed object gone, the release reaches the stage without a click.
    // The stage has no name, hence ":mouse_up".
    box(stage(), {0, 0, 50, 50})->addEventListener(MouseEvent::MOUSE_DOWN, destroy);
    listen(stage(), {MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    host.mouse().tap({10, 10});
    EXPECT_THAT(host.takeErrors(), ElementsAre("broken"));
    EXPECT_THAT(heard, ElementsAre(":mouse_up"));
}

TEST_F(Input, TextGoesToTheFocusWhichPressesTabsAndRemovalMove) {
    const auto first = box<Field>(stage(), {0, 0, 50, 20});
    const auto second = box<Field>(stage(), {0, 30, 50, 20}, RED, "second");
    listen(*second, {FocusEvent::FOCUS_IN, FocusEvent::FOCUS_OUT});
    // Nothing has the focus yet, so this text goes nowhere, like that typed after the removal.
    host.keyboard().type("lost");
    host.mouse().tap(*first);
    host.keyboard().type("é♯");
    host.keyboard().press(Key::TAB);
    host.keyboard().type("b");
    EXPECT_EQ(host.screen().textInput(), (Rect{0, 30, 50, 20}));
    stage().removeChild(second);
    host.keyboard().type("lost");
    // The bar separates the two fields, so one comparison shows what each received.
    EXPECT_EQ(first->typed + "|" + second->typed, "é♯|b");
    EXPECT_EQ(host.screen().textInput(), std::nullopt);
    EXPECT_THAT(heard, ElementsAre("second:focus_in", "second:focus_out"));
}

TEST_F(Input, AFieldThatClingsToTheFocusStillLosesItWithTheStage) {
    const auto panel = box(stage(), {0, 0, 50, 50});
    Field& field = *box<Field>(*panel, {0, 0, 50, 20});
    // The field asks for the focus back at the very moment it loses it through its panel's
    // removal.
    field.addEventListener(FocusEvent::FOCUS_OUT, Listener([&](Event&) { stage().setFocus(share(field)); }));
    host.mouse().tap(field);
    stage().removeChild(panel);
    host.keyboard().type("lost");
    EXPECT_EQ(field.typed, "");
}

TEST_F(Input, ADraggedContainerKeepsItsGripWithinItsLimits) {
    const auto panel = box(stage(), {10, 10, 50, 50});
    // The grip is 10 across and 20 down inside the panel.
    host.mouse().press({20, 30});
    panel->startDrag(false, Rect{0, 0, 200, 40});
    // Keeping the grip would put the panel at (110, 280). The limits apply to its origin, so y
    // stops at 40 although the panel reaches below that.
    host.mouse().move({120, 300});
    panel->stopDrag();
    host.mouse().move({0, 0});
    EXPECT_EQ(panel->globalBounds(), (Rect{110, 40, 50, 50}));
}

TEST_F(Input, TheStageFollowsTheScreenAndMayRefuseATurn) {
    listen(stage(), {Stage::RESIZE, OrientationEvent::ORIENTATION_CHANGE});
    host.screen().resize(1280, 720);
    // The same size again is no change and gives no second event.
    host.screen().resize(1280, 720);
    input().turnDevice(Orientation::RotatedLeft);
    // This listener is added after the first turn, so only the turn back is refused.
    stage().addEventListener(OrientationEvent::ORIENTATION_CHANGING,
                             Listener([](Event& event) { event.preventDefault(); }));
    input().turnDevice(Orientation::Upright);
    EXPECT_EQ(stage().stageWidth(), 1280);
    EXPECT_EQ(stage().orientation(), Orientation::RotatedLeft);
    EXPECT_THAT(heard, ElementsAre(":resize", ":orientation_change"));
}

}  // namespace
}  // namespace tw
