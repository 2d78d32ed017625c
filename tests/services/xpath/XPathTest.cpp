/*
 * Runs path expressions over small parsed documents and compares the nodes, values or error text
 * that come back with literals. The fixture turns a selection into one line of labels, so the
 * order and the repeats of its nodes count in a comparison. Later tests bound the size of a
 * selection, try the typed getters with their fallbacks, and let check write into a document along
 * a path. Where a document is shared between calls, the tests also look at its top afterwards,
 * because a selection must not leave a parent attached to it.
 */
#include <sys/resource.h>

#include <cmath>

#include "runtime/object/ClassRegistry.h"
#include "services/xpath/XPath.h"
#include "support/ProgramTest.h"
#include "xml/Notation.h"

namespace tw {
namespace {

class XPathTest : public ProgramTest {
protected:
    /// An element by its id, any other node by its text.
    static std::string select(const Xml& from, std::string_view path) {
        // Labels are joined in the order of the list, so a node that is selected twice appears
        // twice.
        std::vector<std::string> labels;
        for (const Xml& node : XPath::list(from, path)) {
            labels.push_back(node->isElement() ? node->attribute("id") : node->text());
        }
        return join(labels, " ");
    }

    const Xml top = parseXml(R"(<L id="top">
        <Tone id="g" a="1" b="2"><Name id="n1">G</Name><Type id="g0" name=""/><Type id="g1" name="x=y"/></Tone>
        <Tone id="h" a="3" b="4"><Name id="n2">G</Name><Name id="n3">H</Name><Type id="h0" empty=""/>text</Tone>
    </L>)");
};

// Indexes count from zero over the whole selection, not per parent: Tone/Type gives g0, g1, h0, so
// [2] is h0. Alternatives run one after the other: @a|@b gives both a values, 1 3, before both b
// values, 2 4. Repeats stay, as in "g g h". A double slash before a name or an attribute also
// looks at the starting node, but //.. takes the parents of the descendants alone: n1 gives g, its
// text gives n1, g0 and g1 give g each.
TEST_F(XPathTest, SelectsInTheOrderOfItsSteps) {
    const std::pair<const char*, const char*> cases[] = {
        {"Tone", "g h"},
        {"tone", ""},
        {"Tone[1]/*", "n2 n3 h0 text"},
        {"Tone/@a|@b", "1 3 2 4"},
        {"Tone[0]/@*", "g 1 2"},
        {".", "top"},
        {"..", ""},
        {"Tone/Type/..", "g g h"},
        {"Tone//Tone|Type", "g h g0 g1 h0"},
        {"Tone[0]//@id", "g n1 g0 g1"},
        {"Tone[0]//..", "g n1 g g"},
        {"Tone/Type[2]", "h0"},
        {"Tone/Type[3]", ""},
        {"Tone[99999999999999999999]", ""},
        {"Tone/Type[@name='']", "g0"},
        {"Tone/Type[@name=\"x=y\"]", "g1"},
        {"Tone/Type[@empty]", "h0"},
        {"Tone[Name='G']", "g"},
        {"Tone[Name][1]/@a", "3"},
    };
    for (const auto& [path, selected] : cases) EXPECT_EQ(select(top, path), selected) << path;
}

TEST_F(XPathTest, AnAbsolutePathStartsAboveTheTopAndLeavesTheTreeAsItWas) {
    // Starting from a nested Type shows that a leading slash climbs to the top first. The top is
    // itself matched by the first step, so /L finds it and /Tone finds nothing.
    const Xml deep = XPath::xml(top, "Tone/Type");
    EXPECT_EQ(select(deep, "/L"), "top");
    EXPECT_EQ(select(deep, "/Tone"), "");
    EXPECT_EQ(select(deep, "//Type"), "g0 g1 h0");
    EXPECT_THROW(select(deep, "//."), Error);
    // This comes after a path that threw, so the tree must be restored on the failing way out too.
    // The selection below then shows that the tree still works.
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_EQ(select(deep, "/L/Tone"), "g h");
}

TEST_F(XPathTest, APathWhoseStepsMultiplyTheSelectionFailsBeforeMemoryDoes) {
    std::string path = ".";
    for (int i = 0; i < 40; ++i) path += "/*/..";
    EXPECT_THAT(errorOf([&] { select(top, path); }), testing::HasSubstr("too many nodes"));
    EXPECT_THAT(errorOf([&] { XPath::check(top, path); }), testing::HasSubstr("too many nodes"));
    EXPECT_EQ(select(top, "Tone"), "g h");
}

/// The most memory that the process has held so far, in KiB.
long peakKiB() {
    // The figure is a high-water mark and never falls, so the difference of two readings shows
    // only growth beyond the earlier peak.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(XPathTest, AStepOverAWideElementFailsBeforeItHoldsTheSquareOfTheWidth) {
    std::string wide = "<w>";
    for (int i = 0; i < 3000; ++i) wide += "<e a=''/>";
    const Xml document = parseXml(wide + "</w>");

    // The first two steps give 3000 copies of w, one for each child; a third step over 3000
    // children would make 9 million entries. At eight bytes each they would take 72 MB, more than
    // twice the 32 MiB allowed here.
    for (const char* path : {"*/../*", "*/../e", "*/..//*", "*/..//..", "*/..//@a", "*/..//e|f"}) {
        const long before = peakKiB();
        EXPECT_THAT(errorOf([&] { select(document, path); }), testing::HasSubstr("too many nodes")) << path;
        EXPECT_THAT(errorOf([&] { XPath::check(document, path); }), testing::HasSubstr("too many nodes")) << path;
        EXPECT_LT(peakKiB() - before, 32 * 1024) << path << " would hold 9 million nodes";
    }
    // The limit must not refuse the harmless first half of those paths, whose 3000 repeats are a
    // valid result.
    EXPECT_EQ(XPath::list(document, "*/..").size(), 3000);
}

TEST_F(XPathTest, AMalformedPathSaysWhatIsWrongAndWhere) {
    // Positions count characters from zero, not bytes: the last é of a[b='é']/é is at 9, although
    // the é before it takes two bytes in UTF-8. An index equal to the length, as in "a/", means
    // that the path ended too early.
    const std::pair<const char*, const char*> cases[] = {
        {"", "XPath error: zero length name at index 0 of path "},
        {"a/", "XPath error: zero length name at index 2 of path a/"},
        {"a b", "XPath error: incorrect character 32 at index 1 of path a b"},
        {"...", "XPath error: incorrect character 46 at index 2 of path ..."},
        {"a///b", "XPath error: incorrect character 47 at index 3 of path a///b"},
        {"a[b='é']/é", "XPath error: incorrect character 233 at index 9 of path a[b='é']/é"},
        {"//.", "XPath error: incorrect axis at index 3 of path //."},
        {"a[1b]", "Digit expected at 3"},
        {"a[]", "Incorrect predicate"},
        {"a[@]", "Incorrect predicate"},
        {"a[@x=1]", "Incorrect predicate"},
        {"a[@x='1]", "Incorrect predicate"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf([&] { select(top, c.first); }), c.second);
}

TEST_F(XPathTest, AnyShortPathSelectsOrFailsWithAnErrorOfItsOwn) {
    const std::string alphabet = "a0/[]@.|='*";
    std::vector<std::string> paths{""};
    // The list serves as its own queue, shortest paths first, so the loop ends at the first path
    // of four characters. Eleven characters give 1 + 11 + 121 + 1331 + 14641 = 16105 paths. Access
    // is by index because push_back may move the elements.
    for (std::size_t i = 0; paths[i].size() < 4; ++i) {
        for (const char c : alphabet) paths.push_back(paths[i] + c);
    }
    for (const auto& path : paths) {
        // Parsed anew for each path, since check may change the document.
        const Xml document = parseXml("<a a='0'><a>0</a></a>");
        // Only Error is accepted; an exception of another type escapes and fails the test.
        try {
            (void)XPath::list(document, path);
            XPath::check(document, path, "v", true);
        } catch (const Error&) {
        }
        ASSERT_EQ(document->parent(), nullptr) << path;
    }
}

TEST_F(XPathTest, GettersFallBackWhenTheTextIsEmpty) {
    const Xml element = parseXml("<a empty='' hex=' 0x10 ' no='no' off='false' on='true'><b>1,2|3,4</b></a>");
    EXPECT_EQ(XPath::string(top, "Tone/@a"), "13");
    EXPECT_EQ(XPath::string(element, "@empty", "fallback"), "fallback");
    EXPECT_EQ(XPath::string(nullptr, "@a", std::nullopt), std::nullopt);
    EXPECT_EQ(XPath::number(element, "@hex"), 16);
    EXPECT_EQ(XPath::number(element, "@empty", -1), -1);
    // Text that is present but not a number gives NaN; the fallback is for empty text.
    EXPECT_TRUE(std::isnan(XPath::number(element, "@no", -1)));
    EXPECT_TRUE(XPath::boolean(element, "@on"));
    EXPECT_FALSE(XPath::boolean(element, "@no"));
    // Text that is neither on nor off, such as "no", takes the fallback, whereas "off" stays false
    // against a fallback of true.
    EXPECT_TRUE(XPath::boolean(element, "@no", true));
    EXPECT_FALSE(XPath::boolean(element, "@off", true));

    const ClassRef integer = classRegistry().getClass("int");
    // The bar separates the rows and the comma the entries of a row. A missing element still gives
    // one row with a single zero.
    EXPECT_EQ(notation(XPath::array(element, "b", {2, 1}, integer)), "[[1 2] [3 4]]");
    EXPECT_EQ(notation(XPath::array(element, "c", {2, 1}, integer)), "[[0]]");
}

TEST_F(XPathTest, FindsAChildByAnAttribute) {
    EXPECT_EQ(XPath::node(top, "Tone", "id", "g1"), XPath::xml(top, "Tone/Type[1]"));
    // Only the children of the first Tone are searched; h0 belongs to the second.
    EXPECT_EQ(XPath::node(top, "Tone", "id", "h0"), nullptr);
    EXPECT_EQ(XPath::listFromList(top->children(), "id", "h0"), XPath::xml(top, "Tone/Type[2]"));
    // Here a missing attribute equals an empty one, so the Name, which has none, comes before g0.
    // The predicate [@name=''] above skips such elements.
    EXPECT_EQ(XPath::node(top, "Tone", "name", ""), XPath::xml(top, "Tone/Name"));
}

TEST_F(XPathTest, CheckCreatesWhatIsMissingAndNeverRemovesSiblings) {
    const struct {
        const char* before;
        const char* path;
        Value value;
        bool overwrite;
        const char* after;
    } cases[] = {
        {"<a/>", "b/@c", 1, false, "<a><b c='1'/></a>"},
        {"<a/>", "b/c", {}, false, "<a><b><c/></b></a>"},
        {"<a><b c='2'/></a>", "b/@c", 1, false, "<a><b c='2'/></a>"},
        {"<a><b c='2'/></a>", "b/@c", 1, true, "<a><b c='1'/></a>"},
        {"<a><b>old</b><b/></a>", "b", "new", false, "<a><b>old</b><b>new</b></a>"},
        {"<a><b/><b/></a>", "b[1]", parseXml("<x/>"), false, "<a><b/><x/></a>"},
        {"<a/>", "*/c", 1, false, "<a/>"},
    };
    for (const auto& c : cases) {
        const Xml document = parseXml(c.before);
        XPath::check(document, c.path, c.value, c.overwrite);
        EXPECT_EQ(flatMarkup({document}), c.after) << c.path;
    }
}

}  // namespace
}  // namespace tw
