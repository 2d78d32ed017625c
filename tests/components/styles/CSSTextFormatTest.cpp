/*
 * Checks the conversion of a text format to a style sheet entry and back, both for the full set of
 * properties and for a chosen few.
 */
#include "components/styles/CSSTextFormat.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

class CSSTextFormatTest : public ProgramTest {};

TEST_F(CSSTextFormatTest, WritesAllThirteenPropertiesAndReadsThemBack) {
    const auto format = make<TextFormat>(TextAttributes{.size = 40, .color = 255, .bold = true, .leftMargin = -2});
    const CSSTextFormat css(format, nullptr, ".A_b");
    css.fmtToCss();

    CssStyle expected{{"color", "#ff"},        {"fontSize", 40},           {"fontWeight", "bold"},
                      {"fontStyle", "normal"}, {"textDecoration", "none"}, {"marginLeft", -2}};
    // Adds just the names missing above, since emplace keeps a key that exists; properties not set
    // on the format are expected as empty values.
    for (const auto name : CSSTextFormat::ALL) expected.emplace(name, Value());
    EXPECT_EQ(css.styleSheet()->getStyle(".A_b"), expected);

    const auto back = make<TextFormat>(TextAttributes{.font = "Dropped"});
    CSSTextFormat::cssToFormat(css.styleSheet(), ".A_b", back);
    // Unset italic and underline were written as "normal" and "none", which read back as false, so
    // the source needs the same values before the comparison.
    format->apply({.italic = false, .underline = false});
    EXPECT_EQ(static_cast<TextAttributes&>(*back), static_cast<TextAttributes&>(*format));
}

TEST_F(CSSTextFormatTest, ConvertsOnlyTheListedProperties) {
    const auto sheet = make<CssSheet>();
    sheet->setStyle("p", {{"fontSize", 9}, {"color", "#1"}});
    CSSTextFormat::formatToCss(make<TextFormat>(TextAttributes{.size = 40}), sheet, "p", {{CSSTextFormat::COLOR}});
    EXPECT_EQ(sheet->getStyle("p"), (CssStyle{{"fontSize", 9}, {"color", "#0"}}));
}

}  // namespace
}  // namespace tw
