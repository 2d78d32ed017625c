/*
 * Checks how the settings of texts are read from XML, where groups and entries are found by paths
 * with slashes. An entry gives a config with plain attributes, one format and a list of filters. A
 * path that finds nothing inside a document gives defaults, while a missing document or an unfit
 * filter class is an error. The last test compares three ways of copying attributes onto an
 * existing object.
 */
#include <cmath>

#include "runtime/display/Filters.h"
#include "runtime/text/TextFormat.h"
#include "services/configs/XMLTextConfig.h"
#include "services/resources/AbstractResourceManager.h"
#include "services/resources/ClassLibrary.h"
#include "services/resources/ResourceHolder.h"
#include "services/xml/XMLUtils.h"
#include "support/ProgramTest.h"
#include "xml/Notation.h"

namespace tw {
namespace {

class TextConfigTest : public ProgramTest {
protected:
    // The entry up mixes usable values with ones that must fall back: y is not a number, None and
    // TRUE are in the wrong case, and the format has an attribute that nobody knows.
    const XMLTextConfigTree tree{parseXml(R"(<texts><group name="buttons">
        <text name="up" x="4" y="abc" autoSize="right" gridFitType="None" multiline="TRUE" wordWrap="true" text="Hi">
            <format size="10" bold="true" unknown="1"/>
            <format size="12" color="0xFF8000"/>
            <filter class="runtime.display::GlowFilter" blurX="9" inner="true"/>
            <filter class="runtime.display::ColorMatrixFilter" matrix="0.5|2"/>
            <filter class="runtime.display::ColorMatrixFilter"/>
        </text>
        <text name="down"><filter class="Object"/></text>
    </group></texts>)")};
};

TEST_F(TextConfigTest, AConfigurationReadsItsAttributesFormatAndFilters) {
    const auto config = tree.getTextConfigTree("buttons")->getTextConfig("up");
    EXPECT_EQ(config->x(), 4);
    EXPECT_TRUE(std::isnan(config->y()));
    EXPECT_EQ(config->autoSize(), "right");
    EXPECT_EQ(config->gridFitType(), "pixel");
    EXPECT_FALSE(config->multiline());
    EXPECT_TRUE(config->wordWrap());
    EXPECT_EQ(config->text(), "Hi");
    // The two format elements are merged in order: the size of the second wins over 10, and bold
    // stays from the first.
    EXPECT_EQ(config->format()->size, 12);
    EXPECT_EQ(config->format()->color, 0xFF8000U);
    EXPECT_EQ(config->format()->bold, true);

    ASSERT_EQ(config->filters().size(), 3U);
    EXPECT_EQ(as<GlowFilter>(config->filters()[0])->blurX, 9);
    EXPECT_TRUE(as<GlowFilter>(config->filters()[0])->inner);
    // The matrix is a list split at the bars, so its second number is 2. A filter without the
    // attribute keeps the default matrix.
    EXPECT_EQ(as<ColorMatrixFilter>(config->filters()[1])->matrix()[1], 2);
    EXPECT_EQ(as<ColorMatrixFilter>(config->filters()[2])->matrix(), ColorMatrixFilter().matrix());

    // The bad filter does no harm while the tree is built. The error comes only when its entry is
    // asked for.
    EXPECT_EQ(errorOf([&] { (void)tree.getTextConfig("buttons/down"); }), "Incorrect filter class Object");
}

TEST_F(TextConfigTest, APathThatFindsNothingGivesDefaults) {
    EXPECT_TRUE(tree.hasTextConfig("buttons/up"));
    EXPECT_FALSE(tree.hasTextConfig("up"));
    EXPECT_FALSE(tree.hasTextConfig(""));
    // A missing group still gives a tree, one in which nothing is found, so callers can go on
    // without a check.
    EXPECT_FALSE(tree.getTextConfigTree("missing")->hasTextConfig("buttons"));

    const auto config = tree.getTextConfig("missing/up");
    EXPECT_EQ(config->autoSize(), "none");
    EXPECT_EQ(config->antiAliasType(), "normal");
    EXPECT_EQ(config->format()->size, std::nullopt);
    EXPECT_TRUE(config->filters().empty());
}

TEST_F(TextConfigTest, TheClassLibraryTakesTheFirstSegmentForADocument) {
    struct Texts : ResourceHolder {
        Texts() : ResourceHolder("p::Texts") {
            // Groups and entries are told by their name attributes and nesting, so the elements
            // can be called g and c here.
            embedFile("texts", Bytes("<t><g name='a'><c name='b' x='3'/></g></t>"));
        }
    };
    struct Manager : AbstractResourceManager {
        Value resources() const override { return Value::newList({make<Texts>()}); }
    };
    const auto manager = make<Manager>();
    manager->loadResources();
    // The holder's resources are loaded before the library gets the manager. In texts/a/b, the
    // first segment then picks the embedded document, and a/b is looked up inside it.
    ClassLibrary::setResources(manager);

    EXPECT_EQ(ClassLibrary::getTextConfig("texts/a/b")->x(), 3);
    EXPECT_TRUE(ClassLibrary::getTextConfigTree("texts/a")->hasTextConfig("b"));
    EXPECT_EQ(errorOf([] { (void)ClassLibrary::getTextConfig("gone/a"); }), "Resource gone does not exist");
}

TEST_F(TextConfigTest, AttributesAreAppliedAsTextsAsFlagsOrLikeTheCurrentValue) {
    const Xml element = parseXml("<a flag='true' loud='TRUE' count='3' extra='1'/>");
    // Each way of copying starts from a fresh map with two flags and a number, so the results can
    // be compared.
    const auto applied = [](const std::function<void(const Value&)>& apply) {
        const Value target = Value::newMap({{"flag", false}, {"loud", true}, {"count", 0}});
        apply(target);
        return notation(target);
    };
    // Only names that the target already has are taken, so extra is left out, and the values stay
    // texts.
    EXPECT_EQ(applied([&](const Value& map) { XMLUtils::applyAttributesToPropertiesObject(element, map); }),
              "{count:'3' flag:'true' loud:'TRUE'}");
    // The same choice of names, but the exact text true becomes a flag, while TRUE and 3 stay
    // texts.
    EXPECT_EQ(applied([&](const Value& map) { XMLUtils::applyAttributesToPropertiesObjectSmart(element, map); }),
              "{count:'3' flag:true loud:'TRUE'}");
    // Each value takes the type of the one it replaces: 3 becomes a number, and TRUE becomes
    // false, since only true in lower case counts. A name that is new to the target is added as
    // text.
    EXPECT_EQ(applied([&](const Value& map) { XMLUtils::applyPropertiesToObject(element->attributes(), map); }),
              "{count:3 extra:'1' flag:true loud:false}");
}

}  // namespace
}  // namespace tw
