/*
 * Tests how a button chooses its looks for each state and what it does when some are missing.
 * Skins, label formats and clip frames may cover just some of the states, and the button then
 * borrows from a similar one. Most tests set a state, let the host settle so that the button
 * redraws, and read the result from a pixel, the text field or the clip. The last one covers the
 * sound of a press.
 */
#include "ControlTest.h"
#include "controls/buttons/Button.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Filters.h"
#include "runtime/sound/Sound.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

using PlainButton = ControlTest;

TEST_F(PlainButton, StatesWithoutAnAssetShareThatOfALikeState) {
    installSkins({{"Go_upSkin", tile(0x111111)}, {"Go_downSkin", tile(0x222222)}, {"Go_icon", tile(0x333333)}});
    const auto button = placed<Button>({{"allSkinsName", "Go"}});
    // A name without assets in the library leaves the skins found under "Go" in place.
    button->setAllSkins("Nothing");
    const auto style = [&](const char* name) { return button->getStyle(name); };
    for (const auto* name : {"overSkin", "disabledSkin", "selectedDisabledSkin"}) {
        EXPECT_TRUE(style(name) == style("upSkin")) << name;
    }
    for (const auto* name : {"selectedUpSkin", "selectedOverSkin", "selectedDownSkin"}) {
        EXPECT_TRUE(style(name) == style("downSkin")) << name;
    }
    EXPECT_TRUE(style("selectedOverIcon") == Value(button->icon()));
    // The point lies inside the button but away from its middle, so the pixel shows the skin and
    // not the icon.
    EXPECT_EQ(host.screen().pixel(100, 40), 0x111111u);
    host.mouse().press({100, 40});
    EXPECT_EQ(host.screen().pixel(100, 40), 0x222222u);
}

TEST_F(PlainButton, LabelLooksComeFromTextFieldsAndFallBack) {
    const auto fields = make<Container>();
    for (const auto& [state, color] : {std::pair{"up", 1u}, {"over", 2u}}) {
        const auto field = make<TextField>();
        field->setName(state);
        field->setTextColor(color);
        if (color == 2) field->setFilters({make<GlowFilter>()});
        fields->addChild(field);
    }
    const auto button = placed<Button>({{"label", "Go"}});
    button->setTextFields(fields);

    // With fields for up and over alone, the selected state borrows from over, and both disabled
    // states borrow from up. The third case also shows that the glow of the second is taken off
    // again.
    const struct {
        bool enabled;
        bool selected;
        std::uint32_t color;
        std::size_t filters;
    } cases[] = {{true, false, 1, 0}, {true, true, 2, 1}, {false, true, 1, 0}, {false, false, 1, 0}};
    for (const auto& c : cases) {
        button->setEnabled(c.enabled);
        button->setSelected(c.selected);
        host.settle();
        EXPECT_EQ(button->textField().getTextFormat()->color, c.color) << button->stateName();
        EXPECT_EQ(button->textField().filters().size(), c.filters) << button->stateName();
    }
}

TEST_F(PlainButton, LabelLooksComeFromAConfigurationThatMayBeMissing) {
    installSkins({{"texts", "<texts><tree name='go'><text name='up'><format size='31'/></text></tree></texts>"}});
    const auto button = placed<Button>({{"label", "Go"}});
    button->setTextConfig("texts/go");
    host.settle();
    EXPECT_EQ(button->textField().getTextFormat()->size, 31);
    // A missing configuration must bring back the standard size, not keep the 31 set before.
    button->setTextConfig("missing/go");
    host.settle();
    EXPECT_EQ(button->textField().getTextFormat()->size, TextAttributes::standard().size);
}

TEST_F(PlainButton, AClipGoesToTheBestFrameForTheState) {
    const auto clip = make<Clip>();
    // There is no frame for the disabled states, so a selected and disabled button has to prefer
    // selectedUp to plain up.
    clip->setFrames({{"up", {}}, {"selectedUp", {}}});
    const auto button = placed<Button>({{"frameAccurate", true}, {"selected", true}, {"enabled", false}});
    // The first entry names nothing in the library, and the clip after it must still be used.
    button->setSkin("selectedDisabledSkin", {"Nothing", clip});
    host.settle();
    EXPECT_EQ(clip->currentFrameLabel(), "selectedUp");
}

TEST_F(PlainButton, TheLabelIsAlignedAndSinksWhilePressed) {
    const auto button = placed<Button>({{"label", "Go"}, {"alignH", "left"}, {"alignV", "bottom"}});
    const TextField& field = button->textField();
    EXPECT_EQ(field.x(), 2);
    // The bottom edge lies about 2.5 above the button's height of 40; the tolerance allows for the
    // height of the text.
    EXPECT_NEAR(field.y() + field.height(), 37.5, 0.55);
    host.mouse().press({60, 30});
    // While the button is pressed the label moves by one pixel, here from 2 to 3.
    EXPECT_EQ(field.x(), 3);

    button->setLabel("");
    host.settle();
    EXPECT_FALSE(field.visible());
    EXPECT_EQ(field.width(), 0);
}

TEST_F(PlainButton, APressPlaysOneSoundUnlessSwitchedOff) {
    const auto button = placed<Button>();
    host.mouse().tap(*button);
    // The tap before a default sound is set must be silent. The default belongs to the class and
    // also reaches a button that already exists.
    EXPECT_EQ(host.speaker().take().size(), 0u);
    Button::setDefaultSound(make<Sound>(Bytes()));
    host.mouse().tap(*button);
    EXPECT_EQ(host.speaker().take().size(), 1u);
    button->setSoundEnabled(false);
    host.mouse().tap(*button);
    EXPECT_EQ(host.speaker().take().size(), 0u);
}

}  // namespace
}  // namespace tw
