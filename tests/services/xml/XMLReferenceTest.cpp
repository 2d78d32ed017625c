/*
 * Expands references inside XML documents and checks the URI rules they rest on. A reference names
 * an embedded class by URI and a node by fragment; what it selects may be changed by instructions
 * before it takes the reference's place. The fixture registers small documents, one of which
 * itself refers to another, so nested expansion is covered as well.
 */
#include "runtime/object/ClassRegistry.h"
#include "runtime/object/EmbeddedFiles.h"
#include "services/resources/AbstractResourceManager.h"
#include "services/resources/ClassLibrary.h"
#include "services/xml/URIResource.h"
#include "services/xml/XMLReference.h"
#include "support/ProgramTest.h"
#include "xml/Notation.h"

namespace tw {
namespace {

class XMLReferenceTest : public ProgramTest {
protected:
    XMLReferenceTest() {
        defineBinaryAsset("p.q::Holder_list", Bytes("<list><i/><i id='2'/><j/></list>"));
        // Its base and the relative list#j resolve to the document above, so reading this one
        // needs a second lookup.
        defineBinaryAsset("p.q::Holder_outer", Bytes("<o refbase='embed://p.q/Holder'><r refid='list#j'/></o>"));
        defineBinaryAsset("a_b__name", Bytes("<file/>"));
    }

    // The wrapping d gives several nodes a common root, in which fragments without an address are
    // looked up. The markup is compared before and after, because expansion must work on a copy
    // and leave the given document alone.
    static std::string expand(std::string_view content) {
        const Xml document = parseXml("<d>" + std::string(content) + "</d>");
        const std::string before = document->markup();
        const Xml expanded = XMLReference(std::nullopt, document).toXML();
        EXPECT_EQ(document->markup(), before);
        return flatMarkup(expanded->children());
    }
};

TEST_F(XMLReferenceTest, AReferenceIsReplacedInPlaceByWhatItSelects) {
    // The reference's own attributes, such as x, don't pass to the result. Path segments behind
    // the document's name are ignored, an empty fragment selects the root, and a selection without
    // nodes removes the reference. In the fourth case #s leads to another reference, which is
    // followed in turn, so b appears twice more.
    const std::pair<const char*, const char*> cases[] = {
        {"<a/><r refid='embed://p.q/Holder/list#*' x='1'/><z/>", "<a/><i/><i id='2'/><j/><z/>"},
        {"<r refid='file://a.b/name/more#'/>", "<file/>"},
        {"<r refid='#none'/>", ""},
        {"<a><b/></a><r refid='#s'/><s refid='#a/b'/>", "<a><b/></a><b/><b/>"},
        {"<a refbase='embed://p.q'><r refbase='/Holder' refid='list#j'/></a>", "<a><j/></a>"},
        {"<r refid='embed://p.q/Holder/outer#*'/>", "<j/>"},
    };
    for (const auto& [content, expanded] : cases) EXPECT_EQ(expand(content), expanded) << content;
    EXPECT_EQ(XMLReference("embed://p.q/Holder/list#i").toXMLList().size(), 2U);
}

TEST_F(XMLReferenceTest, InstructionsChangeTheSelectionInTheirOrder) {
    // The selection starts as i, i with id 2, and j. Removing i with id 2 also takes the i that
    // has no id, while removing a plain i leaves the one with an id. Replacing puts the new node
    // at the end. Modifying adds a node that isn't there yet, and a later entry or instruction
    // then changes that node, so only one k remains. Unknown instructions are skipped.
    const std::pair<std::string, const char*> cases[] = {
        {"<append><k/></append><other><x/></other>", "<i/><i id='2'/><j/><k/>"},
        {"<remove><i id='2'/></remove>", "<j/>"},
        {"<remove><i/></remove>", "<i id='2'/><j/>"},
        {"<replace><i x='1'/></replace>", "<i id='2'/><j/><i x='1'/>"},
        {"<modify><i x='1'/><i id='2'><c/></i></modify>", "<i x='1'/><i id='2' x='1'><c/></i><j/>"},
        {"<modify><k/><k x='1'/></modify>", "<i/><i id='2'/><j/><k x='1'/>"},
        {"<append><k/></append><modify><k x='1'/></modify>", "<i/><i id='2'/><j/><k x='1'/>"},
    };
    for (const auto& [instructions, expanded] : cases) {
        const std::string reference = "<r refid='embed://p.q/Holder/list#*'>" + instructions + "</r>";
        EXPECT_EQ(expand(reference), expanded) << instructions;

        // Here the reference is the document's root instead of a child, and the result must be the
        // same, again without a change to the source.
        const Xml source = parseXml(reference);
        EXPECT_EQ(flatMarkup(XMLReference(std::nullopt, source).toXMLList()), expanded) << instructions;
        EXPECT_EQ(flatMarkup({source}), reference);
    }
}

TEST_F(XMLReferenceTest, ADocumentThatAClassHoldsAsATreeIsReadButNeverChanged) {
    const Xml tree = parseXml("<list><i id='1'>one</i></list>");
    const auto nothing = [](const Values&) { return Value(); };
    classRegistry().add(Class::define("p.q::Holder_tree", nullptr, nothing, {{"data", tree}}));

    EXPECT_EQ(expand("<r refid='embed://p.q/Holder/tree#*'><modify><i id='1' x='2'><c/></i></modify></r>"),
              "<i id='1' x='2'>one<c/></i>");
    // The class hands out the same tree each time, so a change made in place would spoil later
    // reads.
    EXPECT_EQ(flatMarkup({tree}), "<list><i id='1'>one</i></list>");
}

TEST_F(XMLReferenceTest, AReferenceThatCanNotBeFollowedIsNamed) {
    struct Manager : AbstractResourceManager {
        Value getAdditionClasses() const override { return Value::newList(); }
    };
    const auto manager = make<Manager>();
    manager->loadResources();
    ClassLibrary::setResources(manager);

    // The empty fragment selects the root, which contains the reference itself, so expansion would
    // go on for ever. A depth limit ends it, and the message lists the chain of references
    // followed, with null for the outermost one.
    EXPECT_EQ(errorOf([] { expand("<r refid='#'/>"); }),
              "XML reference stack overflow occurred: null,#,#,#,#,#,#,#,#,#,#,#,#,#,#,#,#");
    EXPECT_EQ(errorOf([] { expand("<r refid='http://host/a#b'/>"); }), "Unsupported uri http://host/a");
    EXPECT_EQ(errorOf([] { expand("<r refid='embed://p.q/Holder/gone#*'/>"); }),
              "No xml document found by reference 'embed://p.q/Holder/gone#*'");
    // Without a document around it, a bare fragment has nothing to be looked up in.
    EXPECT_EQ(errorOf([] { XMLReference("#a"); }), "No xml document found by reference '#a'");
}

TEST(URI, SplitsIntoComponentsAndPrintsThem) {
    const URI uri("embed://p.q/a:b?x?y#f#g");
    // Only the first question mark and the first hash separate components. Later ones belong to
    // the query and the fragment, and a colon in the path stays there.
    EXPECT_EQ((std::vector{uri.scheme(), uri.authority(), uri.path(), uri.query(), uri.fragment()}),
              (std::vector<std::string>{"embed", "p.q", "/a:b", "x?y", "f#g"}));
    // Empty components are dropped when printing, and the slashes are written whenever there is a
    // scheme.
    EXPECT_EQ(URI("a:b?#").toString(), "a://b");
    EXPECT_EQ(URI("//host/a").toString(), "host/a");
    // A scheme alone doesn't make an address absolute, as the authority is empty here.
    EXPECT_TRUE(URI("file:///a").relative());
}

TEST(URI, MergesByAPlainJoin) {
    // The .. segment is kept as written. A leading slash replaces the base's path, and a full
    // address replaces the base altogether. The base's own query and fragment are lost even when
    // nothing is added.
    const std::array<const char*, 3> cases[] = {
        {"embed://p.q/Holder", "../doc", "embed://p.q/Holder/../doc"},
        {"embed://p.q/Holder/", "doc?x", "embed://p.q/Holder/doc?x"},
        {"embed://p.q", "doc", "embed://p.q/doc"},
        {"embed://p.q/Holder", "/Other/doc", "embed://p.q/Other/doc"},
        {"embed://p.q/Holder?x#y", "", "embed://p.q/Holder"},
        {"embed://p.q/Holder", "file://r.s/t", "file://r.s/t"},
    };
    for (const auto& [base, relative, merged] : cases) EXPECT_EQ(URI::merge(base, relative).toString(), merged);
}

TEST(URI, NamesAnEmbeddedClass) {
    // For embed, the first path segment follows the package and the second is joined with an
    // underscore, so a trailing slash leaves a bare underscore at the end. Deeper segments, query
    // and fragment are ignored. For file, the dots become underscores and two more lead to the
    // name. Other schemes come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"embed://p.q/Holder", "p.q::Holder"},
        {"embed://p.q/Holder/", "p.q::Holder_"},
        {"embed://p.q/Holder/doc/more?x#y", "p.q::Holder_doc"},
        {"file://a.b.c/name/more", "a_b_c__name"},
        {"other:a", "other:a"},
    };
    for (const auto& [source, name] : cases) EXPECT_EQ(URIResource::mapSource(source), Value(name));
}

}  // namespace
}  // namespace tw
