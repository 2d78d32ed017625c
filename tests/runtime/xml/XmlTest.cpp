/*
 * Parses, changes and writes XML and compares the markup, texts or errors that result. Whole
 * documents go through parseXml and loose content through parseXmlFragment, while markup() turns a
 * node back into indented text. Nodes are shared handles: a child does not keep its parent alive,
 * and adding it elsewhere takes it away from its old parent.
 */
#include "runtime/xml/Xml.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using testing::HasSubstr;

TEST(Xml, DropsCommentsTrimsTextsAndIndents) {
    // The text of b is put together from plain text and CDATA and then trimmed as a whole, so the
    // space between x and the CDATA section stays.
    const Xml root =
        parseXml("<?xml version='1.0'?><a k='v'> <!-- c --> <?pi?><b> x <![CDATA[<y>]]> </b><c><d/></c></a>");
    EXPECT_EQ(root->markup(), "<a k=\"v\">\n  <b>x &lt;y&gt;</b>\n  <c>\n    <d/>\n  </c>\n</a>");
    EXPECT_EQ(textOf(parseXmlFragment(" a &amp; b ")), "a & b");
    EXPECT_EQ(textOf(parseXmlFragment("a<b>c</b>")), "a\n<b>c</b>");
    EXPECT_TRUE(parseXmlFragment("  ").empty());
}

TEST(Xml, AnyTextReadsBackTheSame) {
    // The same text goes through an element and an attribute. The reader trims plain text, and XML
    // parsers normalise raw line breaks, so spaces at the ends and breaks survive only if they are
    // not written as they are.
    const auto roundTrip = [](const std::string& text, const std::string& expected) {
        const Xml written = XmlNode::newElement("a", text);
        written->setAttribute("k", text);
        const Xml read = parseXml(written->markup());
        EXPECT_EQ(read->text(), expected);
        EXPECT_EQ(read->attribute("k"), expected);
    };
    for (const auto* text : {"\"'<&>]]>", "a\nb\r\n\tc", "  both ends \n", " ", "Ля♭ 和弦 🎸", "&#10;"})
        roundTrip(text, text);
    // XML 1.0 does not allow the character 1, and the byte FF is not valid UTF-8, so each is
    // replaced by U+FFFD.
    roundTrip("a\x01\xFFz", "a\uFFFD\uFFFDz");
}

TEST(Xml, BadInputFailsWithItsPlace) {
    // Nesting this deep must end in an ordinary error, not in an exhausted stack.
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += "<a>";
    const std::pair<std::string, const char*> cases[] = {
        {"<a>\n  <b></a>", "line 2, column 8: mismatched tag"},
        {"", "line 1, column 1"},
        {"<a>\xFF</a>", "column 4"},
        {"<a>&nbsp;</a>", "undefined entity"},
        {"<!DOCTYPE a [<!ENTITY x 'x'><!ENTITY y '&x;&x;'>]><a>&y;</a>", "document type"},
        {"<!DOCTYPE a SYSTEM 'file:///etc/passwd'><a/>", "document type"},
        {deep, "nested too deeply"},
    };
    for (const auto& c : cases) EXPECT_THAT(errorOf([&] { (void)parseXml(c.first); }), HasSubstr(c.second));
    // The place counts in the caller's own text: column 4 is the space right after the ampersand.
    EXPECT_THAT(errorOf([] { (void)parseXmlFragment("a & b"); }), HasSubstr("line 1, column 4"));
}

TEST(Xml, NodesAreSharedMoveAndOutliveTheirDocument) {
    Xml from = parseXml("<from><a k='1'/><b/></from>");
    const Xml to = parseXml("<to/>");
    const Xml a = from->element("a");
    const Xml b = from->element("b");
    // The copy is taken before the attribute changes, so it must keep the value 1.
    const Xml twin = a->copy();

    to->appendChild(a);
    a->attributeNode("k")->setText("2");
    EXPECT_EQ(from->children(), XmlList{b});
    EXPECT_EQ(to->element("a")->attribute("k"), "2");
    EXPECT_EQ(twin->attribute("k"), "1");

    from.reset();
    EXPECT_EQ(b->parent(), nullptr);
    // The node to is already the parent of a, so this would close a circle.
    EXPECT_THROW(a->appendChild(to), XmlError);
    EXPECT_THROW(a->setAttribute("no name", ""), XmlError);
}

TEST(Xml, AChildIsReplacedInPlaceEvenByItsOwnRelatives) {
    const Xml root = parseXml("<r><a/><b><c/></b><d/></r>");
    const Xml b = root->element("b");
    // The new children are a child of the node being replaced and a sibling that stands before it.
    // Both leave their old places, and the position must still be the one before d.
    root->replaceChild(*b, {b->element("c"), root->element("a")});
    EXPECT_EQ(markupOf(root->children()), "<c/>\n<a/>\n<d/>");
    EXPECT_EQ(b->parent(), nullptr);
}

}  // namespace
}  // namespace tw
