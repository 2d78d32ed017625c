/*
 * Checks how a TWTextField turns its label into shown text: translating it, reading its markup,
 * cutting it to the width and sizing it by its format. The label as written must survive all of
 * this, so the tests compare it with shownText(), which is what remains visible. Others follow the
 * scale shared through the style sheet and the hint hooks, which depend on whether the text is
 * cut.
 */
#include "ControlTest.h"
#include "components/styles/TWStyleSheet.h"
#include "controls/text/TWTextField.h"

namespace tw {
namespace {

using StyledField = ControlTest;

TEST_F(StyledField, ShowsItsLabelTranslatedAndReadsItBackAsWritten) {
    // Without a format nothing is shown, though the label is kept. In the last case the bar
    // separates the values that fill the default label, so "A|B" becomes "A of B".
    const struct {
        NamedValues settings;
        const char* label;
        const char* shown;
    } cases[] = {
        {{}, "STR_YES", ""},
        {{{"format", "Note"}}, "STR_YES", "Yes"},
        {{{"format", "Note"}}, "<b>A</b>m", "Am"},
        {{{"format", "Note"}, {"uppercase", true}}, "été", "ÉTÉ"},
        {{{"format", "Note"}, {"defaultLabel", "STR_OF"}}, "A|B", "A of B"},
    };
    for (const auto& c : cases) {
        const auto field = placed<TWTextField>(c.settings);
        field->setText(c.label);
        EXPECT_EQ(field->shownText(), c.shown);
        EXPECT_EQ(field->htmlText(), c.label);
    }
}

TEST_F(StyledField, IsCutExactlyWhenTheTextAndItsGuttersDoNotFit) {
    const auto field = placed<TWTextField>({{"format", "Note"}, {"label", "Dominant"}, {"tooltip", "tip"}}, 300, 28);
    // The width has to be measured while the field is wide enough to show the whole text.
    const double whole = field->textWidth();
    // The gutters take 4 pixels in all, so 3.5 extra is just too narrow and 4 just fits. While the
    // text is cut, the tooltip gives the full label instead of "tip".
    field->setWidth(whole + 3.5);
    EXPECT_THAT(field->shownText(), testing::EndsWith("..."));
    EXPECT_EQ(field->fullTextWidth(), whole);
    EXPECT_EQ(field->toolTipText(), "Dominant");
    field->setWidth(whole + 4);
    EXPECT_EQ(field->shownText(), "Dominant");
    EXPECT_EQ(field->toolTipText(), "tip");
    field->setWidth(5);
    EXPECT_EQ(field->shownText(), "...");
}

TEST_F(StyledField, CutsByShownCharactersWhateverTheirBytesOrMarkup) {
    const std::pair<const char*, const char*> cases[] = {
        {"abcdefghijklmnopqrst", "abcdefghij..."},
        {"éàüöñéàüöñéàüöñéàüöñ", "éàüöñéàüöñ..."},
        {"&lt;b&gt;&amp;efghijklmnopqrst", "<b>&efghij..."},
        {"<b>abcde</b>fghijklmnopqrst", "abcdefghij..."},
    };
    for (const auto& [label, shown] : cases) {
        const auto field = placed<TWTextField>({{"format", "Note"}, {"label", label}}, 700, 28);
        // All four labels show 20 characters and are cut to ten and the dots. An accented letter
        // counts once despite its two bytes, "&lt;" counts as one character and a tag as none. The
        // position must be read before the field shrinks.
        field->setWidth(field->getCharBoundaries(12)->center().x);
        EXPECT_EQ(field->shownText(), shown);
        EXPECT_EQ(field->label(), label);
    }
}

TEST_F(StyledField, FollowsRescalesWhileItsFormatIsResizableAndUntilTornDown) {
    const auto fixed = placed<TWTextField>({{"format", "Note"}, {"label", "A"}});
    const auto resizable = placed<TWTextField>({{"format", "KeyText.up"}, {"label", "A"}});
    styles->setScale(2);
    EXPECT_EQ(fixed->getTextFormat()->size, 20);
    EXPECT_EQ(resizable->getTextFormat()->size, 40);
    resizable->setScale(1.5);
    // The new scale replaces the old one: 20 times 1.5 is 30, whereas multiplying the scales would
    // give 60.
    EXPECT_EQ(resizable->getTextFormat()->size, 30);
    // This is an ordinary method, so the object can still be read afterwards. A field that still
    // followed the styles would go to 60 at scale 3.
    resizable->destructor();
    styles->setScale(3);
    EXPECT_EQ(resizable->getTextFormat()->size, 30);
}

TEST_F(StyledField, IsCutAtItsRightEdgeHoweverTallItIs) {
    const NamedValues settings{{"format", "Note"}, {"label", "My very own long fingering"}};
    const std::string cut = placed<TWTextField>(settings, 120, 28)->shownText();
    EXPECT_THAT(cut, testing::StartsWith("My very"));
    // A tall field must not use its extra height to wrap the text onto more lines.
    EXPECT_EQ(placed<TWTextField>(settings, 120, 200)->shownText(), cut);
}

TEST_F(StyledField, AScaleOfItsOwnReachesTheOtherFieldsOfItsFormat) {
    for (const auto& [format, size] : {std::pair{"Note", 20}, {"KeyText.up", 30}}) {
        const NamedValues settings{{"format", format}, {"label", "A"}};
        placed<TWTextField>(settings)->setScale(1.5);
        // A second field, never scaled itself, gets 30 from the resizable format, while the fixed
        // "Note" stays at 20.
        EXPECT_EQ(placed<TWTextField>(settings)->getTextFormat()->size, size) << format;
    }
}

TEST_F(StyledField, OnceEditableDoesNotReadWhatIsTypedAsMarkup) {
    const auto field = placed<TWTextField>({{"format", "Note"}}, 300);
    field->setType(TextFieldType::Input);
    host.mouse().tap(*field);
    host.keyboard().type("<b>A");
    // Changing the width after typing checks that a new layout does not read the typed "<b>" as a
    // tag either.
    field->setWidth(200);
    EXPECT_EQ(field->shownText(), "<b>A");
    EXPECT_EQ(field->getTextFormat()->size, 20);
}

TEST_F(StyledField, CallsItsHintHooksWhileItIsCutOrHasATooltip) {
    struct Hinted : TWTextField {
        void onOver(Event&) override { calls += "over "; }
        void onOut(Event&) override { calls += "out"; }
        std::string calls;
    };
    const auto field = placed<Hinted>({{"format", "Note"}, {"label", "A"}});
    const auto hover = [&] {
        host.mouse().move({20, 20});
        host.mouse().move(OUTSIDE);
        // Taking the calls also empties the record, so each hover is judged by itself.
        return std::exchange(field->calls, {});
    };
    EXPECT_EQ(hover(), "");
    field->setLabel("My very own long fingering");
    EXPECT_EQ(hover(), "over out");
    // This turns off the hint for a cut text only. A tooltip set afterwards brings the hooks back.
    field->setUseTextHint(false);
    EXPECT_EQ(hover(), "");
    field->setTooltip("tip");
    EXPECT_EQ(hover(), "over out");
}

}  // namespace
}  // namespace tw
