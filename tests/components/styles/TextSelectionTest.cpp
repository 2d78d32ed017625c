/*
 * Checks the colours of text, selection and selected text by reading pixels from the rendered
 * screen. The fixture focuses an input field and selects part of it, since the selection has to be
 * visible to be measured.
 */
#include "components/ComponentClasses.h"
#include "components/styles/TWStyleSheet.h"
#include "components/styles/TextSelection.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/xml/Xml.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using testing::ElementsAre;

/// An input field with a full block, a blank and a full block, of which the last two are selected.
class TextSelectionTest : public ProgramTest {
protected:
    TextSelectionTest() : ProgramTest(registerComponentClasses) {
        field->setType(TextFieldType::Input);
        field->setDefaultTextFormat(*make<TextFormat>(TextAttributes{.size = 30}));
        // A block fills its cell and shows the text colour at its centre, while a blank shows what
        // lies behind it. The three characters thus give plain text, selection and selected text.
        field->setText("█ █");
        stage().addChild(field);
        stage().setFocus(field);
        field->setSelection(1, 3);
    }

    std::uint32_t colorOf(int character) {
        const Point middle = field->getCharBoundaries(character)->center();
        return host.screen().pixel(int(middle.x), int(middle.y));
    }
    std::vector<std::uint32_t> colors() { return {colorOf(0), colorOf(1), colorOf(2)}; }

    const Ref<TextField> field = make<TextField>();
};

TEST_F(TextSelectionTest, ColoursTextSelectionAndSelectedTextHoweverOftenItIsApplied) {
    TextSelection::apply(*field);
    EXPECT_THAT(colors(), ElementsAre(0x000000, 0x000000, 0xFFFFFF));
    TextSelection selection(*field, 0x333333, 0x3399FF, 0xFFEEDD);
    EXPECT_THAT(colors(), ElementsAre(0x333333, 0x3399FF, 0xFFEEDD));

    const auto other = make<TextField>();
    // Switching fields does not touch the new one until a colour is set. From then on the old
    // field keeps its last colours.
    selection.setTextField(*other);
    EXPECT_TRUE(other->filters().empty());
    selection.setSelectionColor(0x00FF00);
    EXPECT_EQ(other->filters().size(), 1u);
    EXPECT_EQ(colorOf(1), 0x3399FFu);
}

TEST_F(TextSelectionTest, TextAndCaretTakeTheColourOfAFormatThatIsAppliedLater) {
    TextSelection::apply(*field, 0x333333, 0x3399FF, 0x333333);
    const auto styles = make<TWStyleSheet>();
    styles->setConfig(parseXml("<r><style id='In'><format id='up' color='0x102030'/></style></r>"));
    styles->updateTextField(*field, "In.up", true);
    // Sets the same text again so that it takes on the format just applied.
    field->setText(field->text());
    EXPECT_THAT(colors(), ElementsAre(0x102030, 0x3399FF, 0x333333));

    // With no text left, the pixel at the left edge belongs to the caret of the focused field.
    field->setText("");
    EXPECT_EQ(host.screen().pixel(2, 10), 0x102030u);
}

}  // namespace
}  // namespace tw
