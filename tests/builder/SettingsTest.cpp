/*
 * Checks two ways of configuring an object from XML. The Applier tests run XMLPropertiesProcessor
 * on a Gadget, once or repeatedly, to show the order of assignments and calls and what is
 * remembered between runs on the same element. The Defaults test loads a configuration by class
 * and reads typed settings from it.
 */
#include "Gadget.h"
#include "builder/ControlsConfigurator.h"
#include "builder/XMLPropertiesProcessor.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

using Applier = GadgetTest;
using Defaults = GadgetTest;

TEST_F(Applier, AssignsThenCallsAndSkipsUnknownNames) {
    const Xml element = parseXml(R"(<data minScale="1" count="1" any="TRUE">
        <note a="false"><b>{name}</b></note><note/><count>2</count></data>)");
    gadget->setName("g");
    XMLPropertiesProcessor::process(element, *gadget, false);
    // The setter ran once, although count is given twice: the element's 2 takes the place of the
    // attribute's 1, and is assigned before either call is made. The unknown minScale is passed
    // over.
    EXPECT_EQ(gadget->calls, "count(false g)(- -)");
    EXPECT_EQ(gadget->count, 2);
    EXPECT_EQ(gadget->any, Value("TRUE"));
}

TEST_F(Applier, FailsOnABadReferenceBeforeAssigning) {
    EXPECT_EQ(
        errorOf([&] { XMLPropertiesProcessor::process(parseXml("<data count='1' x='{any.x}'/>"), *gadget, true); }),
        "Can not access property x of object null");
    // The count stands before the bad reference in the element, so a count of 0 shows that
    // references are resolved before the first assignment.
    EXPECT_EQ(gadget->count, 0);
}

TEST_F(Applier, CachesPerTargetAndKeepsNothingAlive) {
    const Xml element = parseXml("<data count='{x}'><note a='{}' b='{note}'/></data>");
    const auto other = make<Gadget>();
    gadget->setX(1);
    other->setX(2);
    XMLPropertiesProcessor::process(element, *gadget, true);
    gadget->setX(3);
    XMLPropertiesProcessor::process(element, *other, true);
    XMLPropertiesProcessor::process(element, *gadget, true);
    // The gadget's x was 3 by the second run, but the value 1 found in the first is applied again.
    // The run on the other target between them neither used nor replaced it.
    EXPECT_EQ(gadget->count, 1);
    EXPECT_EQ(other->count, 2);

    const Weak<Gadget> watched = std::exchange(gadget, nullptr);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Applier, KeepsApplyingWhatItFoundTheFirstTime) {
    const auto first = make<Gadget>();
    // Applies the element twice, the second time when its references lead nowhere.
    const auto applyTwice = [&](const char* text) {
        const Xml element = parseXml(text);
        gadget->any = Value(first);
        XMLPropertiesProcessor::process(element, *gadget, true);
        gadget->any = Value();
        // Clearing the count directly means that the 5 checked below can come only from the second
        // run.
        gadget->count = 0;
        EXPECT_NO_THROW(XMLPropertiesProcessor::process(element, *gadget, true)) << text;
        EXPECT_EQ(gadget->count, 5) << text;
    };

    applyTwice("<data count='5' items='{any.items}'/>");
    EXPECT_EQ(gadget->items, first->items);

    applyTwice("<data count='5' items='{any.note}'/>");
    (*gadget->items.function())({"a", "b"});
    EXPECT_EQ(first->calls, "(a b)");
}

TEST_F(Applier, HoldsWhatItFoundWithoutKeepingItAlive) {
    auto child = make<Gadget>();
    gadget->items = Value::newList({Value(child), "text"});
    const Xml element = parseXml("<data><note a='{items}' b='{items.0.note}'/></data>");
    XMLPropertiesProcessor::process(element, *gadget, true);
    gadget->items = Value::newList();
    const Weak<Gadget> watched = std::exchange(child, nullptr);
    EXPECT_TRUE(watched.expired());

    gadget->calls.clear();
    XMLPropertiesProcessor::process(element, *gadget, true);
    // What the first run found is held weakly. The dead child leaves an empty place before the
    // comma in the list, and its method arrives as null.
    EXPECT_EQ(gadget->calls, "(,text null)");
}

TEST_F(Defaults, ComeFromTheExactClassWithInstanceOverrides) {
    const ControlsConfigurator early(*gadget);
    ControlsConfigurator::initialize(parseXml(R"(<uiControlsConfig>
        <control class="test.things::Gadget" step="0x10" snap="True" skin="">
            <thumbSize width="24.9"/><sound>click</sound><special step="2"/>
        </control></uiControlsConfig>)"));
    const ControlsConfigurator settings(*gadget);

    EXPECT_EQ(settings.getNumber("step"), 16);
    EXPECT_FALSE(settings.getBoolean("snap", true));
    EXPECT_EQ(settings.getString("skin", "plain"), "plain");
    EXPECT_EQ(settings.getString("sound"), "click");
    EXPECT_EQ(settings.getSize("thumbSize").value().width, 24);
    EXPECT_FALSE(settings.getSize("trackSize"));
    EXPECT_EQ(ControlsConfigurator(*gadget, "special").getNumber("step"), 2);
    // This one was made before the configuration was loaded and still sees none of it, so it
    // answers with the fallback.
    EXPECT_EQ(early.getNumber("step", -1), -1);

    struct Derived : Gadget {};
    EXPECT_FALSE(ControlsConfigurator::isConfigContains(*make<Derived>()));
}

}  // namespace
}  // namespace tw
