/*
 * Hands made-up SDL events to an EventTranslator and checks which program events come out, and in
 * what order. A test attaches listeners to the pad or the stage, delivers events through the
 * fixture's helpers and compares the types noted in `heard`. That list grows until it is emptied,
 * so a test with several stages swaps it for an empty one in between.
 */
#include <SDL.h>

#include "hosts/desktop/EventTranslator.h"
#include "runtime/display/Stage.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

/// A screen of 800 by 600 with a pad on its lower right quarter.
class Translation : public ProgramTest {
protected:
    void SetUp() override {
        // The hint has to come before SDL_Init, which picks the driver. Its override priority
        // beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }

    // Runs before SetUp, so the translator and the pad are made before SDL is started.
    Translation() {
        pad->graphics().beginFill(0);
        pad->graphics().drawRect(400, 300, 400, 300);
        stage().addChild(pad);
        stage().setTouchMode(TouchMode::TouchPoint);
    }

    void listen(DisplayObject& object, std::initializer_list<std::string_view> types) {
        const Listener note([this](Event& event) { heard.push_back(event.type()); });
        for (const auto type : types) object.addEventListener(type, note);
    }

    // SDL gives a finger's place as shares of the screen from 0 to 1: here 0.51 and 0.51 mean the
    // point (408, 306).
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        translator.deliver({.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}});
    }
    void moveMouse(int x, int y) { translator.deliver({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    void pressMouse(int x, int y) {
        translator.deliver(
            {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = x, .y = y}});
    }
    void loseFocus() { translator.deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}); }

    EventTranslator translator{host.screen()};
    const Ref<Container> pad = make<Container>();
    std::vector<std::string> heard;
};

TEST_F(Translation, FingersLandByTheirShareOfTheScreenAndOnlyTheFirstClicks) {
    listen(*pad, {TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_MOVE, TouchEvent::TOUCH_END, TouchEvent::TOUCH_TAP,
                  MouseEvent::CLICK});
    finger(SDL_FINGERDOWN, 7, 0.51F, 0.51F);
    // This finger lands at (720, 294), just above the pad, so its beginning is not heard there. It
    // then moves to (720, 540) and lifts over the pad, which hears a move and an end but no tap.
    finger(SDL_FINGERDOWN, 8, 0.9F, 0.49F);
    finger(SDL_FINGERMOTION, 8, 0.9F, 0.9F);
    finger(SDL_FINGERUP, 8, 0.9F, 0.9F);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("touch_begin", "touch_move", "touch_end"));
    finger(SDL_FINGERUP, 7, 0.51F, 0.51F);
    EXPECT_THAT(heard, ElementsAre("touch_end", "touch_tap", "click"));
}

TEST_F(Translation, TheWheelTurnsThreeLinesANotchOverWhatLiesUnderTheMouse) {
    std::vector<int> turns;
    pad->addEventListener(MouseEvent::MOUSE_WHEEL,
                          Listener([&](Event& event) { turns.push_back(dynamic_cast<MouseEvent&>(event).delta); }));
    // The point (10, 10) is off the pad and (500, 500) on it, so just the second round is heard: 1
    // notch gives 3, 0 gives no event and -2 gives -6.
    for (const int place : {10, 500}) {
        moveMouse(place, place);
        for (const int notches : {1, 0, -2}) translator.deliver({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}});
    }
    EXPECT_THAT(turns, ElementsAre(3, -6));
}

TEST_F(Translation, APressWhoseReleaseGoesElsewhereEndsWithTheFocusAndClicksNothing) {
    listen(stage(), {MouseEvent::MOUSE_UP, MouseEvent::CLICK, TouchEvent::TOUCH_TAP, TouchEvent::TOUCH_MOVE});
    pressMouse(500, 500);
    loseFocus();
    moveMouse(600, 500);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("mouse_up")) << "hovering is no touch";

    // Losing the focus ends the first finger with the first "mouse_up" and no tap. The second
    // finger then counts as the first one down, so lifting it taps and clicks.
    finger(SDL_FINGERDOWN, 1, 0.9F, 0.9F);
    loseFocus();
    finger(SDL_FINGERDOWN, 2, 0.9F, 0.9F);
    finger(SDL_FINGERUP, 2, 0.9F, 0.9F);
    EXPECT_THAT(heard, ElementsAre("mouse_up", "touch_tap", "mouse_up", "click"));
}

}  // namespace
}  // namespace tw
