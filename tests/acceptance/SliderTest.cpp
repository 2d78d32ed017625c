/*
 * Drives a slider with text fields through simulated finger, mouse and keyboard input, in two
 * editions. The fixture starts the program, adds a layout for the new control, builds it from
 * script markup and puts it on the stage, so both tests begin with a settled slider. One test
 * follows the value from a drag to the text, and from typed text back to the thumb. The other
 * samples the pixel at the middle of the thumb as its state changes.
 */
#include <set>

#include "EditionTest.h"
#include "builder/ObjectBuilder.h"
#include "controls/kit/LabelButton.h"
#include "controls/kit/Slider.h"
#include "controls/sliders/TWSlider.h"
#include "controls/text/TWInput.h"
#include "controls/text/TWTextField.h"
#include "runtime/display/Stage.h"
#include "runtime/xml/Xml.h"
#include "treelayout/XMLTreeLayout.h"

namespace tw::app {
namespace {

constexpr auto LAYOUT = R"(
    <layout>
      <layout id="TWSlider_tempo" align="a" type="h" width="400" height="36">
        <layout target="{elements.minTxt}" width="40" height="24"/>
        <layout target="{elements.slider}" align="a"/>
        <layout target="{elements.maxTxt}" width="40" height="24"/>
        <layout target="{elements.currentTxt}" width="56" height="24"/>
      </layout>
    </layout>)";

/// A slider that a script has built over the running program, from the shipped defaults, art and formats.
class ShippedSlider : public EditionTest, public testing::WithParamInterface<EditionId> {
protected:
    ShippedSlider() {
        start(GetParam());
        // The new layout joins the program's own list before the slider is built. Its id ends in
        // the name that the script gives the control, tempo.
        XmlList layouts = XMLTreeLayout::source();
        layouts.push_back(parseXml(LAYOUT));
        XMLTreeLayout::initialize(layouts);

        const auto panel = make<Container>();
        panel->graphics().beginFill(0xFFFFFF);
        panel->graphics().drawRect(0, 0, 440, 76);
        ObjectBuilder::build(panel, parseXml(R"(<script>
            <set new="TWSlider" name="tempo" customSkin="Slider" x="20" y="20" width="400" height="36"/>
        </script>)"));
        stage().addChild(panel);
        host.settle();
        slider = as<TWSlider>(panel->getChildByName("tempo"));
    }

    Point tick(int index) { return slider->slider()->ticks().getChildAt(index)->globalBounds().center(); }
    Rect thumb() { return slider->slider()->thumb().globalBounds(); }

    Ref<TWSlider> slider;
};

TEST_P(ShippedSlider, IsDraggedToATickAndTypedInto) {
    EXPECT_EQ(slider->minTxt()->shownText() + " " + slider->maxTxt()->shownText(), "10 60");
    EXPECT_EQ(slider->slider()->ticks().numChildren(), 6);
    EXPECT_EQ(thumb().width, 24);

    // Six ticks cover 10 to 60, so tick 2 stands for 30, and a drop 2.5 beside it must still give
    // 30.
    host.finger().drag(thumb().center(), tick(2) + Point{2.5, 0});
    EXPECT_EQ(slider->currentTxt()->labelField().shownText(), "30");

    host.mouse().tap(*slider->currentTxt());
    // Selecting the whole text first makes the typing replace the 30 instead of adding to it.
    host.keyboard().press('A', {.control = true});
    host.keyboard().type("4.5");
    // The point is not accepted, so 4.5 becomes 45. The next 0 would make 450, which is cut to the
    // maximum of 60 and puts the thumb on the last tick.
    EXPECT_EQ(slider->value(), 45);
    host.keyboard().type("0");
    EXPECT_EQ(slider->currentTxt()->labelField().shownText(), "60");
    EXPECT_EQ(thumb().center().x, tick(5).x);
}

TEST_P(ShippedSlider, LooksDifferentInEachState) {
    const Point middle = thumb().center();
    // The set starts with the white of the panel, so five entries mean four looks that differ from
    // each other and from a thumb that was not drawn.
    std::set<std::uint32_t> looks{0xFFFFFF};
    const auto look = [&] { looks.insert(host.screen().pixel(toInt32(middle.x), toInt32(middle.y))); };
    look();
    host.mouse().move(middle);
    look();
    host.mouse().press(middle);
    look();
    slider->setEnabled(false);
    host.settle();
    look();
    EXPECT_EQ(looks.size(), 5U);
}

INSTANTIATE_TEST_SUITE_P(Editions, ShippedSlider, testing::Values(EditionId::Varolin, EditionId::Quintabel));

}  // namespace
}  // namespace tw::app
