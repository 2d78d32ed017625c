/*
 * Builds layout trees from markup and checks the rectangles that they write into their targets. A
 * panel serves as the context in which names such as a and {} are looked up, and its two tiles
 * receive the results. Most tests go through the fixture's build, which creates a tree and lays it
 * out once; a test then changes a target, a size or a node and lays it out again. The last two use
 * the document registered with XMLTreeLayout, which has to be initialized before a lookup by id.
 */
#include "runtime/display/Container.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/xml/Xml.h"
#include "support/ProgramTest.h"
#include "treelayout/XMLTreeLayout.h"

namespace tw {

// Stands outside the unnamed namespace so that googletest finds it by argument-dependent lookup
// and prints rectangles readably.
void PrintTo(const TreeLayoutRect& rect, std::ostream* out) {
    *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

namespace {

using testing::HasSubstr;

class Tile : public Object, public IDestructor, public TreeLayoutRect {
public:
    static void describe(ClassBuilder<Tile>& type) {
        type.field("x", &Tile::x);
        type.field("y", &Tile::y);
        type.field("width", &Tile::width);
        type.field("height", &Tile::height);
    }
    // Counts explicit teardowns by a layout, not the end of the C++ object.
    void destructor() override { ++teardowns; }

    int teardowns = 0;
};

class Panel : public Object, public ITreeLayoutEnabler {
public:
    static void describe(ClassBuilder<Panel>& type) {
        type.field("name", &Panel::name);
        type.field("a", &Panel::a);
        type.field("b", &Panel::b);
    }
    // The answer depends on the data of the layout that asks, so one panel can enable some nodes
    // and refuse others.
    bool isLayoutEnabled(const TreeLayout& layout) override { return layout.data().toString() == "on"; }

    std::string name = "side";
    Ref<Tile> a = make<Tile>();
    Ref<Tile> b = make<Tile>();
};

class Layouts : public ProgramTest {
protected:
    Layouts()
        : ProgramTest([](ClassRegistry& classes) {
              registerClass<Tile>(classes, "Tile");
              registerClass<Panel>(classes, "test::Panel");
          }) {}

    Ref<TreeLayout> build(const std::string& attributes, const std::string& children) {
        auto tree =
            TreeLayoutXMLFactory::create(parseXml("<layout " + attributes + ">" + children + "</layout>"), panel);
        tree->build();
        return tree;
    }

    Ref<Panel> panel = make<Panel>();
};

TEST_F(Layouts, PlaceTheirTargets) {
    const struct {
        const char* why;
        const char* type;
        const char* children;
        TreeLayoutRect a;
    } cases[] = {
        {"a share is centred", "", "<layout target='{a}' percentWidth='70' percentHeight='50'/>", {45, 25, 210, 50}},
        {"halves truncate toward zero", "", "<layout target='a' width='307' height='93'/>", {-3, 3, 307, 93}},
        {"codes ignore case", "", "<layout target='a' align='BOTTOM|Left' width='9' height='9'/>", {0, 91, 9, 9}},
        {"a side's padding wins", "", "<layout target='a' align='a' padding='4' left='-4'/>", {-4, 4, 300, 92}},
        {"ignored properties stay", "", "<layout target='a' align='a' padding='4' ignore='x|h'/>", {0, 4, 292, 0}},
        {"a limit holds the far edge",
         "",
         "<layout target='a' align='r|t' width='50' maxRight='200'/>",
         {150, 0, 50, 0}},
        {"a fill takes the rest of a row",
         "h|v",
         "<layout width='40'/><layout target='a' align='a'/><layout percentWidth='20'/>",
         {40, 0, 200, 100}},
        {"the first child aligns a column",
         "v",
         "<layout align='b' height='10'/><layout target='a' align='t|h' height='30'/>",
         {0, 70, 300, 30}},
        {"disabled children take no room",
         "h",
         "<layout align='a' enabled='false'/><layout align='a' enabler='{}' data='off'/>"
         "<layout target='a' align='a' enabled='false' enabler='{}' data='on'/>",
         {0, 0, 300, 100}},
        {"offsets add up to a relative node",
         "",
         "<layout align='a' left='100' relative='true'><layout align='a' left='5'>"
         "<layout target='a' align='a' left='7'/></layout></layout>",
         {12, 0, 188, 100}},
        {"extreme numbers wrap",
         "h",
         "<layout target='a' align='t|l' width='4294967306' height='1e999' left='2147483647'/>",
         {2147483647, 0, 10, 0}},
    };
    for (const auto& c : cases) {
        // A new panel for each case, so that a property which a layout ignores shows its initial
        // value and not that of the case before.
        panel = make<Panel>();
        build(std::string("width='300' height='100' type='") + c.type + "'", c.children);
        EXPECT_EQ(panel->a->copy(), c.a) << c.why;
    }
}

TEST_F(Layouts, AScalingNodeScalesInitialRectangles) {
    const auto tree = build("align='a' width='100' height='50' type='s'",
                            "<layout target='a' align='a' x='10' y='5' width='20' height='10'/>"
                            "<layout target='b' x='10' y='5' width='20' height='10'/>");
    // Twice the initial size scales by 2. Tile a fills its scaled rectangle. Tile b has no
    // alignment and keeps its 20 by 10, centred in the same rectangle: the centre (40, 20) less
    // (10, 5) is (30, 15).
    tree->inscribe(200, 100);
    EXPECT_EQ(panel->a->copy(), (TreeLayoutRect{20, 10, 40, 20}));
    EXPECT_EQ(panel->b->copy(), (TreeLayoutRect{30, 15, 20, 10}));
}

TEST_F(Layouts, ATargetControlledBoxFollowsItsFirstTarget) {
    const auto tree =
        build("width='100' height='100'", "<layout box='o' align='r|b' target='a'><target>b</target></layout>");
    // Changed after the first layout, so the second one has to read the target's size again. At
    // the bottom right of 100 by 100, a tile of 30 by 10 starts at (70, 90), and b receives the
    // same rectangle.
    panel->a->width = 30;
    panel->a->height = 10;
    tree->build();
    EXPECT_EQ(panel->a->copy(), (TreeLayoutRect{70, 90, 30, 10}));
    EXPECT_EQ(panel->b->copy(), panel->a->copy());
}

TEST_F(Layouts, KeepNothingAliveAndFailOnADeadTarget) {
    const auto tree = build("", "<layout id='n' target='a' data='{}' enabler='{}' box='o'/>");
    // Moves the last strong reference into a temporary that dies with this statement. The tree
    // refers to the panel as data and enabler and to its tile as target, and none of these may
    // keep it alive.
    const Weak<Panel> watched = std::exchange(panel, nullptr);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(errorOf([&] { tree->build(); }), "A target of the layout node n is empty");
}

TEST_F(Layouts, CanBeInspectedEditedAndTornDown) {
    const auto tree =
        build("id='top' width='10' height='20'", "<layout id='n' target='a' align='t|h' percentHeight='50'/>");
    // The child's height is already worked out: 50% of 20 is 10.
    EXPECT_EQ(tree->toString(),
              "[TreeLayout top [ResizableBox {0,0,10x20} {0x0%,0x0-INFxINF} {0-0,0|0} N] [SimpleDistributor]]\n"
              "    [TreeLayout n [ResizableBox {0,0,10x10} {0x50%,0x0-INFxINF} {0-0,0|0} TLR]]\n");

    // Test mode is on before the next build, so that the container has an outline for the top and
    // one for the replacement.
    tree->setTest(true);
    tree->replaceLayoutById("n", TreeLayoutXMLFactory::create(parseXml("<layout target='b' align='a'/>"), panel));
    tree->build();
    const auto outlines = tree->testContainer();
    ASSERT_EQ(outlines->numChildren(), 2);
    EXPECT_DOUBLE_EQ(outlines->getChildAt(1)->height(), 20);

    tree->destructor();
    // A second teardown must do nothing, hence the single count for b. Tile a was the target of
    // the replaced node only, so the tree no longer reaches it.
    tree->destructor();
    EXPECT_EQ(panel->a->teardowns, 0);
    EXPECT_EQ(panel->b->teardowns, 1);
    EXPECT_EQ(outlines->numChildren(), 0);
}

TEST_F(Layouts, AreFoundInTheDocumentByPathOrContext) {
    const Xml document = parseXml(R"(<layout>
        <layout id="sidePanel" width="{window}" height="{window}"><layout id="x" target="a" align="a"/></layout>
        <layout id="twin"/><layout id="twin"/><layout id="astray" target="{a.colour}"/></layout>)");
    // Has to come before initialize, while no document is registered.
    EXPECT_THAT(errorOf([] { (void)XMLTreeLayout::create("twin"); }), HasSubstr("no tree layout document"));
    XMLTreeLayout::initialize({document});

    // No id is passed: the entry found is sidePanel, the panel's name "side" followed by its class
    // name without the namespace.
    XMLTreeLayout::createByContext(*panel)->build();
    EXPECT_EQ(panel->a->copy(), (TreeLayoutRect{0, 0, 800, 600}));
    // The window's size replaces {window} in the document itself, not in a copy.
    EXPECT_EQ(document->element("layout")->attribute("width"), "800");

    // Calls inscribe in place of build, so the given size wins over the 800 by 600 in the markup.
    XMLTreeLayout::create(std::vector<std::string>{"sidePanel"}, panel)->inscribe(5, 6);
    EXPECT_EQ(panel->a->copy(), (TreeLayoutRect{0, 0, 5, 6}));
    EXPECT_TRUE(XMLTreeLayout::hasId("sidePanel/x"));

    const auto failure = [&](const char* id) { return errorOf([&] { (void)XMLTreeLayout::create(id, panel); }); };
    // A nested layout is known by its full path, so x alone is not found although sidePanel/x
    // exists. The duplicate and the bad property are reported when their layout is created;
    // initialize accepted the document that holds them.
    EXPECT_EQ(failure("x"), "No tree layout definition exists at x");
    EXPECT_EQ(failure("twin"), "Duplicate tree layout definition at twin");
    EXPECT_EQ(failure("astray"), "Can not access property colour of object [object Tile]");
}

TEST_F(Layouts, AreMadeOneForEachSourceByAnyFactory) {
    const Xml nested = parseXml("<layout><layout target='a' width='{window}' height='{window}'/></layout>");
    // An empty document is enough here, since the sources are handed to the factory directly.
    XMLTreeLayout::initialize({});
    XMLTreeLayout document;
    ITreeLayoutFactory& factory = document;

    // Trees come back in the order of their sources. The call goes through the interface, to show
    // that callers need not know the concrete factory.
    const auto trees = factory.createLayouts({parseXml("<layout id='first'/>"), nested}, panel);
    ASSERT_EQ(trees.size(), 2U);
    EXPECT_EQ(trees.front()->id(), "first");
    EXPECT_EQ(nested->element("layout")->attribute("width"), "800") << "the window rule holds below the top";
    // A null context will do for a layout that binds nothing.
    EXPECT_EQ(factory.create(parseXml("<layout id='one'/>"), nullptr)->id(), "one");
}

}  // namespace
}  // namespace tw
