/*
 * Drives a TWComponentContainer through layout, resize events, stage changes, teardown and the
 * handling of named children. The fixture registers the component classes, makes an empty panel
 * and switches Resolution on for the stage; tests then add named panels inside it. Screen changes
 * go through resizeScreen, which also moves the clock on so that the resize_stop notice has
 * arrived when a test looks.
 */
#include "components/ComponentClasses.h"
#include "components/core/TWComponentContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/xml/Xml.h"
#include "services/resolution/Resolution.h"
#include "support/ProgramTest.h"
#include "treelayout/XMLTreeLayout.h"

namespace tw {
namespace {

class Panel : public TWComponentContainer {
public:
    int resizeStops = 0;

protected:
    // Adds one for a resize_stop and nothing for other resolution events.
    void eventListenerResolution(Event& event) override { resizeStops += event.type() == "resize_stop"; }
};

class Components : public ProgramTest {
protected:
    Components() : ProgramTest(registerComponentClasses) {
        Resolution::init(stage());
        Resolution::instance(stage())->setEnabled(true);
        Resolution::instance(stage())->setConstrain(false);
    }

    Ref<Panel> add(const std::string& name) {
        auto child = make<Panel>();
        child->setName(name);
        panel->addChild(child);
        return child;
    }

    // Child 0 is the rearmost, so the string reads from back to front.
    std::string stacking() {
        std::string names;
        for (const auto& child : panel->children()) names += child->name();
        return names;
    }

    void resizeScreen(int width, int height) {
        host.screen().resize(width, height);
        host.advanceTime(1000);
    }

    Ref<Panel> panel = make<Panel>();
};

TEST_F(Components, FitTheirLayoutThenAnnounceEachRealChangeOfSize) {
    XMLTreeLayout::initialize({parseXml("<layout><layout id='Panel' align='a'><layout align='a' padding='5' "
                                        "target='{elements.a}'/></layout></layout>")});
    const auto inner = add("a");
    panel->initialize();
    std::vector<double> seen;
    panel->addEventListener(TWEvent::RESIZE, Listener([&](Event&) { seen.push_back(inner->width()); }));

    // The size is cut to 100, and padding of 5 on both sides leaves 90. Repeating the width
    // announces nothing; 60 leaves 50. The listener reads the inner width, so layout must come
    // before the event.
    panel->setSize(100.9, 50);
    panel->setWidth(100.9);
    panel->setWidth(60);
    EXPECT_THAT(seen, testing::ElementsAre(90, 50));

    inner->initialize();
    EXPECT_TRUE(inner->initialized()) << "a layout that can not be built is no error";
}

TEST_F(Components, EnableNodesByScaleAndTakeTheirData) {
    XMLTreeLayout::initialize({parseXml(R"(<layout><layout id="Panel" align="a">
        <layout enabler="{}" target="{a}" width="10"><data minScale="0.5" maxScale="1.5" name="small"/></layout>
        <layout enabler="{}" target="{a}" width="20"><data minScale="1.5" name="large"/></layout>
    </layout></layout>)")});
    const auto inner = add("a");
    panel->initialize();
    EXPECT_EQ(panel->name(), "small");
    EXPECT_EQ(inner->width(), 10);

    stage().addChild(panel);
    resizeScreen(1200, 900);
    panel->draw();
    EXPECT_EQ(panel->name(), "large");
    EXPECT_EQ(inner->width(), 20);
}

TEST_F(Components, FollowTheResolutionOnlyWhileOnTheStageAndAlive) {
    const auto inner = add("a");
    // The weak reference leaves the panel as sole owner, so any listener still holding the child
    // would show as not expired.
    const Weak<Panel> dropped = add("b");
    stage().addChild(panel);
    stage().removeChild(panel);
    resizeScreen(900, 500);
    stage().addChild(panel);
    resizeScreen(1000, 600);
    EXPECT_EQ(inner->resizeStops, 1);

    panel->removeChild(dropped.lock());
    EXPECT_TRUE(dropped.expired());
    panel->destructor();
    // A second teardown must be harmless.
    panel->destructor();
    resizeScreen(1100, 700);
    EXPECT_EQ(panel->resizeStops, 1);
    EXPECT_EQ(inner->resizeStops, 1);
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_TRUE(panel->elements().empty());
}

TEST_F(Components, AContainerKeepsOneChildOfEachName) {
    add("a");
    const auto old = add("b");
    const auto c = add("c");
    const auto fresh = add("b");
    panel->addChild(fresh);
    // A newcomer takes over the place of its namesake, and adding it again does not move it.
    EXPECT_EQ(stacking(), "abc");
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(panel->elements().at("b"), fresh);

    // The index gives way to the place of the namesake: old replaces fresh in the middle, and
    // moving c back turns abc into cab.
    panel->addChildAt(old, 0);
    panel->moveChildToBack(c);
    EXPECT_EQ(stacking(), "cab");

    panel->removeChildAt(2);
    EXPECT_EQ(panel->getElementByName("b"), nullptr);
    // Lookup by name also descends into children of children.
    c->addChild(fresh);
    EXPECT_EQ(panel->getElementByName("b"), fresh);
}

}  // namespace
}  // namespace tw
