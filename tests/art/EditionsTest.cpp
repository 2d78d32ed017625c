/*
 * Checks the shipped configuration, layout and art of both editions against each other. Names are
 * collected from the expanded XML documents and looked up in the edition's package, where skins
 * are drawn into bitmaps and compared as encoded pictures. This finds a skin that is named but
 * draws nothing, button states that look alike, and buttons without a place in the layout. The
 * fixture is created anew for each test, with the edition's name as its parameter.
 */
#include <set>

#include "ShippedPackage.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/object/EmbeddedFiles.h"
#include "runtime/object/Texts.h"
#include "services/ServiceClasses.h"
#include "services/xml/XMLReference.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using Names = std::set<std::string>;

/// The values of an attribute anywhere below an element.
Names valuesOf(const Xml& root, const char* attribute) {
    Names values;
    for (const Xml& node : root->descendants()) {
        if (node->hasAttribute(attribute)) values.insert(node->attribute(attribute));
    }
    return values;
}

/// A skin at its natural size; a skin that draws nothing gives the same picture as any other such.
std::string pictureOf(const DisplayObject& skin) {
    // The bitmap starts out transparent and holds 100 by 100 pixels; what a skin draws beyond that
    // does not take part in a comparison.
    BitmapData picture(100, 100, true, 0);
    picture.draw(skin);
    return picture.encodePng();
}

class Edition : public ProgramTest, public testing::WithParamInterface<std::string> {
protected:
    // The Quintabel files are registered as embedded assets for either parameter, while document()
    // reads the XML of the edition under test from its own folder.
    Edition() : ProgramTest(registerServiceClasses) {
        for (const std::string name : {"config", "treelayout", "ui_formats"}) {
            defineBinaryAsset("dunmarl.quintabel.cfg::MainConfig_" + name, source("quintabel", name));
        }
    }

    static Bytes source(const std::string& edition, const std::string& name) {
        return fileBytes(EDITIONS_FOLDER "/" + edition + "/" + name + ".xml");
    }
    static Xml document(const std::string& name) {
        return XMLReference(std::nullopt, parseXml(source(GetParam(), name).view())).toXML();
    }

    // Throws when the skin has no child for the state, so a missing state is reported by name and
    // is not mistaken for a blank picture.
    std::string stateOf(const std::string& skin, const std::string& state) const {
        const auto child = game.create<Clip>(skin)->getChildByName(state);
        if (!child) throw Error(skin + " lacks " + state);
        return pictureOf(*child);
    }

    const ShippedPackage game{GetParam() + "_game"};
};

INSTANTIATE_TEST_SUITE_P(, Edition, testing::Values("varolin", "quintabel"),
                         [](const auto& test) { return test.param; });

TEST_P(Edition, HasEverySkinThatItsConfigurationNames) {
    const Xml config = document("config");
    Names skins = valuesOf(config, "customSkin");
    skins.merge(valuesOf(config, "customInputSkin"));
    for (const std::string& reference : valuesOf(config, "var")) {
        // The skin's name stands between single quotes, so the second piece is taken:
        // getSkin('Background') gives Background.
        if (contains(reference, "getSkin")) skins.insert(split(reference, "'").at(1));
    }
    // Requires a few known skins first, since the loop below would pass on an empty set.
    ASSERT_THAT(skins, testing::IsSupersetOf({"Background", "ButtonChord", "DialogInput"}));
    const std::string nothing = pictureOf(*make<Clip>());
    for (const std::string& skin : skins) EXPECT_TRUE(pictureOf(*game.create<Clip>(skin)) != nothing) << skin;
}

TEST_P(Edition, ButtonsLookDifferentInEachState) {
    for (const std::string& skin : valuesOf(document("config"), "customSkin")) {
        if (!contains(skin, "Button")) continue;
        Names looks;
        for (const char* state : {"up", "over", "down", "disabled", "selectedUp", "selectedOver", "selectedDown"}) {
            // Inserting fails when an earlier state of the same skin gave the same picture, so
            // this compares each state with all those before it.
            EXPECT_TRUE(looks.insert(stateOf(skin, state)).second) << skin << "." << state;
        }
    }
    for (const char* spelling : {"ButtonMajor", "ButtonBemol"}) {
        // These two have an eighth state, which must look the same as selectedUp.
        EXPECT_TRUE(stateOf(spelling, "selectedDisabled") == stateOf(spelling, "selectedUp")) << spelling;
    }
}

TEST_P(Edition, HasAFormatInTheEmbeddedFontForEachStateOfTheDialogsKeys) {
    const Xml style = document("config")->element("uiTextFormats")->element("style");
    ASSERT_EQ(style->attribute("id"), "ButtonChordText");
    EXPECT_EQ(valuesOf(style, "id").size(), 8U);
    for (const Xml& format : style->elements()) {
        EXPECT_EQ(format->attribute("font"), "Tempus Sans ITC");
        // The colours are decimal: 13421772 is 0xCCCCCC, a light grey for the selected states, and
        // 0 is black.
        EXPECT_EQ(format->attribute("color"), format->attribute("id").starts_with("selected") ? "13421772" : "0");
        // Equality with a set of one value asks for at least one max below the format, and for no
        // other value than 60.
        EXPECT_EQ(valuesOf(format, "max"), Names{"60"});
    }
}

TEST_P(Edition, BuildsAKeyForEachChordTypeAndLaysOutEveryButton) {
    Names buttons;
    for (const Xml& node : document("config")->descendants()) {
        if (node->attribute("new") == "ActionButton") buttons.insert(node->attribute("name"));
    }
    for (int key = 0; key < 40; ++key) EXPECT_TRUE(buttons.contains("chord" + std::to_string(key))) << key;
    EXPECT_EQ(buttons.contains("varolinButton"), GetParam() == "quintabel");

    Names placed;
    for (const std::string& target : valuesOf(document("treelayout"), "target")) {
        // Reduces a layout target to the bare name of its control: {elements.chord7} loses its
        // closing brace, and the last piece after a point is chord7.
        const std::string name = split(replaceAll(target, "}", ""), ".").back();
        if (name.ends_with("Button") || (name.starts_with("chord") && isDigit(name.back()))) placed.insert(name);
    }
    // Equality works both ways: it fails for a button that has no place and for a place whose
    // button is not built.
    EXPECT_EQ(placed, buttons);
}

}  // namespace
}  // namespace tw
