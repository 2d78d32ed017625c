/*
 * Shows a scrolled window onto rows of equal height, using just enough cells to fill it. Setters
 * store data and invalidate; draw then settles the viewport and the bars' visibility, gives the
 * bars their ranges, and assigns the visible rows to cells. The scroll positions live in the bars,
 * even hidden ones: wheel and keys move a bar, and its scroll event leads to a redraw of the rows.
 * Choices by key and by click meet in selectByUser, the one place that sends CHANGE.
 */
#include "controls/kit/List.h"

#include <algorithm>
#include <cmath>

#include "components/core/TWComponent.h"
#include "controls/kit/CellRenderer.h"
#include "controls/kit/PlainSkin.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"

namespace tw {

ListItem Convert<ListItem>::from(const Value& value) {
    // A value without a label member becomes the label itself, with empty data: the string "Red"
    // gives an item labelled Red.
    if (!value.hasMember("label")) return {value.toString()};
    return {value.readMember("label").toString(), value.hasMember("data") ? value.readMember("data") : Value()};
}

Value Convert<ListItem>::to(const ListItem& item) {
    return Value::newMap({{"label", item.label}, {"data", item.data}});
}

void List::describe(ClassBuilder<List>& type) {
    type.extends<Control>();
    type.property("items", &List::items, &List::setItems);
    type.property("length", &List::length);
    type.property("selectedIndex", &List::selectedIndex, &List::setSelectedIndex);
    type.property("rowHeight", &List::rowHeight, &List::setRowHeight);
    type.property("verticalScrollPolicy", &List::verticalScrollPolicy, &List::setVerticalScrollPolicy);
    type.property("horizontalScrollPolicy", &List::horizontalScrollPolicy, &List::setHorizontalScrollPolicy);
    type.property("maxHorizontalScrollPosition", &List::maxHorizontalScrollPosition,
                  &List::setMaxHorizontalScrollPosition);
    type.method("addItem", &List::addItem);
    type.method("setRendererStyle", &List::setRendererStyle);
    type.method("scrollToIndex", &List::scrollToIndex);
}

NamedValues List::getStyleDefinition() {
    NamedValues styles{{"skin", PlainSkin::classOfLook({0xFFFFFF, 0xA8B1BA, 0})},
                       {"cellRenderer", classFor<CellRenderer>()},
                       {"scrollBarClass", "com.tarnwick.ui.controls.scrollbars::TWScrollBar"},
                       {"vScrollWidth", 15},
                       {"hScrollHeight", 15}};
    for (const auto* gap : {"leftPadding", "rightPadding", "topPadding", "bottomPadding", "scrollLeftPadding",
                            "scrollRightPadding", "scrollTopPadding", "scrollBottomPadding"}) {
        styles.emplace(gap, 1);
    }
    styles.merge(Control::getStyleDefinition());
    return styles;
}

void List::configUI() {
    Control::configUI();
    setTabEnabled(true);
    _rows = make<Container>();
    // Added before the bars, so that the bars lie above the rows.
    addChild(_rows);
    // The whole Axis is replaced, which also sets its policy back to Auto.
    _vertical = makeAxis(ScrollBarDirection::VERTICAL);
    _horizontal = makeAxis(ScrollBarDirection::HORIZONTAL);
    addEventListener(MouseEvent::MOUSE_WHEEL, {this, &List::onWheel});
}

List::Axis List::makeAxis(std::string_view direction) {
    const Value type = getStyleValue("scrollBarClass");
    const auto made = getDisplayObjectInstance(type);
    Axis axis{as<TWComponent>(made), as<IScrollBar>(made)};
    // Both views of the object are needed: the component to place and size it, the bar to scroll
    // it. Throwing here means that the rest of the class can use both without null checks.
    if (!axis.component || !axis.bar) throw Error("The scrollBarClass " + type.toString() + " makes no scroll bar");
    made->setName(std::string(direction));
    axis.bar->setDirection(std::string(direction));
    made->addEventListener(ScrollEvent::SCROLL, {this, &List::onScroll});
    addChild(made);
    return axis;
}

Ref<CellRenderer> List::makeCell() {
    const Value type = getStyleValue("cellRenderer");
    // A ready-made object is refused, because each visible row needs a cell of its own.
    auto cell = type.object() ? nullptr : as<CellRenderer>(getDisplayObjectInstance(type));
    if (!cell) throw Error("The cellRenderer " + type.toString() + " is no class of cells");
    // Cells come and go with scrolling and resizing, so each new one is given the stored styles.
    // setRendererSkin runs after them and can override them.
    for (const auto& [name, value] : _rendererStyles) cell->setStyle(name, value);
    setRendererSkin(*cell);
    cell->addEventListener(MouseEvent::CLICK, {this, &List::onCellClick});
    _rows->addChild(cell);
    return cell;
}

void List::setItems(std::vector<ListItem> items) {
    _items = std::move(items);
    // The old index would point into the new items. No CHANGE is sent, since the user did not
    // choose.
    _selectedIndex = NO_ROW;
    invalidate(Invalid::Size);
}

void List::addItem(ListItem item) {
    _items.push_back(std::move(item));
    invalidate(Invalid::Size);
}

void List::setSelectedIndex(int index) {
    _selectedIndex = index >= 0 && index < length() ? index : NO_ROW;
    // Data alone makes draw skip the layout and refresh only the rows.
    invalidate(Invalid::Data);
}

void List::setRowHeight(double height) {
    // Unusable heights are ignored and the old one stays. Rows and pages are found by dividing by
    // _rowHeight, so it must never be 0.
    if (!std::isfinite(height) || height < 1) return;
    _rowHeight = height;
    invalidate(Invalid::Size);
}

// With 0 rows this is the height taken by everything but the rows, which drawLayout relies on. By
// the default styles, 5 rows of 20 need 100 + 1 + 1 = 102, and 17 more when the horizontal bar
// shows.
double List::heightForRows(int rows) const {
    return rows * _rowHeight + numberStyle("topPadding") + numberStyle("bottomPadding") +
           (_horizontal.shows(_overhang > 0) ? horizontalBarRoom() : 0);
}

void List::setRendererStyle(std::string_view name, const Value& value) {
    _rendererStyles.insert_or_assign(std::string(name), value);
    for (const auto& cell : _cells) cell->setStyle(name, value);
}

void List::setPolicy(Axis& axis, ScrollPolicy policy) {
    axis.policy = policy;
    invalidate(Invalid::Size);
}

void List::setMaxHorizontalScrollPosition(double pixels) {
    if (std::isfinite(pixels)) _overhang = std::max(pixels, 0.0);
    invalidate(Invalid::Size);
}

void List::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setTabEnabled(enabled);
}

void List::scrollToIndex(int index) {
    // Pending changes of items or size must be drawn first, or the viewport and the bar's range
    // would be out of date.
    drawNow();
    const double top = index * _rowHeight;
    const double position = _vertical.bar->scrollPosition();
    // The inner bound brings the row's bottom into view, the outer one its top, which wins if the
    // row is taller than the viewport. With rows of 20, a viewport of 100 and position 0, row 7
    // has top 140 and scrolls to 60. A row already in full view leaves the position as it is.
    _vertical.bar->setScrollPosition(std::min(std::max(position, top + _rowHeight - _viewport.height), top));
}

bool List::Axis::shows(bool overflows) const {
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && overflows);
}

void List::Axis::place(const Rect& box) const {
    if (!bar->visible()) return;
    component->setX(box.x);
    component->setY(box.y);
    component->setSize(std::max(box.width, 0.0), std::max(box.height, 0.0));
    // Comes after setSize, so that the parts are arranged for the new size.
    bar->arrangeParts();
}

double List::verticalBarRoom() const {
    return numberStyle("scrollLeftPadding") + numberStyle("vScrollWidth") + numberStyle("scrollRightPadding");
}

double List::horizontalBarRoom() const {
    return numberStyle("scrollTopPadding") + numberStyle("hScrollHeight") + numberStyle("scrollBottomPadding");
}

void List::draw(Invalid invalid) {
    if (invalid & Invalid::Styles) {
        _background.show(*this, getStyleValue("skin"));
        // Dropping all cells makes drawRows build them anew with the present styles.
        keepCells(0);
    }
    // Scrolling and selecting invalidate only Data and leave the geometry alone. Anything else
    // needs the layout first, since drawBars and drawRows read the viewport that it sets.
    if (invalid != Invalid::Data) {
        drawLayout();
        drawBars();
    }
    drawRows();
}

void List::drawLayout() {
    _background.resize(_width, _height);
    // Whether the horizontal bar shows depends only on its policy and _overhang, so its height can
    // be taken off before the vertical bar is decided. At height 100 with default gaps and no
    // horizontal bar, 98 remain, and 5 rows of 20 already overflow.
    const double viewHeight = std::max(_height - heightForRows(0), 0.0);
    _horizontal.bar->setVisible(_horizontal.shows(_overhang > 0));
    _vertical.bar->setVisible(_vertical.shows(length() * _rowHeight > viewHeight));

    const double left = numberStyle("leftPadding");
    const double right = numberStyle("rightPadding") + (_vertical.bar->visible() ? verticalBarRoom() : 0);
    _viewport = {left, numberStyle("topPadding"), std::max(_width - left - right, 0.0), viewHeight};
    _rows->setX(_viewport.x);
    _rows->setY(_viewport.y);
    // Clips the partly visible rows at the edges. Cells are placed relative to this rectangle.
    _rows->setScrollRect(Rect{0, 0, _viewport.width, _viewport.height});
}

// Where both bars show, the corner belongs to neither.
void List::drawBars() {
    const Point start{numberStyle("scrollLeftPadding"), numberStyle("scrollTopPadding")};
    const Point end{_width - numberStyle("scrollRightPadding"), _height - numberStyle("scrollBottomPadding")};
    // A hidden bar gives up its strip to the other. In a 200 by 100 list with default styles and
    // both bars, end is (199, 99) and corner (184, 84): the vertical bar is 83 high, the
    // horizontal one 183 wide.
    const Point corner{end.x - (_vertical.bar->visible() ? numberStyle("vScrollWidth") : 0),
                       end.y - (_horizontal.bar->visible() ? numberStyle("hScrollHeight") : 0)};
    _vertical.place({corner.x, start.y, end.x - corner.x, corner.y - start.y});
    _horizontal.place({start.x, corner.y, corner.x - start.x, end.y - corner.y});

    // The range is the part of the rows that does not fit, and 0 when all do.
    _vertical.bar->setScrollProperties(_viewport.height, 0, std::max(length() * _rowHeight - _viewport.height, 0.0));
    _horizontal.bar->setScrollProperties(_viewport.width, 0, _overhang);
    for (const auto& bar : {_vertical.bar, _horizontal.bar}) {
        bar->setLineScrollSize(_rowHeight);
        if (!enabled()) bar->setEnabled(false);
    }
}

void List::drawRows() {
    // Whole pixels keep the labels crisp.
    const Point scrolled{roundHalfUp(_horizontal.bar->scrollPosition()), roundHalfUp(_vertical.bar->scrollPosition())};
    // Partly visible rows count at both ends. Scrolled by 45 with rows of 20 and a viewport of 98,
    // the first row is 2 and the end is ceil(143 / 20) = 8, so six cells show rows 2 to 7, the
    // first at y -5.
    _firstRow = toInt32(scrolled.y / _rowHeight);
    const int end = std::min(toInt32(std::ceil((scrolled.y + _viewport.height) / _rowHeight)), length());
    keepCells(std::max(end - _firstRow, 0));

    int row = _firstRow;
    // A cell shows different rows as the list scrolls, so everything that depends on the row is
    // set on each pass.
    for (const auto& cell : _cells) {
        cell->move(-scrolled.x, row * _rowHeight - scrolled.y);
        cell->setSize(_viewport.width + _overhang, _rowHeight);
        cell->setLabel(_items[row].label);
        cell->setSelected(row == _selectedIndex);
        cell->setEnabled(enabled());
        cell->drawNow();
        ++row;
    }
}

void List::keepCells(int count) {
    // Cells leave and join at the end, which keeps the cell at index i on row _firstRow + i.
    for (; std::ssize(_cells) > count; _cells.pop_back()) _rows->removeChild(_cells.back());
    while (std::ssize(_cells) < count) _cells.push_back(makeCell());
}

void List::handleInput(Event& event) {
    // The test for no items also protects the clamp below, whose upper bound would otherwise be
    // -1, under its lower bound of 0.
    if (event.type() != KeyboardEvent::KEY_DOWN || !enabled() || _items.empty()) return;
    const int key = dynamic_cast<KeyboardEvent&>(event).keyCode;
    if (const auto row = rowAfterKey(key)) {
        // Steps past either end stop at the first or last row. With nothing selected, Up gives -2
        // and Down gives 0, and both select row 0.
        selectByUser(std::clamp(*row, 0, length() - 1));
    } else if (key == Key::ENTER || key == Key::SPACE) {
        dispatchEvent(Event(CHOOSE));
    }
}

std::optional<int> List::rowAfterKey(int keyCode) const {
    // At least one row, so that the page keys still move in a viewport lower than a row.
    const int page = std::max(toInt32(_viewport.height / _rowHeight), 1);
    switch (keyCode) {
        case Key::UP: return _selectedIndex - 1;
        case Key::DOWN: return _selectedIndex + 1;
        case Key::PAGE_UP: return _selectedIndex - page;
        case Key::PAGE_DOWN: return _selectedIndex + page;
        case Key::HOME: return 0;
        case Key::END: return length() - 1;
        default: return std::nullopt;
    }
}

void List::selectByUser(int index) {
    const int before = _selectedIndex;
    setSelectedIndex(index);
    // Selection and scrolling are done before CHANGE, so listeners find the new row selected and
    // in view. Choosing the same row again scrolls to it but sends no CHANGE.
    scrollToIndex(index);
    if (_selectedIndex != before) dispatchEvent(Event(Event::CHANGE));
}

void List::onCellClick(MouseEvent& event) {
    const auto cell = std::ranges::find_if(_cells, [&](const auto& each) { return each.get() == event.target(); });
    // The row is worked out before selectByUser, whose scrolling may assign the cells to other
    // rows. With _firstRow 2, a click on the fourth cell means row 5.
    selectByUser(_firstRow + static_cast<int>(cell - _cells.begin()));
    dispatchEvent(Event(CHOOSE));
}

void List::onWheel(MouseEvent& event) {
    // A positive delta moves towards the top: 3 with rows of 20 takes 60 pixels off the position.
    _vertical.bar->setScrollPosition(_vertical.bar->scrollPosition() - event.delta * _rowHeight);
}

void List::onScroll(ScrollEvent& event) {
    invalidate(Invalid::Data);
    // Sent anew from the list, so that listeners need not know its bars.
    dispatchEvent(ScrollEvent(event.direction, event.delta, event.position));
}

}  // namespace tw
