/*
 * Tests the plain combo box with a real list behind it: opening, choosing, closing, scrolling and
 * placing. The fixture fills one box and counts its change events from the start, and the tests
 * then reach the rows by screen position. While the list is open it has a selection of its own,
 * which becomes the box's choice only when a row is tapped or Enter is pressed. Other ways of
 * closing drop it.
 */
#include "ControlTest.h"
#include "controls/kit/CellRenderer.h"
#include "controls/kit/ComboBox.h"
#include "controls/kit/TextInput.h"

namespace tw {
namespace {

constexpr Point BOX{60, 20};

/// A box of a thousand items. Its list shows five rows, 22 high, from y 33; the bar runs down x 121.
class PlainComboBox : public ControlTest {
protected:
    PlainComboBox() {
        for (int i = 0; i < 1000; ++i) box->addItem({"Item " + std::to_string(i), i});
        host.settle();
    }

    // The middle of a row: the first starts at y 33 and is 22 high, so 33 + 11 = 44, and each
    // further row adds 22.
    static Point row(int place) { return {60, 44.0 + 22 * place}; }
    [[nodiscard]] std::string topLabel() const { return box->dropdown().cells().front()->label(); }
    [[nodiscard]] Rect listArea() const { return box->dropdown().getChildAt(0)->globalBounds(); }

    // Has to stay above the counter, which listens to this box and is initialised after it in
    // order of declaration.
    Ref<ComboBox> box = placed<ComboBox>({}, 120, 22);
    Ref<int> changes = count(*box, Event::CHANGE);
};

TEST_F(PlainComboBox, AChoiceClosesTheListAndIsAnnouncedIfItIsNew) {
    // The finger repeats the mouse's choice. The list closes again, but the item is no longer new,
    // so the count is still 1 after the second round.
    for (OffscreenPointer* pointer : std::initializer_list<OffscreenPointer*>{&host.mouse(), &host.finger()}) {
        pointer->tap(BOX);
        ASSERT_TRUE(box->isOpen());
        EXPECT_EQ(box->background().mouseState(), MouseState::Down);
        pointer->tap(row(2));
        EXPECT_FALSE(box->isOpen());
        EXPECT_EQ(box->background().mouseState(), MouseState::Up);
        EXPECT_EQ(box->inputField().text(), "Item 2");
        EXPECT_EQ(box->selectedItem()->data, Value(2));
        EXPECT_EQ(*changes, 1);
    }
}

TEST_F(PlainComboBox, EveryOtherWayOfClosingKeepsTheChoice) {
    // "leaving the stage" must be the last entry, because nothing puts the box back. Disabling may
    // come earlier, since each round starts by enabling the box again.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Escape", [&] { host.keyboard().press(Key::ESCAPE); }},
        {"Tab", [&] { host.keyboard().press(Key::TAB); }},
        {"a press outside", [&] { host.mouse().tap(OUTSIDE); }},
        {"a press on the box", [&] { host.mouse().tap(BOX); }},
        {"a new screen size", [&] { host.screen().resize(900, 600); }},
        {"disabling", [&] { box->setEnabled(false); }},
        {"leaving the stage", [&] { stage().removeChild(box); }},
    };
    box->setSelectedIndex(1);
    for (const auto& [why, way] : ways) {
        box->setEnabled(true);
        host.settle();
        host.mouse().tap(BOX);
        // Moves the selection inside the list to 2 while the box keeps 1. Without this step, a
        // closing that wrongly took over the list's selection would go unnoticed.
        host.keyboard().press(Key::DOWN);
        ASSERT_EQ(box->dropdown().selectedIndex(), 2) << why;
        way();
        EXPECT_FALSE(box->isOpen() || box->dropdown().stage()) << why;
        EXPECT_EQ(box->selectedIndex(), 1) << why;
    }
    EXPECT_EQ(*changes, 0);
    EXPECT_EQ(stage().focus(), nullptr);
}

TEST_F(PlainComboBox, ADisabledOrEmptyBoxStaysClosed) {
    box->setEnabled(false);
    host.mouse().tap(BOX);
    EXPECT_FALSE(box->isOpen());
    box->setEnabled(true);
    box->setItems({});
    host.settle();
    host.mouse().tap(BOX);
    host.keyboard().press(Key::DOWN);
    EXPECT_FALSE(box->isOpen() || box->selectedItem());
}

TEST_F(PlainComboBox, TheKeysAloneCanChoose) {
    // Tab gives the box the focus, and the two presses of Down choose items 0 and 1 while the list
    // stays closed.
    for (const int key : {Key::TAB, Key::DOWN, Key::DOWN}) host.keyboard().press(key);
    EXPECT_EQ(box->selectedIndex(), 1);
    // Space opens the list, End goes to 999, Down has nowhere further to go, and Page Up goes back
    // five rows to 994. Only Enter makes that the choice, the third change after the two made with
    // the list closed.
    for (const int key : {Key::SPACE, Key::END, Key::DOWN, Key::PAGE_UP}) host.keyboard().press(key);
    EXPECT_EQ(topLabel(), "Item 994");
    host.keyboard().press(Key::ENTER);
    EXPECT_EQ(box->selectedIndex(), 994);
    EXPECT_EQ(*changes, 3);
    EXPECT_TRUE(box->hasFocus() && !box->isOpen());
    EXPECT_EQ(box->background().mouseState(), MouseState::Up);
}

TEST_F(PlainComboBox, TheWheelAndTheBarScrollAFewCellsOverAllTheRows) {
    const auto scrolls = count(box->dropdown(), ScrollEvent::SCROLL);
    host.mouse().tap(BOX);
    host.mouse().wheel(row(0), -3);
    EXPECT_EQ(topLabel(), "Item 3");
    host.mouse().tap({121, 136});
    EXPECT_EQ(topLabel(), "Item 4");
    EXPECT_EQ(*scrolls, 2);

    // Pulls the thumb down to the end and lets go over a row, which must not choose it. The list
    // still has just five cells, now showing the last items, so the fifth row is number 999.
    host.mouse().drag({121, 54}, {60, 130});
    ASSERT_TRUE(box->isOpen()) << "a drag that ends on a row is no choice";
    EXPECT_EQ(box->dropdown().cells().size(), 5u);
    host.mouse().tap(row(4));
    EXPECT_EQ(box->selectedIndex(), 999);

    box->setSelectedIndex(500);
    host.mouse().tap(BOX);
    EXPECT_EQ(topLabel(), "Item 500");
}

TEST_F(PlainComboBox, TheListOpensOnTopAndStaysOnTheStage) {
    const struct {
        const char* why;
        Point place;
        int rows;
        // Five rows of 22 and a border of 2 make 112. At y 570 the list goes above, 570 - 112 =
        // 458, and is moved left to 600 to fit a stage 800 wide. From y 222 there are 378 pixels
        // left of 600, enough for 17 rows: 17 * 22 + 2 = 376.
        Rect list;
    } cases[] = {{"below", {10, 10}, 5, {10, 32, 200, 112}},
                 {"above, and moved in", {670, 570}, 5, {600, 458, 200, 112}},
                 {"fewer rows, on the roomier side", {10, 200}, 100, {10, 222, 200, 376}}};
    box->setDropdownWidth(200);
    // A later sibling that would cover the list unless opening puts the list last among the
    // children.
    stage().addChild(make<Container>());
    for (const auto& c : cases) {
        box->move(c.place.x, c.place.y);
        box->setRowCount(c.rows);
        host.mouse().tap(c.place + Point{5, 5});
        EXPECT_EQ(listArea(), c.list) << c.why;
        EXPECT_EQ(stage().children().back().get(), &box->dropdown());
        host.keyboard().press(Key::ESCAPE);
    }
}

TEST_F(PlainComboBox, ThePoliciesDecideWhichBarsShow) {
    List& list = box->dropdown();
    box->setItems({{"One"}, {"Two"}});
    host.mouse().tap(BOX);
    EXPECT_FALSE(list.verticalScrollBar().visible() || list.horizontalScrollBar().visible());
    EXPECT_EQ(listArea().height, 46);
    box->close();

    // A bar that is forced on has to show even with nothing to scroll, but disabled.
    list.setVerticalScrollPolicy(ScrollPolicy::On);
    list.setMaxHorizontalScrollPosition(30);
    host.mouse().tap(BOX);
    EXPECT_TRUE(list.verticalScrollBar().visible() && !list.verticalScrollBar().enabled());
    // Lies below the two rows, which end at y 32 + 46 = 78, and so hits the horizontal bar. The
    // cells move left, which makes their x negative.
    host.mouse().tap({106, 86});
    EXPECT_EQ(list.cells().front()->x(), -22);
}

}  // namespace
}  // namespace tw
