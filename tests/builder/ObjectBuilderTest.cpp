/*
 * Runs XML scripts against a Gadget and checks the objects, values and errors that come out. The
 * fixture first gives the builder an alias and some modules; then run builds a whole script on the
 * gadget, while evaluate passes one reference through the gadget's any member and takes the result
 * back. The last test joins the builder to the layout: a script makes named children and a layout
 * tree places them by those names.
 */
#include "Gadget.h"
#include "builder/ObjectBuilder.h"
#include "runtime/xml/Xml.h"
#include "treelayout/XMLTreeLayout.h"

namespace tw {
namespace {

using testing::HasSubstr;

class Scripts : public GadgetTest {
protected:
    Scripts() {
        // The alias lets scripts write Gadget for the registered name. The template can be used as
        // a tag of its own, with its id becoming the new child's name, and loop includes itself,
        // so building it can end only in an error.
        ObjectBuilder::init(parseXmlFragment("<class alias='Gadget' name='test.things::Gadget'/>"),
                            parseXmlFragment(R"xml(
            <child><set new="Gadget"><note><set var="module"/></note></set></child>
            <named template="true"><set new="Gadget"><name var="String(xdata.@id)"/></set></named>
            <loop><include>loop</include></loop>)xml"));
    }

    void run(const std::string& content) { ObjectBuilder::build(gadget, parseXml("<script>" + content + "</script>")); }

    Value evaluate(const std::string& expression) {
        const Xml script = parseXml("<script><any/></script>");
        script->element("any")->setAttribute("var", expression);
        ObjectBuilder::build(gadget, script);
        // Taking the value out leaves any null for the next call, and keeps the gadget from
        // holding a reference to itself after "this" is evaluated.
        return std::exchange(gadget->any, {});
    }

    Ref<Gadget> child(int index) { return as<Gadget>(gadget->getChildAt(index)); }
};

TEST_F(Scripts, BuildConfigureAndAttachInDocumentOrder) {
    // The set element attaches its object while the get element only makes one, so there is one
    // child. Count is assigned before note is called, and note reads the parent's count while
    // building, which gives "count(true 0)". The items attribute does not replace the list that
    // the items element fills. The gadget's own count is 0 already, so its setter is not called.
    run(R"(<set new="Gadget" name="first" count="0x10" visible="false" items="ignored">
             <constructor><set new="int">7.9</set></constructor>
             <items><set>text</set><set>untrue</set><get>unseen</get></items>
             <note a="true"><set var="parent.count"/></note>
           </set>
           <get new="Gadget"/>
           <count>0</count>
           <any><a/><b/></any>)");
    ASSERT_EQ(gadget->numChildren(), 1);
    EXPECT_EQ(child(0)->name(), "first");
    EXPECT_EQ(child(0)->count, 16);
    EXPECT_FALSE(child(0)->visible());
    EXPECT_EQ(child(0)->any, Value(7));
    EXPECT_EQ(*child(0)->items.list(), (Values{"text", false}));
    EXPECT_EQ(child(0)->calls, "count(true 0)");
    EXPECT_EQ(gadget->calls, "") << "a value that is there already is not assigned";
    EXPECT_EQ(gadget->any.toString(), "<a/>\n<b/>");
}

TEST_F(Scripts, IncludeModulesAndCallTemplates) {
    run("<named id='one'/><named id='two'/><include>child</include>");
    ASSERT_EQ(gadget->numChildren(), 3);
    EXPECT_EQ(child(1)->name(), "two");
    // The included module fills only the first argument of note; the dash is the default from the
    // Gadget's description.
    EXPECT_EQ(child(2)->calls, "([object Gadget] -)");
}

TEST_F(Scripts, EvaluateReferences) {
    const std::pair<const char*, Value> cases[] = {
        {"this", gadget},
        {"xroot ", gadget},
        {"this[0], ignored", gadget},
        {"builder.context", gadget},
        {"null", {}},
        {"Gadget.LIMIT", 6},
        {"test.things.Gadget.LIMIT", 6},
        {"int('3.9')", 3},
        {"resolve ('this.count')", 0},
        {"this.note(0x1F)", 31},
        {"this.note( -2.5 , )", -2.5},
        {"this.note(,1)", {}},
        {"this.note(false)", false},
        {R"(this.note('it\'s'))", R"(it\'s)"},
        {R"(this.note("a,b"))", "a,b"},
        {"this.note(Gadget(this), 1).count", 0},
    };
    // Some results are easy to break. Text after a comma outside a call is dropped. An empty
    // argument, as in note(,1), arrives as null and not as the default dash. A backslash keeps a
    // quote from ending the string, yet stays in the text itself.
    for (const auto& [expression, value] : cases) EXPECT_EQ(evaluate(expression), value) << expression;
}

TEST_F(Scripts, BadReferencesSayWhatIsWrong) {
    std::string endless;
    // Ten thousand unclosed calls must end in an error about depth, before the nesting can use up
    // the stack.
    for (int i = 0; i < 10'000; ++i) endless += "int(";
    const std::pair<std::string, const char*> cases[] = {
        {" ", "Reference error: empty path"},
        {"parent", "Refence error: null context at parent"},
        {"xdata[-1]", "Refence error: null context at xdata[-1]"},
        {"this[4294967296]", "Refence error: null context at this[4294967296]"},
        {"thistle", "Reference error: no handler was found for path tle in context of [object Gadget]"},
        {"null.x", "Reference error: no class or function reference was found by name \".x\""},
        {"this.", "Reference error: property name expected at "},
        {"this.colour", "Reference error: no property \"colour\" of object [object Gadget]"},
        {"this.note('a", "Reference error: single quote expected at a"},
        {"this.note(1 2)", "Reference error: ')' or ',' expected at 2)"},
        {"Gadget(1)", "Reference error: can not apply method: Can not convert 1 to Gadget"},
        {endless, "Reference error: expressions are nested too deeply"},
    };
    // The texts are compared whole, so their spelling is part of the check. The index 4294967296
    // is 2 to the power 32, which cut to 32 bits would turn into 0, and this[0] is a valid
    // reference.
    for (const auto& c : cases) EXPECT_EQ(errorOf([&] { evaluate(c.first); }), c.second);
}

TEST_F(Scripts, BadScriptsFailAndLeaveTheBuilderUsable) {
    const std::pair<const char*, const char*> cases[] = {
        {"<set new='Gadget' colour='red'/>", "No handler exists in context of [object Gadget] for node:\ncolour=red"},
        {"<set new='Widget'/>", "Incorrect class name Widget"},
        {"<set var='null'/>", "Can not add display child null"},
        {"<set var='this'/>", "Can not add display child [object Gadget]"},
        {"<set new='Gadget'><constructor a='' b='' c='' d='' e='' f=''/></set>",
         "To large count of constructor arguments. Class [class Gadget], node\n"},
        {"<note>text</note>", "is no argument"},
        {"<include>absent</include>", "No module with id: absent"},
        {"<include>loop</include>", "nested too deeply"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(errorOf([&] { run(c.first); }), HasSubstr(c.second));
        // A failed build must not leave its context behind. At the root of a new script there is
        // no parent, so this reference has to fail in the same way after each case.
        EXPECT_THAT(errorOf([&] { evaluate("parent"); }), HasSubstr("null context")) << "after " << c.first;
    }
    EXPECT_EQ(errorOf([&] { ObjectBuilder::build(gadget, nullptr); }), "Root module does not exist");
}

TEST_F(Scripts, BuildAScreenThatALayoutPlacesAtAnySize) {
    // The children get the indexes 0 to 3 in this order, and the layout finds them by the names
    // that their ids gave them.
    run("<named id='back'/><named id='title'/><named id='label'/><named id='tone'/>");
    XMLTreeLayout::initialize({parseXml(R"(<layout><layout id="Gadget" width="{window}" height="{window}" align="a">
        <layout align="a" target="{back}"/>
        <layout align="a" type="h">
            <layout percentWidth="1"/>
            <layout align="v" percentWidth="32" type="v">
                <layout align="h" percentHeight="2"/>
                <layout align="a" box="s" width="100" height="25" target="{title}"/>
                <layout align="h" percentHeight="85"/>
            </layout>
            <layout percentWidth="1"/>
            <layout align="a"/>
        </layout>
        <layout align="a" type="h">
            <layout percentWidth="5"/>
            <layout align="t" percentHeight="83" percentWidth="30" type="v">
                <layout align="h" percentHeight="16"/>
                <layout align="h" percentHeight="20" type="v">
                    <layout align="a" target="{label}"/>
                    <layout percentWidth="70" percentHeight="70" target="{tone}"/>
                </layout>
                <layout align="a"/>
            </layout>
            <layout align="a"/>
        </layout>
    </layout></layout>)")});
    const auto placeOf = [&](int index) {
        const auto part = child(index);
        return std::vector<double>{part->x(), part->y(), 1.0 * part->size.first, 1.0 * part->size.second};
    };
    using Place = std::vector<double>;

    const auto tree = XMLTreeLayout::createByContext(*gadget);
    tree->build();
    EXPECT_EQ(placeOf(0), (Place{0, 0, 800, 600}));
    // 256 wide gives 64 high; of the 14 that this leaves of its 78, the two spacers take 13 between them.
    EXPECT_EQ(placeOf(1), (Place{8, 19, 256, 64}));
    // The block is 30% of 800, or 240 wide, and the part 70% of that, or 168. Centred after the
    // spacer of 40, it starts at 40 + (240 - 168) / 2 = 76.
    EXPECT_EQ(placeOf(3), (Place{76, 110, 168, 70}));

    tree->inscribe(1280, 720);
    EXPECT_EQ(placeOf(0), (Place{0, 0, 1280, 720}));
    // Here the height is the limit: the spacers leave 13% of 720, about 94, and the box of 100 by
    // 25 is four times as wide as high, so 376. At 800 by 600 the width was the limit.
    EXPECT_EQ(placeOf(1), (Place{30, 14, 376, 94}));
    EXPECT_EQ(placeOf(3), (Place{122, 132, 268, 83}));
}

}  // namespace
}  // namespace tw
