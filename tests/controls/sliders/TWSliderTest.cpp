/*
 * Drives a TWSlider with mouse and keyboard and compares the value it holds, the text in its field
 * and the values it announces. Each test starts with build(), which sets the control's defaults
 * and layout before the slider is placed and then records VALUE_CHANGED events in a shared list.
 * Values written by code must stay out of that list, while typed, tapped and dragged ones must
 * reach it.
 */
#include "ControlTest.h"
#include "builder/ControlsConfigurator.h"
#include "controls/kit/LabelButton.h"
#include "controls/kit/Slider.h"
#include "controls/sliders/TWSlider.h"
#include "controls/text/TWInput.h"
#include "controls/text/TWTextField.h"
#include "fixtures/TestLibrary.h"
#include "runtime/xml/Xml.h"
#include "treelayout/XMLTreeLayout.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ValueSliders : public ControlTest {
protected:
    /// A slider from 10 to 60, with its field at the right.
    void build(const std::string& defaults = "") {
        // The defaults are spliced into the open control tag, so they can only be attributes, such
        // as snapInterval='0.5'.
        ControlsConfigurator::initialize(
            parseXml("<all><control class='com.tarnwick.ui.controls.sliders::TWSlider' minimum='10' maximum='60' "
                     "customInputSkin='Field' " +
                     defaults + "><thumbSize width='20' height='20'/></control></all>"));
        XMLTreeLayout::initialize(
            {parseXml("<layout><layout id='TWSlider_tempo' align='a' type='h' width='200' height='40'>"
                      "<layout target='{elements.slider}' align='v' width='120'/>"
                      "<layout target='{elements.currentTxt}' align='a'/></layout></layout>")});
        slider = placed<TWSlider>({{"name", "tempo"}}, 200, 40);
        // Listening starts once the slider is placed, so nothing announced during its setup would
        // be recorded.
        slider->addEventListener(ExtendedSliderEvent::VALUE_CHANGED, Listener([this](Event& event) {
                                     announced.push_back(dynamic_cast<ExtendedSliderEvent&>(event).value());
                                 }));
    }

    // The thumb takes 20 of the track's 120 pixels, which leaves 100 pixels for the 50 values from
    // 10 to 60. That makes 2 pixels a value, so 40 lies at x 80.
    static Point at(double value) { return {2 * value, 30}; }
    std::string field() { return slider->currentTxt()->text(); }
    void retype(std::string_view text) {
        host.mouse().tap(*slider->currentTxt());
        host.keyboard().press('A', {.control = true});
        host.keyboard().type(text);
    }

    Ref<TWSlider> slider;
    std::vector<double> announced;
};

TEST_F(ValueSliders, ShowWrittenValuesAsTheyAreAndAnnounceNone) {
    build();
    const auto resizes = count(*slider, TWEvent::RESIZE);
    EXPECT_EQ(field(), "10");
    // The value stops at 60 but the written 100 is kept, which is why the field can still read
    // "100" after the maximum has grown to 200.
    slider->setValue(100);
    EXPECT_EQ(slider->value(), 60);
    EXPECT_FALSE(slider->isTextValueCorrect());
    slider->setMinimum(12.5);
    slider->setMaximum(200);
    EXPECT_EQ(field(), "100");
    EXPECT_EQ(slider->minTxt()->label() + " " + slider->maxTxt()->label(), "12.5 200");
    EXPECT_EQ(*resizes, 3);
    EXPECT_THAT(announced, IsEmpty());
}

TEST_F(ValueSliders, PullTypedNumbersIntoTheRange) {
    build();
    // Each accepted key announces a value, even an unchanged one: "45" gives 10 for the "4", which
    // is below the minimum, and then 45. A number that is too low stays in the field, as more
    // digits may follow, while 75 is replaced by 60. The "x" is dropped and announces nothing.
    const struct {
        const char* typed;
        const char* shown;
        std::vector<double> announced;
        bool correct;
    } cases[] = {
        {"04", "4", {10, 10}, false}, {"45", "45", {10, 45}, true},  {"75", "60", {10, 60}, true},
        {"4.", "4", {10, 10}, false}, {"2x3", "23", {10, 23}, true},
    };
    for (const auto& c : cases) {
        retype(c.typed);
        EXPECT_EQ(field(), c.shown) << c.typed;
        EXPECT_EQ(std::exchange(announced, {}), c.announced) << c.typed;
        EXPECT_EQ(slider->isTextValueCorrect(), c.correct) << c.typed;
    }
    // The last case left "23", and deleting both digits gives "0" rather than an empty field.
    for (int i = 0; i < 2; ++i) host.keyboard().press(Key::BACKSPACE);
    EXPECT_EQ(field(), "0");
    EXPECT_EQ(slider->value(), 10);
}

TEST_F(ValueSliders, AnswerASecondPointWithTheThumbsValue) {
    build("snapInterval='0.5'");
    slider->setValue(12.5);
    host.mouse().tap(*slider->currentTxt());
    host.keyboard().press(Key::END);
    host.keyboard().type(".");
    EXPECT_EQ(field(), "12.5");
    EXPECT_THAT(announced, ElementsAre(12.5));
}

TEST_F(ValueSliders, AnnounceEachNewValueOfADragOnce) {
    build();
    // Three steps of 20 pixels are 10 values each. The press itself lands on the current value 10
    // and so announces nothing.
    host.mouse().drag(at(10), at(40), 3);
    EXPECT_THAT(announced, ElementsAre(20, 30, 40));
    EXPECT_EQ(field(), "40");
}

TEST_F(ValueSliders, NoticeAMoveBackFromAWrittenValue) {
    build();
    host.mouse().tap(at(40));
    // This write is silent, so a slider that compared the next tap with its last announced 40
    // would miss the move from 20 back to 40.
    slider->setValue(20);
    host.mouse().tap(at(40));
    EXPECT_THAT(announced, ElementsAre(40, 40));
    EXPECT_EQ(field(), "40");
}

TEST_F(ValueSliders, WorkWithoutTextsOrLayout) {
    build("useMinMax='false'");
    EXPECT_EQ(slider->numChildren(), 1);
    slider->setInputFieldSize(30, 30);
    slider->setSkins("Unknown");
    slider->setValue(30);
    host.mouse().tap(*slider->slider());
    host.keyboard().press(Key::END);
    // The tap may announce a value of its own before the End key moves the thumb to the maximum,
    // so only the presence of 60 is checked.
    EXPECT_THAT(announced, testing::Contains(60));
    EXPECT_TRUE(slider->isTextValueCorrect());
}

TEST_F(ValueSliders, WearASkinInEachState) {
    installSkins({{"Fader", classOfMaker([] {
                       auto skin = make<Container>();
                       const auto thumb = skinOf({{"up", 1}, {"over", 2}, {"down", 3}, {"disabled", 4}});
                       const auto track = skinOf({{"up", 5}, {"over", 6}, {"disabled", 7}});
                       skin->addChild(thumb->create().as<DisplayObject>())->setName("skinThumb");
                       skin->addChild(track->create().as<DisplayObject>())->setName("skinTrack");
                       return skin;
                   })}});
    build();
    // The first pixel lies on the thumb while the value is 10, the second on the bare track to its
    // right.
    const auto look = [this] { return std::pair<int, int>(host.screen().pixel(20, 30), host.screen().pixel(90, 30)); };
    const auto plain = look();
    EXPECT_NE(plain.second, 0xFFFFFF);
    slider->setCustomSkin("Unknown");
    EXPECT_EQ(slider->minTxt()->format(), "");
    slider->setSkins("Unknown");
    EXPECT_EQ(slider->maxTxt()->format(), "UnknownText.maxTxt");
    EXPECT_EQ(look(), plain);

    slider->setCustomSkin("Fader");
    EXPECT_EQ(look(), std::pair(1, 5));
    host.mouse().move(at(10));
    EXPECT_EQ(look(), std::pair(2, 5));
    host.mouse().press(at(10));
    // The track skin has no "down" state, and its "over" colour 6 does not appear while the
    // pointer is on the thumb.
    EXPECT_EQ(look(), std::pair(3, 5));
    slider->setEnabled(false);
    host.settle();
    EXPECT_EQ(look(), std::pair(4, 7));
}

TEST_F(ValueSliders, ReplaceTheirPartsWhenInitialisedAgainAndStayDisabled) {
    build();
    slider->setValue(50);
    slider->setEnabled(false);
    slider->initialize();
    host.settle();
    retype("33");
    host.mouse().tap(at(40));
    // The four parts have been replaced, not added to, and the value 50 is back at the minimum.
    // The typing and the tap had no effect, as the slider is still disabled.
    EXPECT_EQ(slider->numChildren(), 4);
    EXPECT_EQ(field(), "10");

    slider->setEnabled(true);
    host.mouse().tap(at(40));
    // A single 40 also shows that the replaced parts no longer announce anything.
    EXPECT_THAT(announced, ElementsAre(40));
}

}  // namespace
}  // namespace tw
