/*
 * Puts skinned buttons on a simulated stage, works them by mouse input and property writes, and
 * reads back what a user would see: background colour, label text, format name, size and drawn
 * pixels. Skins come from the Key, Bare and Unknown names unless a test installs its own, and a
 * test that installs skins or sets the locale does so before placing the button that uses them.
 * Some effects are read straight after the write and others only after host.settle(), which lets
 * pending redraws run. Two tests also feed XML defaults to ControlsConfigurator, which reach
 * buttons made afterwards.
 */
#include "ControlTest.h"
#include "components/skins/TWSkins.h"
#include "components/styles/TWStyleSheet.h"
#include "controls/buttons/TWButton.h"
#include "controls/text/TWTextField.h"
#include "fixtures/TestLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/sound/Sound.h"
#include "runtime/time/Loop.h"
#include "runtime/xml/Xml.h"
#include "services/locale/Lang.h"
#include "services/resolution/Resolution.h"
#include "treelayout/TreeLayout.h"

namespace tw {
namespace {

using SkinnedButton = ControlTest;
// Lies on a button as placed by default, which has its corner at (10, 10) and measures 120 by 40.
constexpr Point INSIDE{60, 30};

TEST_F(SkinnedButton, EveryStateShowsItsSkinAndItsFormat) {
    const auto button = placed<TWButton>({{"customSkin", "Key"}, {"label", "Am"}, {"toggle", true}});
    // Settles before comparing, because the redraw for a new state may still be pending. Skin and
    // format are checked together, so that neither can lag behind the other: in state "over" the
    // background must be the over colour and the format "KeyText.over".
    const auto expectState = [&](const std::string& state) {
        host.settle();
        EXPECT_EQ(backgroundColor(), keyColor(state)) << state;
        EXPECT_EQ(button->labelField().format(), "KeyText." + state);
    };
    expectState("up");
    button->setEnabled(false);
    expectState("disabled");
    button->setEnabled(true);
    host.mouse().move(INSIDE);
    expectState("over");
    host.mouse().press(INSIDE);
    expectState("down");
    // A release on the button completes a click, which flips the toggle. The pointer is still
    // there, so the next state is "selectedOver" rather than "selectedUp".
    host.mouse().release(INSIDE);
    expectState("selectedOver");
    host.mouse().press(INSIDE);
    expectState("selectedDown");
    // Letting go outside cancels the click: the toggle stays selected, and only the hover is lost.
    host.mouse().release(OUTSIDE);
    expectState("selectedUp");
    button->setEnabled(false);
    expectState("selectedDisabled");
}

TEST_F(SkinnedButton, AnUnknownSkinShowsNoLabelAndAMissingStateKeepsTheWidth) {
    const auto button = placed<TWButton>({{"customSkin", "Unknown"}, {"label", "Am"}});
    EXPECT_EQ(button->labelField().shownText(), "");
    button->setCustomSkin("Bare");
    // Hiding also makes enabled() false. Settling here lets the button go through that condition
    // with the Bare skin before it is shown again, and the background must come out of it still
    // 120 wide.
    button->setShow(false);
    host.settle();
    EXPECT_FALSE(button->enabled());
    button->setShow(true);
    host.settle();
    EXPECT_EQ(button->background()->width(), 120);
}

TEST_F(SkinnedButton, ACutSheetGivesEachStateItsRow) {
    // The three rows are cut into three bitmaps. The first, 0x10, serves the up state and the
    // last, 0x12, the down state.
    installSkins({{"Sheet", sheetOf({0x10, 0x11, 0x12})}});
    ASSERT_EQ(TWSkins::instance().getBitmaps("Sheet").size(), 3u);
    placed<TWButton>({{"customSkin", "Sheet"}});
    EXPECT_EQ(backgroundColor(), 0x10u);
    // One pixel in from the button's corner at (10, 10), so the press already counts there.
    host.mouse().press({11, 11});
    EXPECT_EQ(backgroundColor(), 0x12u);
}

TEST_F(SkinnedButton, ALabelIsTranslatedAndShownAtOnce) {
    // A label that is a known key is translated, and markup is shown literally. When a default
    // label is set it is the pattern, and the label supplies its comma-separated arguments: STR_OF
    // with "1,5" gives "1 of 5". The default label is therefore written first in each round.
    const struct {
        const char* defaultLabel;
        const char* label;
        const char* shown;
    } cases[] = {{"", "STR_YES", "Yes"}, {"", "<b>A", "<b>A"}, {"STR_OF", "1,5", "1 of 5"}, {"STR_NONE", "x", ""}};
    const auto button = placed<TWButton>({{"customSkin", "Key"}});
    for (const auto& c : cases) {
        button->setDefaultLabel(c.defaultLabel);
        button->setLabel(c.label);
        EXPECT_EQ(button->labelField().shownText(), c.shown);
    }
    // Read once after the loop, so it speaks for the STR_NONE row alone.
    EXPECT_FALSE(button->labelField().visible());
}

TEST_F(SkinnedButton, DefaultsApplyToTheClassAndByName) {
    // The attributes of the control element hold for the whole class, while the nested element
    // holds for a button whose name is its tag. Where both speak, the named one wins: "loud" comes
    // out in upper case in spite of the class's lowercase.
    ControlsConfigurator::initialize(parseXml(
        "<controls><control class='com.tarnwick.ui.controls.buttons::TWButton' customSkin='Key' lowercase='true' "
        "downTextFieldOffset='3,x'><loud uppercase='true' textFieldOffset='5,1'/></control></controls>"));
    const auto quiet = placed<TWButton>({{"label", "Am"}});
    const auto loud = placed<TWButton>({{"name", "loud"}});
    loud->setCustomSkin("Key");
    loud->setLabel("Am");
    EXPECT_EQ(quiet->labelField().shownText(), "am");
    EXPECT_EQ(loud->label(), "AM");
    host.mouse().press(INSIDE);
    // While pressed, the down offset is added to the ordinary one: 5 + 3 = 8. The "x" in '3,x' is
    // no number and adds nothing, so vertically only the 1 from '5,1' remains, measured against
    // the button that has no offset.
    EXPECT_EQ(loud->textField().x(), 8);
    EXPECT_EQ(loud->textField().y(), quiet->textField().y() + 1);
}

TEST_F(SkinnedButton, TakesTheLanguagesOwnStyleOnReachingTheStage) {
    // Has to come before the placing, since the style is picked on reaching the stage. The
    // language code goes between style name and state: KeyText, _de, .up.
    Lang::setLocale("de");
    EXPECT_EQ(placed<TWButton>({{"customSkin", "Key"}})->labelField().format(), "KeyText_de.up");
}

TEST_F(SkinnedButton, AutosizeFollowsTheLabelWithinItsLimits) {
    const auto button = placed<TWButton>({{"customSkin", "Key"}, {"label", "A rather long label"}}, 60);
    // Held as a reference through the rest of the test, so the button must go on using the same
    // field while it is resized.
    const TWTextField& field = button->labelField();
    ASSERT_TRUE(field.cutOffText());
    button->setStyle("autoSizePadding", 10);
    button->setAutosize(true);
    EXPECT_EQ(field.shownText(), "A rather long label");
    // The padding of 10 on both sides makes 20, and the field itself is 4 wider than its text,
    // hence 24. The field then starts at 10, right after the left padding.
    EXPECT_DOUBLE_EQ(button->width(), field.textWidth() + 24);
    EXPECT_EQ(field.x(), 10);

    button->setMaxWidth(100);
    host.settle();
    EXPECT_EQ(button->background()->width(), 100);
    EXPECT_THAT(field.shownText(), testing::MatchesRegex("A r.*\\.\\.\\."));

    button->setLabel("A");
    // The short label alone would need less than 80, so the minimum decides. The spare room is
    // shared out evenly, which puts the field's middle at 40.
    button->setMinWidth(80);
    EXPECT_EQ(button->width(), 80);
    EXPECT_NEAR(field.x() + field.width() / 2, 40, 0.5);
    // A maximum below the minimum of 80 wins over it.
    button->setMaxWidth(70);
    EXPECT_EQ(button->width(), 70);
}

TEST_F(SkinnedButton, ALayoutThatKeepsResizingAnAutosizedButtonComesToRest) {
    const auto button = placed<TWButton>({{"customSkin", "Key"}, {"label", "Am"}});
    // The listener answers each layout with a new size, and autosize then corrects the width
    // again, which could go on for ever. The height of 50 must be taken over, the width must
    // return to what the label needs, and the loop must run out of work.
    button->addEventListener(EventTreeLayout::DRAW_LAYOUT, Listener([&](Event&) { button->setSize(300, 50); }));
    button->setAutosize(true);
    host.settle();
    EXPECT_EQ(button->background()->height(), 50);
    EXPECT_LT(button->width(), 100);
    EXPECT_FALSE(loop().nextWork());
}

TEST_F(SkinnedButton, EachRedrawLaysTheButtonOutOnce) {
    const auto button = placed<TWButton>({{"customSkin", "Key"}, {"label", "Am"}, {"autosize", true}});
    // Uses up the layouts caused by placing the button, so that the count starts from rest. The
    // state change below needs another settle, whereas a new skin or label is laid out within the
    // call.
    host.settle();
    const auto layouts = count(*button, EventTreeLayout::DRAW_LAYOUT);
    button->setSelected(true);
    host.settle();
    EXPECT_EQ(*layouts, 1) << "a new state";
    button->setSkins("Key");
    EXPECT_EQ(*layouts, 2) << "a new skin";
    button->setLabel("Bm");
    EXPECT_EQ(*layouts, 3) << "a new label";
    EXPECT_EQ(button->labelField().format(), "KeyText.selectedUp");
}

TEST_F(SkinnedButton, TheLabelStaysCentredWhenItsFormatIsRescaled) {
    const auto button = placed<TWButton>({{"customSkin", "Key"}, {"label", "Am"}}, 200, 100);
    const TextField& field = button->textField();
    const double before = field.textHeight();
    // The field has to grow with its text and be centred anew. Its middle belongs at 50, half of
    // the button's height of 100.
    styles->setScale(2);
    host.settle();
    EXPECT_GT(field.textHeight(), 1.5 * before);
    EXPECT_GE(field.height(), field.textHeight());
    EXPECT_NEAR(field.y() + field.height() / 2, 50, 1);
}

TEST_F(SkinnedButton, AnIconIsCentredWhileThereIsNoLabel) {
    installSkins({{"Play", skinOf({{"up", 0x111111}, {"icon", 0x222222}})}});
    const auto button = placed<TWButton>({{"customSkin", "Play"}});
    // The icon measures 40 by 20 on a button of 120 by 40, which leaves (120 - 40) / 2 = 40 and
    // (40 - 20) / 2 = 10. On the screen its middle is (70, 30), as the button starts at (10, 10).
    EXPECT_EQ(button->icon()->getBounds(*button), (Rect{40, 10, 40, 20}));
    EXPECT_EQ(host.screen().pixel(70, 30), 0x222222u);
}

TEST_F(SkinnedButton, WritingWhatIsThereAlreadyDrawsNothing) {
    const auto button = placed<TWButton>({{"customSkin", "Key"}, {"label", "Am"}});
    host.screen().setWatched(true);
    host.settle();
    const int frames = host.screen().drawnFrames();
    // These four writes repeat the current values, the last one being the default size. Each
    // setter has to notice that, or a needless frame would be drawn.
    button->setLabel("Am");
    button->setShow(true);
    button->setSelected(false);
    button->setSize(120, 40);
    host.settle();
    EXPECT_EQ(host.screen().drawnFrames(), frames);
}

TEST_F(SkinnedButton, AnIconOfSeveralSizesIsCentredInStepsAndElseScaledFromTheCorner) {
    // Draws two icons on one strip, 8 by 8 at x 0 and 4 by 4 at x 9, set apart by the column and
    // the line of cyan between and above them. Each is filled with its own size as its colour, so
    // a single pixel tells which one is shown.
    const auto strip = [] {
        auto pixels = make<BitmapData>(13, 10, true, 0xFFFF00FF);
        pixels->fillRect({0, 1, 13, 9}, 0xFF00FFFF);
        pixels->fillRect({0, 2, 8, 8}, 0xFF000008);
        pixels->fillRect({9, 2, 4, 4}, 0xFF000004);
        return make<Bitmap>(pixels);
    };
    installSkins({{"Icons", classOfMaker(strip, classFor<Bitmap>())}});
    const auto button = placed<TWButton>({{"customSkin", "Key"}});
    button->setIconsSkins("Icons", false, 1);
    host.settle();
    // The 4 by 4 icon in the middle of the button: (120 - 4) / 2 = 58 and (40 - 4) / 2 = 18.
    EXPECT_EQ(button->icon()->getBounds(*button), (Rect{58, 18, 4, 4}));
    EXPECT_EQ(host.screen().pixel(70, 30), 0x04u);
    button->setIconsSkins("Icons", false, 0, "h", /*steps=*/false);
    host.settle();
    EXPECT_EQ(button->icon()->getBounds(*button), (Rect{0, 0, 8, 8}));
}

TEST_F(SkinnedButton, SkinsByClassNamesHaveNoFallbackBetweenStates) {
    installSkins({{"Go_upSkin", tile(0x111111)}, {"Go_downSkin", tile(0x222222)}});
    const auto button = placed<TWButton>({{"customSkin", "Key"}});
    // Builds class names from the prefix and the state, such as Go_upSkin. There is no
    // Go_overSkin, so the over style must stay unset instead of borrowing the up skin.
    button->setAllSkinsName("Go");
    EXPECT_EQ(backgroundColor(), 0x111111u);
    EXPECT_TRUE(button->getStyle("overSkin").isNone());
    host.mouse().press(INSIDE);
    EXPECT_EQ(backgroundColor(), 0x222222u);
}

TEST_F(SkinnedButton, DefaultsGiveAPressSoundAndAnOffsetThatFollowsTheScreen) {
    installSkins({{"Click", classOfMaker([] { return make<Sound>(Bytes()); }, classFor<Sound>())}});
    // Made before the defaults are read, so it gets neither sound nor offset and can serve as the
    // reference further down.
    const auto plain = placed<TWButton>({{"customSkin", "Key"}, {"label", "Am"}});
    ControlsConfigurator::initialize(
        parseXml("<controls><control class='com.tarnwick.ui.controls.buttons::TWButton' buttonSound='Click' "
                 "scalable='true' textFieldOffset='0,3'/></controls>"));
    const auto button = placed<TWButton>({{"customSkin", "Key"}, {"label", "Am"}});
    host.mouse().tap(*button);
    EXPECT_EQ(host.speaker().take().size(), 1u);

    button->resolution()->setEnabled(true);
    button->resolution()->setConstrain(false);
    host.screen().resize(1600, 1200);
    host.advanceTime(200);
    // The offset of 3 is doubled along with the screen, which gives 6.
    EXPECT_EQ(button->textField().y(), plain->textField().y() + 6);

    // Handing over the configuration as a dynamic member applies its settings to a button that was
    // made without them.
    plain->writeMember("xmlConfig", button->readMember("xmlConfig"));
    EXPECT_EQ(plain->buttonSound(), "Click");
}

}  // namespace
}  // namespace tw
