/*
 * Tests what the controls have in common: collected redraws, styles with fallbacks, the mouse
 * states of a button, and text input. Each test places a control on the simulated stage, sends it
 * pointer or key events and compares state names or event counts. Where timers or redraws are
 * involved, loop().nextWork() must come out empty, which shows that nothing is left running.
 */
#include "ControlTest.h"
#include "controls/kit/LabelButton.h"
#include "controls/kit/TextInput.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Loop.h"

namespace tw {
namespace {

using Kit = ControlTest;
constexpr Point INSIDE{60, 30};

// Records the reasons passed to each draw, one entry per call, so that a test sees both how often
// a control is drawn and why.
class Probe : public Control {
public:
    std::vector<Invalid> draws;

private:
    void draw(Invalid invalid) override { draws.push_back(invalid); }
};

TEST_F(Kit, ManyChangesAreDrawnOnceAndNoChangeIsNotDrawn) {
    const auto probe = placed<Probe>();
    // Drops what placing the probe has drawn.
    probe->draws.clear();
    // The first round yields a single draw that carries the three reasons together. The second
    // writes the same values and must add none, so one entry is left in the end.
    for (int round = 0; round < 2; ++round) {
        probe->setSize(50, 60);
        probe->setStyle("gap", 3);
        probe->setEnabled(false);
        host.settle();
    }
    EXPECT_EQ(probe->draws, std::vector{Invalid::Size | Invalid::Styles | Invalid::State});
    EXPECT_FALSE(loop().nextWork());
}

TEST_F(Kit, AStyleFallsBackOnTheDefaultsOfItsOwnControl) {
    const auto button = make<LabelButton>();
    button->setDefaultStyles({{"textPadding", 7}});
    button->setStyle("textPadding", 9);
    EXPECT_EQ(button->numberStyle("textPadding"), 9);
    // An empty value removes the button's own style, and the default of 7 shows through again.
    // That default belongs to this one button: a new one still answers 5.
    button->setStyle("textPadding", {});
    EXPECT_EQ(button->numberStyle("textPadding"), 7);
    EXPECT_EQ(make<LabelButton>()->numberStyle("textPadding"), 5);
}

TEST_F(Kit, AButtonFollowsTheMouseAndAReleaseOutsideIsNoClick) {
    const auto button = placed<LabelButton>({{"label", "Go"}});
    const auto clicks = count(*button, MouseEvent::CLICK);
    host.mouse().move(INSIDE);
    EXPECT_EQ(button->stateName(), "over");
    host.mouse().press(INSIDE);
    EXPECT_EQ(button->stateName(), "down");
    host.mouse().move(OUTSIDE);
    EXPECT_EQ(button->stateName(), "up");
    // The press began on this button and is still held, so coming back shows "down" again. The
    // release outside then ends it without a click.
    host.mouse().move(INSIDE);
    EXPECT_EQ(button->stateName(), "down");
    host.mouse().release(OUTSIDE);
    EXPECT_EQ(button->stateName(), "up");

    host.mouse().press(OUTSIDE);
    host.mouse().move(INSIDE);
    EXPECT_EQ(button->stateName(), "over") << "a press from elsewhere is not this button's";
    host.mouse().release(INSIDE);
    EXPECT_EQ(*clicks, 0);
}

TEST_F(Kit, ATouchFlipsAToggleBeforeListenersRunAndLeavesNoHover) {
    const auto button = placed<LabelButton>({{"label", "Go"}, {"toggle", true}});
    const auto changes = count(*button, Event::CHANGE);
    std::vector<bool> seen;
    // Runs during the click and notes the selection at that moment, which proves that the toggle
    // has already flipped. The target must be the button itself and not one of its children.
    button->addEventListener(MouseEvent::CLICK, Listener([&](Event& event) {
                                 EXPECT_EQ(event.target(), button.get());
                                 seen.push_back(button->selected());
                             }));
    host.finger().tap(*button);
    EXPECT_EQ(button->stateName(), "selectedUp");
    host.finger().tap(*button);
    // The third tap reaches a disabled button and leaves no trace: two clicks were seen and two
    // changes counted.
    button->setEnabled(false);
    host.finger().tap(*button);
    EXPECT_EQ(seen, (std::vector{true, false}));
    EXPECT_EQ(*changes, 2);
}

TEST_F(Kit, AHeldButtonRepeatsUntilThePressEndsInAnyWay) {
    using End = std::function<void(LabelButton&)>;
    const std::pair<const char*, End> endings[] = {
        {"release", [&](auto&) { host.mouse().release(INSIDE); }},
        {"leave", [&](auto&) { host.mouse().move(OUTSIDE); }},
        {"disable", [](auto& button) { button.setEnabled(false); }},
        {"remove", [](auto& button) { stage().removeChild(share(button)); }},
    };
    for (const auto& [how, end] : endings) {
        const auto button = placed<LabelButton>({{"autoRepeat", true}});
        const auto downs = count(*button, LabelButton::BUTTON_DOWN);
        host.mouse().press(INSIDE);
        host.advanceTime(510);
        end(*button);
        host.advanceTime(1000);
        // The press itself and three repeats within 510 ms make four. The further second adds
        // none, however the press has ended, and no timer may be left behind.
        EXPECT_EQ(*downs, 4) << how;
        EXPECT_FALSE(loop().nextWork()) << how;
        // Three of the endings leave the mouse button held, so it is let go here before the next
        // round presses again.
        host.mouse().release(OUTSIDE);
    }
}

TEST_F(Kit, ALockedButtonKeepsItsLookAndThenCatchesUp) {
    const auto button = placed<LabelButton>();
    host.mouse().press(INSIDE);
    button->setMouseStateLocked(true);
    // The lock holds the look, not the tracking: the release is noted, and unlocking brings the
    // state up to date without another mouse event.
    host.mouse().release(OUTSIDE);
    EXPECT_EQ(button->mouseState(), MouseState::Down);
    button->setMouseStateLocked(false);
    EXPECT_EQ(button->mouseState(), MouseState::Up);
}

TEST_F(Kit, OnlyACachingButtonShowsTheSameSkinAgain) {
    for (const bool caching : {false, true}) {
        const auto button = placed<LabelButton>({{"cacheSkins", caching}});
        const auto first = button->background();
        // Takes the button down and up again. With caching, the up state must return the very same
        // object, and without it a new one.
        host.finger().tap(INSIDE);
        EXPECT_EQ(button->background() == first, caching);
    }
}

TEST_F(Kit, AnInputTakesAllowedKeysWhileItIsEnabled) {
    const auto input = placed<TextInput>({{"restrict", "0-9"}, {"maxChars", 3}});
    const auto changes = count(*input, Event::CHANGE);
    host.mouse().tap(*input);
    // The "a" is not allowed and the 4 would be a fourth character, so "123" remains and Backspace
    // leaves "12". Three accepted keys and one deletion make the four changes counted at the end,
    // as setText() announces nothing.
    host.keyboard().type("1a234");
    host.keyboard().press(Key::BACKSPACE);
    EXPECT_EQ(input->text(), "12");

    input->setEnabled(false);
    host.mouse().tap(*input);
    host.keyboard().type("9");
    EXPECT_EQ(input->text(), "12");
    input->setText("7");
    EXPECT_EQ(*changes, 4);
}

}  // namespace
}  // namespace tw
