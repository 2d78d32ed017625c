/*
 * Edits a TWInput by touch, mouse and keyboard and checks its text, its format names and the
 * colours that reach the screen. Most of the checks turn on the enabled state, which decides
 * whether typing is accepted, whether a long text is cut and which colours are used. Each test
 * places its own input with a skin.
 */
#include "ControlTest.h"
#include "components/skins/TWSkins.h"
#include "controls/text/TWInput.h"
#include "controls/text/TWTextField.h"

namespace tw {
namespace {

using SkinnedInput = ControlTest;

TEST_F(SkinnedInput, CanBeEditedOnlyOnceEnabledAndListenersSeeTheNewText) {
    const auto input = placed<TWInput>({{"customSkin", "Field"}, {"text", "STR_YES"}, {"enabled", false}});
    std::string heard;
    // The listener reads the text during the event, so the input must have stored the new text
    // before it dispatches CHANGE.
    input->addEventListener(Event::CHANGE, Listener([&](Event&) { heard = input->text(); }));
    host.finger().tap(*input);
    host.keyboard().type("x");
    EXPECT_EQ(input->text(), "STR_YES");
    EXPECT_EQ(input->labelField().format(), "FieldText.disabled");
    EXPECT_EQ(backgroundColor(), 0xDDDDDDu);

    input->setEnabled(true);
    host.finger().tap(*input);
    host.keyboard().press(Key::END);
    host.keyboard().type("!");
    // Until it is edited, the input returns the key "STR_YES" as written. Typing then continues
    // from the translated text.
    EXPECT_EQ(heard, "Yes!");
    EXPECT_EQ(backgroundColor(), 0xFFF8DCu);
}

TEST_F(SkinnedInput, ALongTextIsCutOnlyWhileItCannotBeEdited) {
    const std::string name = "My <b> very own &amp; long fingering";
    const auto input = placed<TWInput>({{"customSkin", "Field"}, {"text", name}}, 120, 30);
    const TWTextField& field = input->labelField();
    host.mouse().tap(*input);
    host.keyboard().press(Key::END);
    host.keyboard().type("1");
    EXPECT_GT(field.scrollH(), 0);

    input->setEnabled(false);
    host.settle();
    // The "<b" must show literally, as the text is not markup. Up to eight more characters may
    // precede the dots, so the check does not depend on exact glyph widths.
    EXPECT_THAT(field.shownText(), testing::MatchesRegex("My <b.{0,8}\\.\\.\\."));
    EXPECT_EQ(input->text(), name + "1");

    input->setEnabled(true);
    EXPECT_EQ(field.shownText(), name + "1");
    host.mouse().tap(*input);
    host.keyboard().press(Key::END);
    // Typing must extend the whole text. If the cut version had been stored, the dots would end up
    // in the result.
    host.keyboard().type("2");
    EXPECT_EQ(input->text(), name + "12");
}

TEST_F(SkinnedInput, TheSelectionAndTheTextHaveTheStylesColours) {
    const auto input = placed<TWInput>({{"customSkin", "Field"}, {"text", "HIH"}, {"enabled", false}});
    const auto shows = [&](std::uint32_t color) {
        const auto pixels = host.screen().pixels();
        // The mask sets the alpha byte to opaque, and more than five matches are asked for so that
        // a few stray pixels do not count.
        return std::count(pixels.begin(), pixels.end(), 0xFF000000 | color) > 5;
    };
    EXPECT_TRUE(shows(0x808080));
    input->setEnabled(true);
    host.mouse().tap(*input);
    EXPECT_TRUE(shows(0x000000));
    EXPECT_FALSE(shows(0x99CCFF));
    host.keyboard().press('A', {.control = true});
    EXPECT_TRUE(shows(0x99CCFF));
}

TEST_F(SkinnedInput, OnlyAWholeClassNameIsASkinAndNoFormatKeepsTheStyle) {
    const auto input = placed<TWInput>({{"customSkin", "Field"}});
    // A dotted name is not taken as a skin, so the enabled background stays as it was.
    input->setCustomSkin("Key.up");
    host.settle();
    EXPECT_EQ(backgroundColor(), 0xFFF8DCu);
    input->setSkins("Key", std::nullopt);
    host.settle();
    EXPECT_EQ(backgroundColor(), keyColor("up"));
    EXPECT_EQ(input->textFormatName(), "FieldText");
}

TEST_F(SkinnedInput, ACutSheetIsItsSkinWhetherEnabledOrNot) {
    installSkins({{"Sheet", sheetOf({0x10, 0x11, 0x12})}});
    ASSERT_EQ(TWSkins::instance().getBitmaps("Sheet").size(), 3u);
    const auto input = placed<TWInput>({{"customSkin", "Sheet"}});
    // The second true checks that the skin also survives the way back from disabled.
    for (const bool enabled : {true, false, true}) {
        input->setEnabled(enabled);
        EXPECT_EQ(host.screen().pixel(129, 30), 0x11u);
        EXPECT_EQ(host.screen().pixel(129, 49), 0x12u);
    }
}

}  // namespace
}  // namespace tw
