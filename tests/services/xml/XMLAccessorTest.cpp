/*
 * Looks up values in one fixed document by path and checks the conversions, the fallbacks and the
 * nesting of the lists that come back. Each test states its results as plain text or in a compact
 * notation, in which an absent result shows as null and an empty list as [].
 */
#include "services/xml/XMLAccessor.h"
#include "support/ProgramTest.h"
#include "xml/Notation.h"

namespace tw {
namespace {

class XMLAccessorTest : public ProgramTest {
protected:
    const XMLAccessor xml{{parseXml(R"(<config id="top" empty="" real="-3.9" wide="4294967297" loud="TRUE">
        <table><row id="r1"><cell>1</cell><cell>2</cell></row>note<row><cell id="c">3</cell></row></table>
        <text>1;2,3;;4</text>
        <escaped>a&amp;#65; :: b</escaped>
    </config>)")}};
};

TEST_F(XMLAccessorTest, SegmentsSelectByNamePositionAndId) {
    // Positions count from 0 across all nodes selected so far, so cell/2 is the third cell of the
    // table although it is in the second row. Only the plain form counts as a position: 01 finds
    // nothing. A star also selects text, which is why note has position 1 between the rows.
    const std::pair<const char*, const char*> cases[] = {
        {"table/row/cell/2", "3"},
        {"table/row/cell/3", "absent"},
        {"table/row/cell/01", "absent"},
        {"table/*/1", "note"},
        {"#top/@real", "-3.9"},
        {"#r1/cell/1", "2"},
        {"#c", "3"},
        {"table/row/@*", "r1"},
        {"table//row", "absent"},
        {"@empty", ""},
    };
    for (const auto& [path, text] : cases) EXPECT_EQ(xml.string(path, "absent"), text) << path;
    EXPECT_EQ(xml.node(""), xml.source().front());
    EXPECT_FALSE(xml.exists("missing"));
}

TEST_F(XMLAccessorTest, OnlyAnAbsentValueTakesTheFallback) {
    EXPECT_EQ(xml.number("@missing", 7), 7);
    EXPECT_EQ(xml.number("@empty", 7), 0);
    EXPECT_EQ(xml.integer("@real"), -3);
    // The value is 2^32 + 1 and wraps to 1 in 32 bits.
    EXPECT_EQ(xml.integer("@wide"), 1);
    // Letter case matters, so TRUE doesn't count as true.
    EXPECT_FALSE(xml.boolean("@loud"));
    EXPECT_TRUE(xml.boolean("@empty", true));
}

TEST_F(XMLAccessorTest, ReadsNestedLists) {
    constexpr auto INTEGER = ValueKind::Integer;
    EXPECT_EQ(notation(xml.array("table", "row/cell", INTEGER)), "[[1 2] [3]]");
    // Each character of the last segment splits one level deeper, in the order written: first at
    // the comma, then at the semicolon. The empty piece in 3;;4 becomes 0.
    EXPECT_EQ(notation(xml.array("", "text/,;", INTEGER)), "[[[1 2] [3 0 4]]]");
    // Parentheses make a single delimiter of several characters. The text is unescaped a second
    // time, which turns the remaining &#65; into A, and the pieces are trimmed.
    EXPECT_EQ(notation(xml.array("escaped", "(::)")), "['aA' 'b']");
    EXPECT_EQ(notation(xml.array("missing")), "[]");
    EXPECT_EQ(notation(xml.arrayList("table", INTEGER, 2)), "[[1 2] [3]]");
    EXPECT_EQ(notation(xml.arrayList("#r1", ValueKind::Node, 0)), "[<cell>1</cell> <cell>2</cell>]");
    EXPECT_EQ(notation(xml.arrayList("missing", INTEGER)), "null");
    // Here the last character splits first, the reverse of the path form above, so the semicolon
    // separates the outer items.
    EXPECT_EQ(notation(xml.arrayString("text", INTEGER, ",;")), "[[1] [2 3] [0] [4]]");
    // A missing node reads as empty text, which gives one item converted to 0.
    EXPECT_EQ(notation(xml.arrayString("missing", INTEGER)), "[0]");
    EXPECT_EQ(notation(xml.arrayString("text", INTEGER, "")), "null");

    EXPECT_EQ(errorOf([&] { (void)xml.array("", "a//b"); }), "Name can not be empty");
    EXPECT_EQ(errorOf([&] { (void)xml.array("", "()"); }), "Delimiter can not be empty");
    // The text is read as markup once more, so a bare less-than sign in it is an error.
    EXPECT_THROW((void)XMLAccessor({XmlNode::newText("a<b")}).arrayString("", INTEGER), XmlError);
}

TEST_F(XMLAccessorTest, APrimitiveConvertsItsDefault) {
    EXPECT_EQ(notation(XMLPrimitive(ValueKind::Integer, "3.9").getValue({})), "3");
    EXPECT_EQ(notation(XMLPrimitive(ValueKind::Number).getValue({})), "0");
    // Any text that isn't empty converts to true, even the word false.
    EXPECT_EQ(notation(XMLPrimitive(ValueKind::Boolean, "false").getValue({})), "true");
    EXPECT_EQ(notation(XMLPrimitive(ValueKind::Text).getValue({})), "''");
    EXPECT_EQ(notation(XMLPrimitive(ValueKind::Node, 1).getValue({})), "null");
}

TEST(Path, SlicesFromEitherEnd) {
    const Path path("a/b/c");
    EXPECT_EQ(path.slice(1).toString(), "b/c");
    // Negative positions count from the end, and the end itself is left out.
    EXPECT_EQ(path.slice(-2, -1).toString(), "b");
    EXPECT_EQ(path.slice(2, 1).size(), 0);
    EXPECT_EQ(Path(path, ".").toString(), "a.b.c");
    EXPECT_EQ(Path("a.b", ".").toArray(), Path::Segments({"a", "b"}));
    EXPECT_EQ(Path(std::string("a.b"), ".").toArray(), Path::Segments({"a", "b"}));
    EXPECT_EQ(path.last(), "c");
    EXPECT_EQ(Path("").first(), std::nullopt);
}

}  // namespace
}  // namespace tw
