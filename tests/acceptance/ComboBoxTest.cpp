/*
 * Builds a combo box from a script inside a running edition, then works it with a finger and a
 * mouse. The fixture starts the edition under test, puts the box on a plain grey panel and lets
 * the host settle, so that each test begins with a closed box. One test compares texts and
 * positions, the other compares pixel colours.
 */
#include <set>

#include "EditionTest.h"
#include "builder/ObjectBuilder.h"
#include "controls/buttons/TWButton.h"
#include "controls/comboboxes/ListCellRenderer.h"
#include "controls/comboboxes/TWComboBox.h"
#include "controls/kit/TextInput.h"
#include "controls/scrollbars/TWScrollBar.h"
#include "controls/text/TWTextField.h"
#include "runtime/display/Stage.h"
#include "runtime/xml/Xml.h"

namespace tw::app {
namespace {

// Indexes count from 0, so selectedIndex 1 is Drop D. The eight entries outnumber the five rows of
// the list, which makes it scroll, and the entry with the capo is too wide for a row.
constexpr auto SCRIPT = R"(
    <script>
      <set new="TWComboBox" name="tuning" customSkin="Combo" x="20" y="20" width="180" height="28">
        <items new="Array">
          <set>Standard</set><set>Drop D</set><set>Open G</set><set>Open D</set><set>Open E</set>
          <set>DADGAD</set><set>Half a step down, with a capo on the second fret</set><set>Drop C</set>
        </items>
        <selectedIndex>1</selectedIndex>
      </set>
    </script>)";

/// A combo box that a script has built over the running program, from the shipped defaults, art, formats and layout.
class ShippedComboBox : public EditionTest, public testing::WithParamInterface<EditionId> {
protected:
    ShippedComboBox() {
        start(GetParam());
        const auto panel = make<Container>();
        panel->graphics().beginFill(0x808080);
        panel->graphics().drawRect(0, 0, 220, 180);
        ObjectBuilder::build(panel, parseXml(SCRIPT));
        stage().addChild(panel);
        host.settle();
        box = as<TWComboBox>(panel->getChildByName("tuning"));
    }

    TWScrollBar& bar() { return dynamic_cast<TWScrollBar&>(box->dropdown().verticalScrollBar()); }
    // The place counts the rows on show, not the entries, so what cell(0) says changes with
    // scrolling.
    ListCellRenderer& cell(int place) { return dynamic_cast<ListCellRenderer&>(*box->dropdown().cells().at(place)); }
    std::uint32_t colorAt(Point place) { return host.screen().pixel(toInt32(place.x), toInt32(place.y)); }

    Ref<TWComboBox> box;
};

TEST_P(ShippedComboBox, IsOpenedScrolledAndChosenFrom) {
    EXPECT_EQ(box->inputField().text(), "Drop D");
    host.finger().tap(*box);
    // This 164 is measured inside the list; with the box at x 20 it becomes the 184 of the next
    // line.
    EXPECT_EQ(bar().getBounds(box->dropdown()).x, 164);
    EXPECT_EQ(bar().track()->globalBounds(), (Rect{184, 64, 15, 78}));

    host.finger().tap(*bar().downArrow());
    EXPECT_EQ(cell(0).labelField().shownText(), "Drop D");
    // The drag ends far below the track, which scrolls to the end: cell(0) is then entry 3 of 0 to
    // 7, cell(2) is entry 5, DADGAD, and cell(3) is the long entry 6.
    host.finger().drag(bar().thumb()->globalBounds().center(), {400, 400});
    EXPECT_THAT(cell(3).labelField().shownText(), testing::EndsWith("..."));
    host.finger().tap(cell(2));
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(box->inputField().text(), "DADGAD");
}

TEST_P(ShippedComboBox, TheBoxAndItsRowsLookDifferentInEachState) {
    constexpr Point ON_BOX{150, 34};
    constexpr Point ON_ROW{150, 59};
    constexpr Point ON_CHOSEN_ROW{150, 81};
    // A set drops equal colours, so a size of 4 at the end proves that the untouched, hovered,
    // opened and disabled looks all differ.
    std::set boxLooks{colorAt(ON_BOX)};
    host.mouse().move(ON_BOX);
    boxLooks.insert(colorAt(ON_BOX));
    host.mouse().tap(ON_BOX);
    boxLooks.insert(colorAt(ON_BOX));

    std::set rowLooks{colorAt(ON_ROW), colorAt(ON_CHOSEN_ROW)};
    host.mouse().move(ON_ROW);
    rowLooks.insert(colorAt(ON_ROW));
    host.mouse().press(ON_ROW);
    rowLooks.insert(colorAt(ON_ROW));
    EXPECT_EQ(rowLooks.size(), 4U);

    box->setEnabled(false);
    host.settle();
    boxLooks.insert(colorAt(ON_BOX));
    EXPECT_EQ(boxLooks.size(), 4U);
}

INSTANTIATE_TEST_SUITE_P(Editions, ShippedComboBox, testing::Values(EditionId::Varolin, EditionId::Quintabel));

}  // namespace
}  // namespace tw::app
