/*
 * Reads documents and key-value texts from embedded classes or plain strings, and checks how
 * escapes, line joins, duplicates and merges turn out.
 */
#include "runtime/object/EmbeddedFiles.h"
#include "services/xml/Properties.h"
#include "services/xml/XMLEmbed.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using EmbeddedTextTest = ProgramTest;

TEST_F(EmbeddedTextTest, AnEmbeddedDocumentIsUnescapedAndParsedAnew) {
    const ClassRef type = defineBinaryAsset("p::Doc", Bytes(R"(<a>1\n2\t3\\n4\=5</a>)"));
    // Escapes are undone in one pass from the left, so the doubled backslash yields a backslash
    // and its n stays a letter.
    EXPECT_EQ(XMLEmbed(type).toXML()->text(), "1\n2\t3\\n4=5");
    EXPECT_NE(XMLEmbed(type).toXML(), XMLEmbed(type).toXML());
    // Parsing already happens in the constructor, so a damaged document fails there.
    EXPECT_THROW(XMLEmbed(defineBinaryAsset("p::Broken", Bytes("<a>"))), XmlError);
}

TEST_F(EmbeddedTextTest, AClassWithoutBytesGivesItsStaticData) {
    const auto factory = [](const Values&) { return make<Object>(); };
    EXPECT_EQ(XMLEmbed(Class::define("p::Doc", nullptr, factory, {{"data", parseXml("<a/>")}})).toString(), "<a/>");
}

TEST_F(EmbeddedTextTest, PropertiesKeepValuesAsWrittenAndSkipOtherLines) {
    // A backslash at the line's end joins the next line that isn't blank, without its indentation,
    // so long is 12. Spaces around a value are kept, and the later x wins.
    const std::string text = "# note=1\n a.b-c : v#1 \r\nlong=1\\\n\n   2\nbad key=1\nplain\nx=old\nx=\\n\\\\n\\=";
    EXPECT_EQ(Properties(defineBinaryAsset("p::Text", Bytes(text))).data(),
              (Properties::Entries{{"a.b-c", " v#1 "}, {"long", "12"}, {"x", "\n\\n="}}));
    EXPECT_EQ(Properties(text, false).getProperty("x"), R"(\n\\n\=)");
    EXPECT_EQ(Properties(text).getProperty("plain"), std::nullopt);
}

TEST_F(EmbeddedTextTest, MergingFillsOnlyAbsentKeysUnlessToldToOverwrite) {
    // An empty value still counts as present, so the first merge leaves it alone.
    Properties properties("a=");
    properties.merge(Properties("a=1\nb=2"));
    EXPECT_EQ(properties.toPropertiesString(), "a=\nb=2\n");
    properties.merge(Properties("a=1"), true);
    EXPECT_EQ(properties.toPropertiesString(), "a=1\nb=2\n");
}

}  // namespace
}  // namespace tw
