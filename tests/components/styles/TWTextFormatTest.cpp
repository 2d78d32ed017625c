/*
 * Tests a single text format with its resize rules, and the rule classes on their own. A format is
 * built from an XML element; setting its scale runs its rules, which read a source property and
 * write a target on the text format, the field properties or a filter. updateTextField() then
 * carries the result to a field. Since one rule may read what another wrote, their order in the
 * element counts.
 */
#include "components/ComponentClasses.h"
#include "components/styles/PropertyChangers.h"
#include "components/styles/TWTextFieldProperties.h"
#include "components/styles/TWTextFormat.h"
#include "runtime/display/Filters.h"
#include "runtime/xml/Xml.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

class TWTextFormatTest : public ProgramTest {
protected:
    TWTextFormatTest() : ProgramTest(registerComponentClasses) {}

    static Ref<TWTextFormat> formatOf(const std::string& content) {
        return make<TWTextFormat>(".A_b", parseXml("<format id='b' size='40' bold='false'>" + content + "</format>"));
    }
};

TEST_F(TWTextFormatTest, RulesComputeTheSizeFromTheScale) {
    // By coefficient, the size is 40 * (1 + (scale - 1) * coef): with 0.5 at scale 0.5 that is 40
    // * 0.75 = 30. The maximum is applied after the minimum, so 50 and 45 give 45, and without a
    // minimum the size still stays above zero. In a line, 1.2 lies past the step ending at 1 and
    // takes 14 from the one ending at 1.5; outside the steps the original 40 returns.
    const struct {
        std::string rule;
        std::vector<std::pair<double, double>> sizeAtScale;
    } cases[] = {
        {"type='byCoef' coef='1' min='9' max='60'", {{1, 40}, {0.5, 20}, {0.2, 9}, {2, 60}, {0.75, 30}}},
        {"type='byCoef' coef='0.5'", {{0.5, 30}, {1.5, 50}}},
        {"type='byCoef'", {{0, std::numeric_limits<double>::denorm_min()}}},
        {"type='byCoef' min='50' max='45'", {{1, 45}}},
        {"type='linearScale' line='1:12|1.5:14|2:18'", {{1, 12}, {1.2, 14}, {2, 18}, {2.5, 40}, {0, 40}}},
        {"type='linearScale' line='0-2:10|1-3:20'", {{1, 10}, {1.5, 20}}},
        {"type='linearScale' line='x-2:10|-3:20|'", {{1, 20}, {4, 40}}},
        {"type='linearScale' line=''", {{1, 40}}},
        {"type='other'", {{2, 40}}},
    };
    for (const auto& c : cases) {
        const auto format = formatOf("<resize><format property='size' " + c.rule + "/></resize>");
        for (const auto& [scale, size] : c.sizeAtScale) {
            // One format goes through all scales of a case, so a rule must start from the original
            // size: 0.75 gives 30 even right after 60.
            format->setScale(scale);
            EXPECT_EQ(format->format()->size, size) << c.rule << " at " << scale;
        }
    }
}

TEST_F(TWTextFormatTest, RulesRunInOrderOnEveryKindOfTargetAndUselessOnesAreSkipped) {
    // The bold rule reads the size and therefore has to follow the size rule: 40 gives true at
    // first, and 20, which still belongs to the first step, gives false at scale 0.5. The filter
    // index counts the elements, not the filters made from them, so the glow is 2 here but 1 on
    // the field.
    const auto format = formatOf(R"(<field thickness="100"/>
        <filters><bevel/><shadow/><glow blurX="8"/></filters>
        <resize>
            <filter type="byCoef" index="2" property="blurX"/>
            <format type="byCoef" property="nothing"/>
            <format type="byCoef" property="size"/>
            <format type="linearSize" property="bold" line="20:false|100:true"/>
            <field type="byCoef" property="thickness"/>
            <filter type="byCoef" index="1" property="blurX"/>
        </resize>)");
    EXPECT_EQ(format->format()->bold, true);

    format->setScale(0.5);
    const auto field = make<TextField>();
    format->updateTextField(*field);
    EXPECT_EQ(format->format()->bold, false);
    EXPECT_EQ(field->thickness(), 50);
    ASSERT_EQ(field->filters().size(), 2u);
    EXPECT_EQ(field->filters()[1]->readMember("blurX"), Value(4));
}

TEST_F(TWTextFormatTest, GivesAFieldWhatIsSetAndTheDefaultsButLeavesTheRest) {
    const auto field = make<TextField>();
    field->setAlpha(0.5);
    field->setMultiline(true);
    field->setFilters({make<GlowFilter>()});

    // Alpha and selectable are not set here and return to their defaults, while multiline and the
    // filters stay as the field had them. An unknown attribute is ignored.
    formatOf("<field maxChars='7' autoSize='left' restrict='0-9' other='1'/>")->updateTextField(*field);
    EXPECT_EQ(field->maxChars(), 7);
    EXPECT_EQ(field->autoSize(), TextAutoSize::Left);
    EXPECT_EQ(field->restrict(), "0-9");
    EXPECT_EQ(field->alpha(), 1);
    EXPECT_FALSE(field->selectable());
    EXPECT_TRUE(field->multiline());
    EXPECT_EQ(field->filters().size(), 1u);

    // An empty filters element is not the same as none: it clears the list.
    formatOf("<filters/>")->updateTextField(*field);
    EXPECT_TRUE(field->filters().empty());
}

TEST_F(TWTextFormatTest, OnlyASeparatedFormatBecomesALinkState) {
    const Xml element = parseXml("<format/>");
    EXPECT_EQ(make<TWTextFormat>(".Links_a_hover", element, true)->id(), "a:hover");
    EXPECT_EQ(make<TWTextFormat>(".Links_hover", element, true)->id(), ".Links_hover");
    EXPECT_EQ(make<TWTextFormat>(".Links_a_hover", element)->id(), ".Links_a_hover");
}

TEST_F(TWTextFormatTest, RulesWriteAndDescribeThemselvesAndStopWhenTornDown) {
    const auto format = formatOf("");
    const ObjectProperty size{format->format(), "size"};

    // A start is left out of the markup where it is implied, as in 1-2 after a step ending at 1;
    // 3-4 keeps its start because of the gap before it.
    const PropertyChangerLinearly steps("0.2-1:10|1-2:20|3-4:30", size, {format->field(), "thickness"});
    EXPECT_EQ(steps.toXML()->markup(), R"(<field type="linearSize" property="thickness" line="1:10|2:20|3-4:30"/>)");
    EXPECT_EQ(steps.toString(), "[Linearly] from «SIZE» to «THICKNESS»");

    PropertyChangerByCoef scaling(0.5, 50, PropertyChangerByCoef::LARGEST, {format, "scale"}, size);
    EXPECT_EQ(scaling.toXML()->markup(), R"(<format type="byCoef" property="size" coef="0.5" min="50"/>)");
    EXPECT_EQ(scaling.toString(), "[ByCoef] from «SCALE» to «SIZE» (min: 50)");
    scaling.destructor();
    // A live rule with a minimum of 50 would raise the size here, so an unchanged 40 proves that
    // the update did nothing.
    scaling.update();
    EXPECT_EQ(format->format()->size, 40);
}

}  // namespace
}  // namespace tw
