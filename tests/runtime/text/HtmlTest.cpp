/*
 * Feeds small pieces of markup to the HTML reader and compares the characters and attributes that
 * come back. The tests go through read, which starts from the standard attributes, so text that no
 * tag has changed must equal TextAttributes::standard().
 */
#include <gtest/gtest.h>

#include "runtime/text/CssSheet.h"
#include "runtime/text/Html.h"

namespace tw {
namespace {

RichText read(std::string_view html, const CssSheet* sheet = nullptr, bool condenseWhite = false) {
    return readHtml(html, TextAttributes::standard(), sheet, condenseWhite);
}

TEST(Html, ShowsTheTextOfMarkupAndWhateverIsUnknownOrBroken) {
    // Unknown tags, stray or unfinished tags and references to impossible characters stay in the
    // text as typed, while a broken UTF-8 byte becomes U+FFFD.
    const struct {
        const char* html;
        const char* shown;
    } cases[] = {
        {"<span class='x'>A<B>m</B></span>", "Am"},
        {"a<br>b<br/>c\r\nd", "a\nb\nc\nd"},
        {"<p>a</p><p align=\"right\">b</p>c", "a\nb\nc"},
        {"&lt;&amp;lt;&gt; &#9839;&#x266D;", "<&lt;> ♯♭"},
        {"<font face='a>b'>x</font>", "x"},
        {"R&B &bogus; &#0; &#xD800; &#x110000; &#;", "R&B &bogus; &#0; &#xD800; &#x110000; &#;"},
        {"<span class='x'>a<b</span>", "a<b"},
        {"<blink>x</blink>", "<blink>x</blink>"},
        {"x</b></>", "x</b></>"},
        {"<font size='9>x", "<font size='9>x"},
        {"1 < 2 > 0 <", "1 < 2 > 0 <"},
        {"<b>open\xFF", "open\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(toUtf8(read(c.html).characters()), c.shown) << c.html;
}

TEST(Html, CondensesWhiteSpaceAcrossTags) {
    // The space at the start goes, the white space before and inside the b tag becomes one space,
    // the tab becomes a space, and the space after the line break goes.
    EXPECT_EQ(read(" a \n <b> b</b>\t<br> c", nullptr, true).characters(), U"a b \nc");
}

TEST(Html, NestsLooksAndClosesWhatWasLeftOpenInside) {
    // Closing the font also ends the i left open inside it, so d, at index 3, has the standard
    // look again.
    const RichText text = read("a<font color='#ff00' size='20'>b<i>c</font>d");
    EXPECT_EQ(text.attributesAt(1).color, 0x00FF00u);
    EXPECT_EQ(text.attributesAt(2).size, 20);
    EXPECT_EQ(text.attributesAt(2).italic, true);
    EXPECT_EQ(text.attributesAt(3), TextAttributes::standard());
}

TEST(Html, TakesClassesAndLinkStylesFromTheSheet) {
    const auto sheet = make<CssSheet>();
    // A colour is read as a plain hexadecimal number, so #fff gives 0x000FFF and not white. The
    // empty fontFamily leaves the font as it was.
    sheet->setStyle(".Chord_up", {{"color", "#fff"}, {"fontSize", 40}, {"textAlign", "center"}, {"fontFamily", {}}});
    sheet->setStyle("a:link", {{"textDecoration", "underline"}});

    const RichText text =
        read("<span class='Chord_up'>A<a href='u'>m</a></span><span class='No'>7</span>", sheet.get());
    TextAttributes expected = TextAttributes::standard();
    // The 7 at index 2 has a class that the sheet lacks. It is compared first, because expected
    // then grows step by step: the class for A, and the link on top of it for m.
    EXPECT_EQ(text.attributesAt(2), expected);
    expected.apply({.size = 40, .color = 0x000FFF, .align = TextAlign::Center});
    EXPECT_EQ(text.attributesAt(0), expected);
    expected.apply({.underline = true, .url = "u"});
    EXPECT_EQ(text.attributesAt(1), expected);
}

}  // namespace
}  // namespace tw
