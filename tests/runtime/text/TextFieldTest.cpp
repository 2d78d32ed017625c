/*
 * Checks how a text field picks faces, measures, aligns, wraps, formats and paints. The tests set
 * the field up in code and then read its numbers back or look at the screen's pixels. Many
 * expected numbers are worked out from other measurements of the same field, so they do not depend
 * on the exact widths of a font. Positions include a gutter of 2 pixels on each side of the text.
 */
#include <cmath>

#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Numbers.h"
#include "runtime/text/CssSheet.h"
#include "text/FieldTest.h"

namespace tw {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class TextFieldTest : public FieldTest {
protected:
    // Defaults pile up from call to call: an attribute left out keeps the value of the call
    // before. They are set before the text, so that the new text takes them on.
    double widthOf(const std::string& text, const TextAttributes& attributes) {
        setDefaults(attributes);
        field->setText(text);
        return field->textWidth();
    }
};

TEST_F(TextFieldTest, UsesTheRegisteredFaceThatIsNearestInWeight) {
    const double regular = widthOf("Hamburg", {});
    EXPECT_NE(widthOf("Hamburg", {.font = "Unknown"}), regular);
    EXPECT_NEAR(widthOf("Hamburg", {.font = "Own", .size = 40}), 2 * regular, 0.05);

    // Defining the asset is enough to add the bold face to the family Own; no call to registerFont
    // is needed.
    const auto type = defineFontAsset("fonts::Bold", "Own", Bytes::permanent(embedded::testFonts("Cabin-Bold.otf")));
    EXPECT_EQ(type->base(), classFor<FontAsset>());
    EXPECT_EQ(type->create().readMember("fontName"), Value("Own"));
    // The size is given again because the call before left it at 40.
    const double bold = widthOf("Hamburg", {.size = 20, .bold = true});
    EXPECT_GT(bold, regular);
    EXPECT_EQ(widthOf("Hamburg", {.bold = false}), regular);
    // The text is not bold at this point, so the width of the bold face can only come from the
    // thickness.
    field->setThickness(200);
    EXPECT_EQ(field->textWidth(), bold);
}

TEST_F(TextFieldTest, FamiliesBelongToTheProgramAndBadBytesAreRefused) {
    EXPECT_EQ(errorOf([] { Fonts::registerFont("Bad", Bytes("no font")); }), "The font Bad can not be read");
    const auto ownWidth = [] {
        const auto fresh = make<TextField>();
        fresh->setDefaultTextFormat(*make<TextFormat>(TextAttributes{.font = "Own"}));
        fresh->setText("Hamburg");
        return fresh->textWidth();
    };
    const double registered = ownWidth();
    // A restart drops the registered families, so the same name now leads to another face with
    // other widths.
    restart();
    EXPECT_NE(ownWidth(), registered);
}

TEST_F(TextFieldTest, AMissingGlyphComesFromTheSystemAndLeavesTheLineAsHigh) {
    // The sharp is missing from Own, so it must be as wide as in the system font. The line keeps
    // the height of Own, as the comparison with a plain C shows.
    const double system = widthOf("♯", {.font = "sans-serif"});
    EXPECT_EQ(widthOf("♯", {.font = "Own"}), system);
    const double height = field->textHeight();
    field->setText("C");
    EXPECT_EQ(field->textHeight(), height);
}

TEST_F(TextFieldTest, AlignsWithinTheMarginsAndStartsAtTheLeftWhenTooWide) {
    // With the gutters, the margins leave the room from 2 + 10 = 12 to 200 - 2 - 6 = 192. Its
    // middle is 102, from which a centred line starts half its width to the left.
    const double width = widthOf("Am", {.leftMargin = 10, .rightMargin = 6});
    for (const auto& [align, x] : {std::pair(TextAlign::Left, 12.0), std::pair(TextAlign::Center, 102 - width / 2),
                                   std::pair(TextAlign::Right, 192 - width)}) {
        field->setTextFormat(*make<TextFormat>(TextAttributes{.align = align}));
        EXPECT_DOUBLE_EQ(field->getLineMetrics(0).x, x) << nameOf(align);
    }
    // Margins and gutters now use up the whole 20 pixels. The line is still aligned right from the
    // last round, but starts at the left margin so that its beginning stays visible.
    field->setWidth(20);
    EXPECT_EQ(field->getLineMetrics(0).x, 12);
    // Setting the width of a field changes its box and does not stretch the text.
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(errorOf([&] { (void)field->getLineMetrics(1); }), "The text field has no line 1");
}

TEST_F(TextFieldTest, FitsItselfToTheTextAroundItsAnchor) {
    // The right edge stays at 200, where the fixture's field ends, and the left edge moves.
    // Centring keeps the middle in place instead. The extra 4 pixels are the two gutters.
    field->setAutoSize(TextAutoSize::Right);
    field->setText("Cmaj7");
    EXPECT_EQ(field->width(), field->textWidth() + 4);
    EXPECT_EQ(field->height(), field->textHeight() + 4);
    EXPECT_DOUBLE_EQ(field->x() + field->width(), 200);

    const double middle = field->x() + field->width() / 2;
    field->setAutoSize(TextAutoSize::Center);
    field->setText("C");
    EXPECT_DOUBLE_EQ(field->x() + field->width() / 2, middle);
}

TEST_F(TextFieldTest, WrapsAndScrollsByLines) {
    setDefaults({.leading = 5});
    field->setText("one two three\r\nfour");
    const double line = field->getLineMetrics(0).height;
    // Each line's height includes the leading of 5, but the text as a whole does not count it
    // below the last line.
    EXPECT_DOUBLE_EQ(field->textHeight(), 2 * line - 5);

    field->setWordWrap(true);
    field->setWidth(60);
    // Inside the gutters this leaves 2 * line - 4 pixels, just enough for two lines, which need 2
    // * line - 5. With four lines the scroll position therefore ends at 3.
    field->setHeight(2 * line);
    EXPECT_EQ(field->numLines(), 4);
    field->setScrollV(99);
    EXPECT_EQ(field->scrollV(), 3);
    // The third line begins with three, at index 8 after two words of four characters each, spaces
    // included. One turn of the wheel goes back a line, to index 4.
    EXPECT_EQ(field->getCharIndexAtPoint(4, 10), 8);
    OffscreenMouse().wheel({10, 10}, 1);
    EXPECT_EQ(field->getCharIndexAtPoint(4, 10), 4);
}

TEST_F(TextFieldTest, FindsCharactersNotBytesAtAPoint) {
    // The characters take two or three bytes each in UTF-8, and the last two run from right to
    // left, so neither bytes nor screen order would give these indexes.
    field->setText("é♯Жאב");
    for (int index = 0; index < 5; ++index) {
        const Point middle = field->getCharBoundaries(index)->center();
        EXPECT_EQ(field->getCharIndexAtPoint(middle.x, middle.y), index);
    }
    EXPECT_EQ(field->getCharIndexAtPoint(190, 10), -1);
    EXPECT_EQ(field->getCharIndexAtPoint(5, 38), -1);
}

TEST_F(TextFieldTest, FormatsRangesAndReportsWhatTheyHaveInCommon) {
    field->setText("abcd");
    // The end of a range is not part of it: only b and c turn blue. An end beyond the text, such
    // as 99, is clamped.
    field->setTextFormat(*make<TextFormat>(TextAttributes{.color = 0xFF}), 1, 3);
    EXPECT_EQ(field->getTextFormat(1, 3)->color, 0xFFu);
    EXPECT_EQ(field->getTextFormat(3, 99)->color, 0u);
    // The colours differ, so none is reported, while the size that the characters share is.
    EXPECT_EQ(field->getTextFormat()->color, std::nullopt);
    EXPECT_EQ(field->getTextFormat()->size, 20);
}

TEST_F(TextFieldTest, ReadsItsHtmlAgainWithANewSheet) {
    const std::string html = "<span class='big'>A&lt;</span>";
    field->writeMember("htmlText", html);
    const auto sheet = make<CssSheet>();
    sheet->setStyle(".big", {{"fontSize", 30}});
    // The markup was read before there was a sheet, so the field must keep its source and read it
    // once more.
    field->setStyleSheet(sheet);
    EXPECT_EQ(field->getTextFormat()->size, 30);
    EXPECT_EQ(field->htmlText(), html);

    // An edit makes the kept source stale. From then on the markup is written from the content,
    // without the span.
    field->replaceSelectedText("&");
    EXPECT_EQ(field->htmlText(), "A&lt;&amp;");
}

TEST_F(TextFieldTest, DrawsEachColourInItsPlaceAndNothingOutsideTheBox) {
    field->setWidth(100);
    field->setHtmlText("<font size='30' color='#ff0000'>H<font color='#0000ff'>HHHHHHHHHH</font></font>");
    EXPECT_THAT(colorsIn(*field->getCharBoundaries(0)), AllOf(Contains(0xFF0000), Not(Contains(0x0000FF))));
    EXPECT_THAT(colorsIn(*field->getCharBoundaries(1)), AllOf(Contains(0x0000FF), Not(Contains(0xFF0000))));
    // The blue letters are far wider than the box, so this strip beyond its right edge would show
    // them if they were not clipped.
    EXPECT_THAT(colorsIn({100, 0, 20, 40}), ElementsAre(0xFFFFFF));

    field->setText("");
    EXPECT_THAT(colorsIn({0, 0, 100, 40}), ElementsAre(0xFFFFFF));
}

TEST_F(TextFieldTest, AbsurdFormatsStillGiveAFinitePicture) {
    field->setWordWrap(true);
    // A sum is finite only if both parts are, so one check covers width and height. The pixel at
    // 300 lies outside the field and must stay white even with enormous sizes and margins.
    for (const double value : {NOT_A_NUMBER, -1e300, 0.0, 1e300}) {
        setDefaults({.size = value, .letterSpacing = value, .leftMargin = value, .indent = value, .leading = value});
        field->setText("a b\n\nc");
        EXPECT_TRUE(std::isfinite(field->textWidth() + field->textHeight())) << value;
        EXPECT_EQ(host.screen().pixel(300, 10), 0xFFFFFFu) << value;
    }
}

}  // namespace
}  // namespace tw
