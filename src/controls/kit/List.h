#pragma once

#include <array>

#include "controls/kit/Control.h"
#include "controls/kit/IScrollBar.h"
#include "controls/kit/SkinSlot.h"
#include "runtime/display/InputEvents.h"
#include "runtime/object/Convert.h"

namespace tw {

class CellRenderer;
class TWComponent;

enum class ScrollPolicy { Auto, On, Off };
constexpr auto namesOf(ScrollPolicy) {
    return std::array{"auto", "on", "off"};
}

struct ListItem {
    std::string label;
    Value data = {};
};

/// It travels as a map of its fields, and is also read from a bare label.
template <>
struct Convert<ListItem> {
    static ListItem from(const Value& value);
    static Value to(const ListItem& item);
};

/// Rows of one height to choose from, by pointer or keys. Only the rows that show have cells.
///
/// It sends `Event::CHANGE` when the user has selected another row, and the `ScrollEvent`s of its bars. Its styles:
/// - "skin", the background, and "cellRenderer", the class of the cells;
/// - "scrollBarClass", read once at set-up, and the bars' thicknesses "vScrollWidth" and "hScrollHeight";
/// - "leftPadding", "rightPadding", "topPadding" and "bottomPadding", the gaps around the rows;
/// - "scrollLeftPadding" and so on, those around the bars.
class List : public Control {
public:
    /// The user has clicked the selected row, or confirmed it with Enter or the space bar.
    static constexpr std::string_view CHOOSE = "choose";
    static constexpr int NO_ROW = -1;

    static void describe(ClassBuilder<List>& type);
    [[nodiscard]] static NamedValues getStyleDefinition();

    /// Writing clears the selection.
    [[nodiscard]] const std::vector<ListItem>& items() const { return _items; }
    void setItems(std::vector<ListItem> items);
    void addItem(ListItem item);
    [[nodiscard]] int length() const { return static_cast<int>(_items.size()); }
    /// An index outside the rows selects `NO_ROW`.
    [[nodiscard]] int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    [[nodiscard]] double rowHeight() const { return _rowHeight; }
    void setRowHeight(double height);
    /// The height at which that many rows show whole.
    [[nodiscard]] double heightForRows(int rows) const;
    /// Sets a style of every cell, present and future.
    void setRendererStyle(std::string_view name, const Value& value);
    /// As of the last redraw, from the top.
    [[nodiscard]] const std::vector<Ref<CellRenderer>>& cells() const { return _cells; }

    /// `Auto` at first. Without its bar the list still scrolls.
    [[nodiscard]] ScrollPolicy verticalScrollPolicy() const { return _vertical.policy; }
    void setVerticalScrollPolicy(ScrollPolicy policy) { setPolicy(_vertical, policy); }
    [[nodiscard]] ScrollPolicy horizontalScrollPolicy() const { return _horizontal.policy; }
    void setHorizontalScrollPolicy(ScrollPolicy policy) { setPolicy(_horizontal, policy); }
    /// By how much the rows are wider than the list shows; 0 at first.
    [[nodiscard]] double maxHorizontalScrollPosition() const { return _overhang; }
    void setMaxHorizontalScrollPosition(double pixels);
    /// Their positions are in pixels.
    [[nodiscard]] IScrollBar& verticalScrollBar() const { return *_vertical.bar; }
    [[nodiscard]] IScrollBar& horizontalScrollBar() const { return *_horizontal.bar; }
    /// Scrolls no further than it takes to show the row.
    void scrollToIndex(int index);

    void setEnabled(bool enabled) override;

protected:
    NamedValues styleDefinition() const override { return getStyleDefinition(); }
    void configUI() override;
    void draw(Invalid invalid) override;
    void handleInput(Event& event) override;
    /// Gets each new cell. A change of styles makes all cells anew.
    virtual void setRendererSkin(CellRenderer&) {}

private:
    struct Axis {
        Ref<TWComponent> component;
        Ref<IScrollBar> bar;  // the same object
        ScrollPolicy policy = ScrollPolicy::Auto;

        [[nodiscard]] bool shows(bool overflows) const;
        void place(const Rect& box) const;
    };

    [[nodiscard]] Axis makeAxis(std::string_view direction);
    [[nodiscard]] Ref<CellRenderer> makeCell();
    void setPolicy(Axis& axis, ScrollPolicy policy);
    /// What the bars take away from the rows' width and height, when they show.
    [[nodiscard]] double verticalBarRoom() const;
    [[nodiscard]] double horizontalBarRoom() const;
    void drawLayout();
    void drawBars();
    void drawRows();
    void keepCells(int count);

    [[nodiscard]] std::optional<int> rowAfterKey(int keyCode) const;
    void selectByUser(int index);
    void onCellClick(MouseEvent& event);
    void onWheel(MouseEvent& event);
    void onScroll(ScrollEvent& event);

    std::vector<ListItem> _items;
    int _selectedIndex = NO_ROW;
    double _rowHeight = DEFAULT_HEIGHT;
    double _overhang = 0;
    NamedValues _rendererStyles;

    SkinSlot _background;
    Axis _vertical;
    Axis _horizontal;
    Rect _viewport;
    Ref<Container> _rows;
    std::vector<Ref<CellRenderer>> _cells;
    int _firstRow = 0;  // that of the first cell
};

}  // namespace tw
