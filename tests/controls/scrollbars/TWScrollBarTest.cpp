/*
 * Tests the scroll bar alone, laid out by a document or by itself, and tied to a text field. The
 * fixture loads a layout, initialises the bar and gives it a range, and only then records the step
 * of each scroll event. Tests move the bar by its arrows, track and thumb or by code, and compare
 * its position, the recorded steps and the places of its parts. Changes of arrow type take effect
 * with the next initialize().
 */
#include "ControlTest.h"
#include "controls/buttons/TWButton.h"
#include "controls/kit/ComponentEvent.h"
#include "controls/scrollbars/TWScrollBar.h"
#include "runtime/text/TextField.h"
#include "runtime/xml/Xml.h"
#include "treelayout/XMLTreeLayout.h"

namespace tw {
namespace {

using testing::ElementsAre;

/// A bar at the stage's origin whose track runs from y 30 to 230, over the range 0 to 90.
class ScrollBar : public ControlTest {
protected:
    // The bar already exists as a member at this point, but the layout must be loaded before it
    // reaches the stage and is initialised. Two arrows of 30 out of a height of 260 leave the 200
    // pixels of track that the tests reckon with.
    ScrollBar() {
        XMLTreeLayout::initialize({parseXml(R"(<layout>
            <layout id="TWScrollBar" width="20" height="260" align="a" type="v">
              <layout target="{elements.upArrow}" align="h" height="30"/>
              <layout target="{elements.track}" align="a">
                <layout target="{elements.thumb}" align="h" ignore="y|h"/>
              </layout>
              <layout target="{elements.downArrow}" align="h" height="30"/>
            </layout></layout>)")});
        stage().addChild(bar);
        bar->initialize();
        bar->setScrollProperties(10, 0, 90);
        bar->addEventListener(ScrollEvent::SCROLL, Listener([this](Event& event) {
                                  deltas.push_back(dynamic_cast<ScrollEvent&>(event).delta);
                              }));
        host.settle();
    }

    // The field is 60 high, so with 20 lines it has to scroll. It is an input field, which lets a
    // test add lines by keyboard.
    Ref<TextField> fieldOfLines(int count) {
        auto field = make<TextField>();
        place(field, {{"type", "input"}, {"multiline", true}}, {100, 0, 100, 60});
        std::string text = "first";
        for (int i = 1; i < count; ++i) text += "\nline";
        field->setText(text);
        return field;
    }

    Ref<TWScrollBar> bar = make<TWScrollBar>();
    std::vector<double> deltas;
};

TEST_F(ScrollBar, TheThumbShowsThePageAndThePosition) {
    const struct {
        const char* why;
        // The thumb's share of the track is page / (range + page): 200 * 10 / 100 = 20, which
        // leaves 180 free. Position 45 of 90 gives 30 + 90 = 120. With a maximum of 990 the share
        // would be only 2, and the least length of 12 applies.
        double max, position, y, length;
    } cases[] = {{"halfway", 90, 45, 120, 20}, {"flush at the end", 90, 200, 210, 20}, {"shortest", 990, 0, 30, 12}};
    for (const auto& c : cases) {
        // The minimum of -5 counts as 0; otherwise the lengths and places expected here would not
        // come out.
        bar->setScrollProperties(10, -5, c.max);
        bar->setScrollPosition(c.position);
        EXPECT_DOUBLE_EQ(bar->thumb()->y(), c.y) << c.why;
        EXPECT_DOUBLE_EQ(bar->thumb()->height(), c.length) << c.why;
        EXPECT_TRUE(bar->thumb()->visible()) << c.why;
    }
    // One pixel more than the track has, so the thumb cannot fit and is hidden.
    bar->setMinThumbSize(201);
    bar->setEnabled(true);
    EXPECT_FALSE(bar->thumb()->visible());
}

TEST_F(ScrollBar, ANewRangeLimitsThePositionSilentlyAndAnEmptyOneDisables) {
    // Limited to 90 and announced as such. Writing 90 again or a value that is no number changes
    // nothing, and the new range moves the position to 50 without an event, so 90 stays the only
    // step recorded.
    bar->setScrollPosition(200);
    bar->setScrollPosition(90);
    bar->setScrollPosition(std::nan(""));
    bar->setScrollProperties(0, 0, 50, 7);
    bar->setLineScrollSize(0);
    EXPECT_EQ(bar->scrollPosition(), 50);
    EXPECT_THAT(deltas, ElementsAre(90));
    EXPECT_EQ(bar->pageScrollSize(), 7);
    EXPECT_EQ(bar->lineScrollSize(), 1);

    // Writing the maximum alone also takes the page step from 7 back to 10. With nothing left to
    // scroll, the bar and its arrow are disabled and the thumb is hidden.
    bar->setMaxScrollPosition(0);
    EXPECT_EQ(bar->pageScrollSize(), 10);
    EXPECT_EQ(bar->scrollPosition(), 0);
    EXPECT_FALSE(bar->enabled() || bar->upArrow()->enabled() || bar->thumb()->visible());
}

TEST_F(ScrollBar, AnArrowStepsAndRepeatsWhileItIsHeld) {
    host.mouse().tap({10, 245});
    host.finger().tap({10, 15});
    EXPECT_THAT(deltas, ElementsAre(1, -1));
    host.mouse().press({10, 245});
    // Holding gives the first step and three repeats, from 0 to 4. The half second after the
    // release must add none.
    host.advanceTime(520);
    host.mouse().release({10, 245});
    host.advanceTime(500);
    EXPECT_EQ(bar->scrollPosition(), 4);
}

TEST_F(ScrollBar, APressOnTheTrackTakesOnePageTowardsThePointer) {
    // A page is 10, but the thumb does not run past the pointer. At y 180 the pointer is 150 of
    // 200 pixels down the track, which is 67.5 of 90, so 60 stops there and not at 70. Holding for
    // a second does not repeat the page.
    const struct { double from, y, to; } cases[] = {{20, 180, 30}, {60, 180, 67.5}, {80, 40, 70}};
    for (const auto& c : cases) {
        bar->setScrollPosition(c.from);
        host.mouse().press({10, c.y});
        host.advanceTime(1000);
        host.mouse().release({10, c.y});
        EXPECT_EQ(bar->scrollPosition(), c.to);
    }
}

TEST_F(ScrollBar, ADragGoesOnOutsideTheBarUntilTheRelease) {
    host.mouse().press({10, 35});
    // The thumb was gripped 5 below its top and has moved 90 of its 180 free pixels, hence half of
    // the range. The sideways distance does not matter.
    host.mouse().move({400, 125});
    EXPECT_EQ(bar->scrollPosition(), 45);
    EXPECT_EQ(bar->thumb()->mouseState(), MouseState::Down);
    host.mouse().move(OUTSIDE);
    host.mouse().release(OUTSIDE);
    // After the release the pointer only hovers over the track: the position stays at 90 and the
    // thumb is no longer down.
    host.mouse().move({10, 100});
    EXPECT_EQ(bar->scrollPosition(), 90);
    EXPECT_EQ(bar->thumb()->mouseState(), MouseState::Up);
    EXPECT_EQ(bar->track()->mouseState(), MouseState::Over);

    // The thumb now fills the 200 pixels of track, so a drag has no length to be measured against.
    bar->setMinThumbSize(200);
    bar->setScrollPosition(30);
    host.mouse().drag({10, 50}, {10, 150});
    EXPECT_EQ(bar->scrollPosition(), 30) << "there is no free length";
}

TEST_F(ScrollBar, TheArrowTypeWaitsForInitialize) {
    const struct {
        const char* type;
        double up, down, track;
        bool visible;
    } cases[] = {{"top", 0, 30, 60, true},
                 {"bottom", 200, 230, 0, true},
                 {"none", 0, 0, 0, false},
                 {"middle", 0, 230, 30, true}};
    for (const auto& c : cases) {
        const double before = bar->track()->y();
        bar->setArrowType(c.type);
        // Setting the type alone must move nothing. The track is compared with where the previous
        // row left it.
        EXPECT_EQ(bar->track()->y(), before) << c.type;
        bar->initialize();
        EXPECT_THAT((std::array{bar->upArrow()->y(), bar->downArrow()->y(), bar->track()->y()}),
                    ElementsAre(c.up, c.down, c.track));
        EXPECT_EQ(bar->upArrow()->visible(), c.visible) << c.type;
        EXPECT_FALSE(bar->enabled());
    }
}

TEST_F(ScrollBar, ItsLayoutPlacesItsPartsWhateverTheDirectionAndTheArrows) {
    const auto spans = [this] {
        std::vector<std::array<double, 4>> all;
        for (const auto& part : {bar->upArrow(), bar->track(), bar->downArrow()}) {
            all.push_back({part->x(), part->y(), part->width(), part->height()});
        }
        return all;
    };
    // Lays the parts out once for comparison. What follows would move or turn them in a bar
    // without a layout, but here the document places them and must have the last word.
    bar->setSize(20, 260);
    const auto laidOut = spans();
    bar->setArrowType("bottom");
    bar->initialize();
    bar->setDirection("horizontal");
    bar->arrangeParts();
    EXPECT_EQ(spans(), laidOut);
    EXPECT_EQ(bar->upArrow()->rotation(), 0);
}

/// A bar whose layout document has this entry for it, or none when it is empty, 240 wide and 20 high.
Ref<TWScrollBar> horizontalBar(const std::string& entry) {
    // The document is replaced before the bar is made, so the new bar finds this entry and not the
    // fixture's.
    XMLTreeLayout::initialize({parseXml("<layout>" + entry + "</layout>")});
    auto bar = make<TWScrollBar>();
    stage().addChild(bar);
    bar->setDirection("horizontal");
    bar->initialize();
    bar->setSize(240, 20);
    bar->arrangeParts();
    bar->setScrollProperties(10, 0, 90);
    return bar;
}

TEST_F(ScrollBar, ItPutsInARowThePartsThatNoLayoutPlaces) {
    // The fixture's bar also stands at the origin and would get in the way of the pointer.
    stage().removeChild(bar);
    const auto bare = horizontalBar("");
    host.settle();
    // The arrows take 20 at each end, so the track is again 200 long with 180 free. The 90 pixels
    // give 45, one step right makes 46, and two steps left make 44.
    host.mouse().drag({25, 10}, {115, 10});
    host.mouse().tap({230, 10});
    host.mouse().tap({10, 10});
    host.mouse().tap({10, 10});
    EXPECT_EQ(bare->scrollPosition(), 44);
    EXPECT_EQ(bare->upArrow()->rotation(), -90);

    const auto tracked = horizontalBar(R"(<layout id="TWScrollBar" align="a">
        <layout target="{elements.track}" width="100" height="20"/></layout>)");
    // The layout places only the track, in the middle: (240 - 100) / 2 = 70. The arrows are left
    // to the bar, which puts the last one at 240 - 20 = 220.
    EXPECT_EQ(tracked->track()->x(), 70) << "centred by the layout";
    EXPECT_EQ(tracked->track()->width(), 100);
    EXPECT_EQ(tracked->downArrow()->x(), 220);
    EXPECT_EQ(tracked->downArrow()->rotation(), -90);
}

TEST_F(ScrollBar, ItKeepsInStepWithATextFieldBothWays) {
    const auto field = fieldOfLines(20);
    bar->setScrollTarget(field);
    bar->update();
    // Text fields count their lines from 1, and the bar takes over that minimum.
    EXPECT_EQ(bar->minScrollPosition(), 1);
    EXPECT_EQ(bar->maxScrollPosition(), field->maxScrollV());

    host.mouse().tap({10, 245});
    EXPECT_EQ(field->scrollV(), 2);
    // Goes the other way: the field scrolls three lines from 2, and the bar follows to 5.
    host.mouse().wheel({150, 30}, -3);
    EXPECT_EQ(bar->scrollPosition(), 5);

    const double lines = bar->maxScrollPosition();
    host.mouse().tap({150, 30});
    host.keyboard().press(Key::ENTER);
    EXPECT_EQ(bar->maxScrollPosition(), lines + 1);
    field->setText("short");
    EXPECT_FALSE(bar->enabled());
}

TEST_F(ScrollBar, WithoutItsTargetItNeitherWritesNorFollows) {
    const auto field = fieldOfLines(20);
    bar->setScrollTarget(field);
    bar->setScrollTarget(nullptr);
    bar->setScrollPosition(3);
    EXPECT_EQ(field->scrollV(), 1);
    field->setScrollV(6);
    bar->update();
    EXPECT_THAT(deltas, ElementsAre(3, -3));
}

TEST_F(ScrollBar, TearingItDownDuringADragIsHarmless) {
    host.mouse().press({10, 35});
    // An ordinary method that takes the bar out of use while the fixture still holds the object.
    // The drag must end with it, so the later move finds nothing to scroll and the position can
    // still be read.
    bar->destructor();
    host.mouse().move({10, 125});
    host.mouse().release({10, 125});
    EXPECT_EQ(bar->scrollPosition(), 0);
}

}  // namespace
}  // namespace tw
