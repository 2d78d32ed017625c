/*
 * Tests the skinned combo box: how one skin name reaches the box, its list, the cells and the
 * scroll bars, and which look belongs to which state. The fixture installs skins, text formats and
 * control defaults, and only then makes the box, which a test puts on the stage itself through
 * show() or place(). From there the tests tap the box and its rows, and compare pixels, format
 * names and text colours. Each colour stands for one skin or format, so a wrong choice shows up as
 * a wrong number.
 */
#include "ControlTest.h"
#include "components/skins/TWSkins.h"
#include "components/styles/TWStyleSheet.h"
#include "controls/buttons/TWButton.h"
#include "controls/comboboxes/ListCellRenderer.h"
#include "controls/comboboxes/TWComboBox.h"
#include "controls/kit/ComponentEvent.h"
#include "controls/kit/TextInput.h"
#include "controls/scrollbars/TWScrollBar.h"
#include "controls/text/TWTextField.h"
#include "fixtures/TestLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/xml/Xml.h"

namespace tw {
namespace {

// The box covers (10, 10) to (130, 50), and its list opens right below, so y 60 falls in the first
// row.
constexpr Point BOX{60, 20};
constexpr Point FIRST_ROW{100, 60};
constexpr std::uint32_t LIST_COLOR = 0x224466;
constexpr std::uint32_t CELL_COLOR = 0xAABB00;

// Keeps the box off the stage after construction, so that a test can choose skin and format before
// the first draw. The skins, styles and defaults are registered before the box is made.
class SkinnedComboBox : public ControlTest {
protected:
    SkinnedComboBox() {
        const auto sheet = [] {
            auto pixels = make<BitmapData>(4, 16, true, 0xFFFF00FF);
            // Paints three rows of 4 pixels at y 1, 6 and 11, coloured 0x10 to 0x12. The lines
            // left over at 0, 5, 10 and 15 keep the background colour and frame the rows for
            // cutting.
            for (std::uint32_t i = 0; i < 3; ++i) pixels->fillRect({0, 1.0 + 5 * i, 4, 4}, 0xFF000010 + i);
            return make<Bitmap>(pixels);
        };
        installSkins({{"KeyList", tile(LIST_COLOR)},
                      {"KeyCells", skinOf({{"up", CELL_COLOR}, {"over", CELL_COLOR + 1}})},
                      {"KeyScrollBar", skinOf({})},
                      {"Sheet", classOfMaker(sheet, classFor<Bitmap>())}});
        styles->setConfig(parseXml(R"(<formats>
            <style id="Choice">
              <format id="up" color="1"/><format id="over" color="2"/><format id="selected" color="3"/>
              <format id="dropdown" color="4"/>
            </style>
            <style id="KeyCellsText"><format id="up"/><format id="over"/><format id="selectedUp"/></style>
            </formats>)"));
        ControlsConfigurator::initialize(
            parseXml("<controls><control class='com.tarnwick.ui.controls.comboboxes::TWComboBox' "
                     "leftPadding='3' vScrollWidth='15' hScrollHeight='14'/></controls>"));
        box = make<TWComboBox>();
        box->setItems({{"STR_YES"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}});
    }

    void show(const std::string& skin, const std::string& format = {}) {
        box->setSkins(skin, format);
        place(box, {{"selectedIndex", 1}}, {10, 10, 120, 40});
    }
    // Needs a text format that carries a colour, as the formats of the Choice style do.
    [[nodiscard]] std::uint32_t textColor() const { return *box->inputField().textField().getTextFormat()->color; }
    // Both at() and the cast to a reference throw, so a row that is not shown or a cell of another
    // class ends the test at once.
    [[nodiscard]] TWTextField& cellText(int row) const {
        return dynamic_cast<ListCellRenderer&>(*box->dropdown().cells().at(row)).labelField();
    }
    [[nodiscard]] TWScrollBar& bar() const { return dynamic_cast<TWScrollBar&>(box->dropdown().verticalScrollBar()); }

    Ref<TWComboBox> box;
};

TEST_F(SkinnedComboBox, TheBoxIsDownAndInTheSelectedFormatOnlyWhileItIsOpen) {
    // The colour numbers name the formats of the Choice style: 2 is "over" and 3 is "selected".
    // The closed box uses 2 even in its up and disabled states.
    const auto expectLook = [&](const char* state, std::uint32_t color) {
        host.settle();
        EXPECT_EQ(backgroundColor(), keyColor(state)) << state;
        EXPECT_EQ(textColor(), color) << state;
    };
    show("Key", "Choice");
    expectLook("up", 2);
    host.mouse().tap(BOX);
    expectLook("down", 3);
    host.keyboard().press(Key::ESCAPE);
    expectLook("over", 2);
    host.mouse().tap(BOX);
    // The open list holds the box down although the pointer has left. Where the pointer is matters
    // again only on closing, which now ends in "up" and not in "over" as before.
    host.mouse().move(OUTSIDE);
    expectLook("down", 3);
    host.keyboard().press(Key::ESCAPE);
    expectLook("up", 2);
    box->setEnabled(false);
    expectLook("disabled", 2);
}

TEST_F(SkinnedComboBox, OneNameSkinsTheListTheCellsAndTheBars) {
    show("Key");
    EXPECT_EQ(bar().thumb()->customSkin(), "KeyScrollBar.skinThumb");
    EXPECT_EQ(bar().width(), 15);
    EXPECT_EQ(dynamic_cast<TWScrollBar&>(box->dropdown().horizontalScrollBar()).height(), 14);

    host.mouse().tap(BOX);
    host.mouse().move(FIRST_ROW);
    EXPECT_EQ(box->dropdown().width(), 120);
    // The left padding of 3 leaves a strip of the list's own skin beside the cells, and x 11 lies
    // in it. The next two points hit cells: the first under the pointer, and the third, which is
    // neither hovered nor selected.
    EXPECT_EQ(host.screen().pixel(11, 60), LIST_COLOR);
    EXPECT_EQ(host.screen().pixel(100, 60), CELL_COLOR + 1);
    EXPECT_EQ(host.screen().pixel(100, 104), CELL_COLOR);
    EXPECT_EQ(cellText(0).shownText(), "Yes");
    EXPECT_EQ(cellText(0).format(), "KeyCellsText.over");
    EXPECT_EQ(cellText(1).format(), "KeyCellsText.selectedUp");
}

TEST_F(SkinnedComboBox, TheArrowTypeWaitsForTheSkin) {
    show("Key");
    box->setScrollBarArrowType("none");
    host.mouse().tap(BOX);
    // The up arrow still takes the top 15 pixels. The new type is applied only when a skin is set,
    // even if it is the same one, and then the track fills the whole bar.
    EXPECT_EQ(bar().track()->y(), 15);
    box->setCustomSkin("Key");
    host.settle();
    EXPECT_FALSE(bar().upArrow()->visible());
    EXPECT_EQ(bar().track()->height(), bar().height());
    EXPECT_TRUE(bar().thumb()->visible());
}

TEST_F(SkinnedComboBox, ACutSheetSkinsTheBoxAndLeavesTheRowsPlain) {
    ASSERT_EQ(TWSkins::instance().getBitmaps("Sheet").size(), 3u);
    show("Sheet", "Choice");
    EXPECT_EQ(backgroundColor(), 0x10u);
    EXPECT_EQ(box->inputField().width(), 120 - 5 - 16);
    host.mouse().tap(BOX);
    EXPECT_EQ(backgroundColor(), 0x12u);
    // The sheet holds skins for the box only. The cells still have to show translated text, in the
    // "dropdown" format with colour 4.
    EXPECT_EQ(cellText(0).shownText(), "Yes");
    EXPECT_EQ(cellText(0).getTextFormat()->color, 4u);
}

TEST_F(SkinnedComboBox, ItWorksWhenItsSkinOrItsPartsAreMissing) {
    place(box, {}, {10, 10, 120, 40});
    for (const auto* skin : {"Unknown", "Bare"}) {
        box->setCustomSkin(skin);
        box->setSelectedIndex(0);
        host.settle();
        EXPECT_EQ(box->customSkin(), skin);
        host.mouse().tap(BOX);
        // Hits the down arrow at the foot of the list's scroll bar and moves the list by one row.
        // The tap on the first row therefore chooses "B", the second item, which proves that the
        // bar works without a skin too.
        host.mouse().tap({122, 153});
        host.mouse().tap(FIRST_ROW);
        EXPECT_EQ(box->inputField().text(), "B") << skin;
    }
}

TEST_F(SkinnedComboBox, ACellNamesItsSkinAndFormatAndAnnouncesOnlyNewLabels) {
    const auto cell = placed<ListCellRenderer>({{"skinName", "MyCellsSkin"}, {"selected", true}, {"enabled", false}});
    EXPECT_EQ(cell->labelField().format(), "MyCellsSkinText.selectedDisabled");
    // A bare name is completed with "Cells", so "Row" reads back as "RowCells".
    cell->setSkinName("Row");
    EXPECT_EQ(cell->skinName(), "RowCells");

    const auto changes = count(*cell, ComponentEvent::LABEL_CHANGE);
    cell->setLabel("A");
    // The same text again must not be announced, which keeps the count at 1.
    cell->setLabel("A");
    EXPECT_EQ(*changes, 1);
}

}  // namespace
}  // namespace tw
