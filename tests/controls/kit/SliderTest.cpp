/*
 * Tests the slider's arithmetic and its handling of pointer and keys. The fixture records the
 * values of drag and change events in two lists, so a test can tell movement under way from the
 * final result, and can see that values written by code are announced in neither. Pointer
 * positions are given in slider units through at(), since one unit is one pixel here.
 */
#include "ControlTest.h"
#include "controls/kit/LabelButton.h"
#include "controls/kit/Slider.h"
#include "runtime/object/Numbers.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A slider from 0 to 100 whose thumb travels a pixel for each unit.
class Sliders : public ControlTest {
protected:
    // Safe to hand out references to the two lists, because members are complete before this body
    // runs.
    Sliders() {
        slider->addEventListener(SliderEvent::THUMB_DRAG, recorder(drags));
        slider->addEventListener(Event::CHANGE, recorder(changes));
    }

    static Listener recorder(std::vector<double>& values) {
        return Listener([&values](Event& event) { values.push_back(dynamic_cast<SliderEvent&>(event).value()); });
    }
    // The slider starts at x 10 and half of its 16 pixel thumb adds 8, so value 0 lies at 18.
    // Height 30 is the middle of its 40 pixels.
    static Point at(double value) { return {18 + value, 30}; }

    // The width of 116 is the thumb's 16 plus 100 pixels of travel, one for each unit.
    Ref<Slider> slider = placed<Slider>({{"maximum", 100}}, 116, 40);
    std::vector<double> drags;
    std::vector<double> changes;
};

TEST_F(Sliders, ClampAndSnapWrittenValuesInSilence) {
    const struct {
        const char* why;
        double minimum, maximum, step, written, read;
    } cases[] = {
        {"steps count from the minimum", 3, 50, 5, 11, 13},
        {"below the range", 3, 50, 5, -7, 3},
        {"a maximum on no step", 0, 11, 5, 10.8, 11},
        {"no steps", 0, 10, 0, 2.345, 2.345},
        {"tenths stay tenths", 0, 1, 0.1, 0.31, 0.3},
        {"not a number changes nothing", 0, 1, 0.1, NOT_A_NUMBER, 0.3},
        {"an inverted range", 20, 10, 1, 15, 20},
    };
    for (const auto& c : cases) {
        slider->setMinimum(c.minimum);
        slider->setMaximum(c.maximum);
        slider->setSnapInterval(c.step);
        slider->setValue(c.written);
        host.settle();
        EXPECT_EQ(slider->value(), c.read) << c.why;
    }
    // The minimum is still 20 from the last row. With an input step of 25 the stops are 20, 45 and
    // 70, and 50 is nearest to 45.
    slider->setMaximum(100);
    slider->setSnapInput(25);
    slider->setValue(50);
    EXPECT_EQ(slider->value(), 45);
    EXPECT_THAT(drags, IsEmpty());
    EXPECT_THAT(changes, IsEmpty());
}

TEST_F(Sliders, FollowADragFromWhereTheThumbWasGrippedEvenOutside) {
    // Grips the thumb 5 to the right of its middle. That distance is kept, so the pointer at 35
    // puts the thumb at 30. The move to 35.2 rounds to 30 again and is not reported.
    host.mouse().press(at(5));
    EXPECT_EQ(slider->thumb().stateName(), "down");
    host.mouse().move(at(35));
    EXPECT_EQ(slider->thumb().globalBounds().center(), at(30));
    host.mouse().move(at(35.2));
    host.mouse().move(OUTSIDE);
    EXPECT_EQ(slider->thumb().stateName(), "down");
    host.mouse().release(OUTSIDE);
    EXPECT_EQ(slider->thumb().stateName(), "up");
    host.mouse().move(at(50));
    EXPECT_EQ(slider->thumb().stateName(), "over");
    // The pointer far outside is limited to 100. Dragging reports both stops, and the release
    // reports a single change.
    EXPECT_THAT(drags, ElementsAre(30, 100));
    EXPECT_THAT(changes, ElementsAre(100));
}

TEST_F(Sliders, FetchTheThumbToATouchNearTheTrack) {
    host.finger().tap(at(70) + Point{0, 15});
    EXPECT_THAT(changes, ElementsAre(70));
    EXPECT_EQ(slider->thumb().stateName(), "up");
}

TEST_F(Sliders, LetTicksAttractADraggedThumbButNotOneThatIsOnlyTapped) {
    slider->setTickInterval(25);
    slider->setSnapTick(true);
    // 48 and 77 are 2 away from a tick and are drawn to 50 and 75, while 10 and 44 are too far
    // away and stay.
    for (const double value : {48, 10, 77, 44}) host.mouse().tap(at(value));
    slider->setValue(26);
    // Tapping the thumb where it already is must not pull it from 26 to the tick at 25, so no
    // fifth change appears.
    host.mouse().tap(at(26));
    EXPECT_THAT(changes, ElementsAre(50, 10, 75, 44));
}

TEST_F(Sliders, DrawTicksOnTheAskedSideUnlessTheyCrowd) {
    slider->setTickInterval(30);
    host.settle();
    // Ticks stand at 0, 30, 60 and 90; the maximum of 100 gets none, as it is on no step.
    ASSERT_EQ(slider->ticks().numChildren(), 4);
    EXPECT_EQ(slider->ticks().getChildAt(3)->globalBounds().center().x, at(90).x);
    EXPECT_LT(slider->ticks().globalBounds().bottom(), slider->track().globalBounds().y);

    slider->setTickVerticalAlignment("bottom");
    host.settle();
    EXPECT_GT(slider->ticks().globalBounds().y, slider->track().globalBounds().bottom());

    // So small an interval would ask for about 100 billion ticks, so none are drawn at all.
    slider->setTickInterval(1e-9);
    host.settle();
    EXPECT_EQ(slider->ticks().numChildren(), 0);
}

TEST_F(Sliders, AnswerKeysOnceFocused) {
    slider->setSnapInterval(8);
    slider->setTickInterval(24);
    // The first Right comes before Tab has given the focus and does nothing, nor do Left at 0, Up
    // at 100 and Space. Page keys move by a tick of 24, from 8 to 32 and from 96 to 72. Left from
    // 100 lands on 96, the highest multiple of 8 below it.
    for (const int key : {Key::RIGHT, Key::TAB, Key::LEFT, Key::RIGHT, Key::PAGE_UP, Key::DOWN, Key::END, Key::UP,
                          Key::LEFT, Key::PAGE_DOWN, Key::SPACE, Key::HOME}) {
        host.keyboard().press(key);
    }
    EXPECT_THAT(changes, ElementsAre(8, 32, 24, 100, 96, 72, 0));
}

TEST_F(Sliders, StayPutWhenDisabledEvenInMidDrag) {
    host.mouse().press(at(0));
    host.mouse().move(at(20));
    slider->setEnabled(false);
    host.keyboard().press(Key::END);
    host.mouse().tap(at(60));
    EXPECT_EQ(slider->thumb().stateName(), "disabled");
    // Enabling must not revive the interrupted drag, so the next move leaves the value at 20.
    slider->setEnabled(true);
    host.mouse().move(at(80));
    EXPECT_EQ(slider->value(), 20);
}

TEST_F(Sliders, StayPutWithoutRoomToMove) {
    slider->setValue(40);
    // A thumb as wide as the slider leaves no travel, so a pointer position cannot be turned into
    // a value and the old one has to stay.
    slider->setThumbSize({116, 16});
    host.mouse().drag(at(10), at(90));
    EXPECT_EQ(slider->value(), 40);
}

}  // namespace
}  // namespace tw
