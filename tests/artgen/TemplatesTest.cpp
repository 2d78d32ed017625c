/*
 * Expands small templates and compares the joined text, or the error, with what is expected. Each
 * case goes through expand, which serves two files from memory: main.xml with the case's content
 * inside a root, and for any other path a part that prints the variables tone and type.
 */
#include <gmock/gmock.h>

#include "tools/artgen/Templates.h"

namespace tw::tools {
namespace {

/// The texts that a template's content expands to, joined.
std::string expand(const std::string& content) {
    Templates templates([&](const std::string& path) {
        return path == "main.xml" ? "<root>" + content + "</root>" : "<part>{tone}{type}</part>";
    });
    std::string texts;
    for (const Xml& node : templates.expandFile("main.xml", {{"tone", "C"}})->descendants()) {
        if (node->isText()) texts += node->text();
    }
    return texts;
}

TEST(Templates, RepeatChooseAndReuse) {
    const struct {
        const char* content;
        const char* expanded;
    } cases[] = {
        {R"(<for each="n" from="9" count="3">{n},</for>)", "9,10,11,"},
        {R"(<for each="tone" in="A B C" from="B" count="4">{tone}</for>{tone})", "BCABC"},
        {R"(<for each="n" in="1 2 12"><if value="{n}" in="12 24">{n}</if></for>)", "12"},
        {R"(<table name="t" a="{tone}"><row/><row a="x"/></table><for rows="t t">{a}</for>)", "CxCx"},
        {R"(<define macro="m">{tone}{type}</define><call macro="m" type="7"/>)", "C7"},
        {R"(<include file="part.xml" type="m"/><include file="part.xml" tone="D" type=""/>)", "CmD"},
    };
    // In the second case the loop wraps round its list, giving B C A B, and the last C shows that
    // the outer tone is back after the loop. In the table case the first row has no a of its own
    // and takes the table's.
    for (const auto& c : cases) EXPECT_EQ(expand(c.content), c.expanded) << c.content;
}

TEST(Templates, AMistakeIsNamedWithTheFilesThatLedToIt) {
    const struct {
        const char* content;
        const char* message;
    } cases[] = {
        {R"(<include file="part.xml"/>)", R"(main.xml: part.xml: No variable is named "type")"},
        {R"(<for rows="states"/>)", R"(main.xml: No table is named "states")"},
        {R"(<for each="n" in="A B" from="H" count="1"/>)", R"(starts from "H")"},
        {"{tone", "A brace is not closed"},
    };
    // The first message shows the whole chain: main.xml includes part.xml without a type, so both
    // names stand before the fault.
    for (const auto& c : cases) {
        EXPECT_THAT([&] { expand(c.content); }, testing::ThrowsMessage<Error>(testing::HasSubstr(c.message)));
    }
}

}  // namespace
}  // namespace tw::tools
