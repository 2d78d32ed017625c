/*
 * Shows a context menu as a display object that covers the stage, and runs the item that is
 * chosen. Construction measures the rows once into rectangles on the panel; drawing and hit
 * testing work from these, and the pointer and the arrow keys share one highlighted row. A release
 * or Enter leads to choose(), which closes the menu before it runs the item, while Escape and a
 * stage resize go straight to close(). Closing takes the menu off the stage and hands the focus
 * back.
 */
#include "hosts/desktop/PopupMenu.h"

#include <algorithm>
#include <cmath>

#include "hosts/desktop/Overlay.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/InputRouter.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

constexpr double DISABLED_ALPHA = 0.4;

void fill(Drawing& drawing, const Rect& area, std::uint32_t color, double alpha = 1) {
    drawing.beginFill(color, alpha);
    drawing.drawRect(area.x, area.y, area.width, area.height);
    drawing.endFill();
}

}  // namespace

void PopupMenu::openAt(Point place) {
    // An open menu covers the stage and would itself be found at this place, so it has to go
    // before the lookup below.
    if (const auto open = as<PopupMenu>(input().targetAt(place))) open->close();
    const auto menu = input().contextMenuAt(place);
    if (!menu || menu->customItems.empty()) return;

    const auto popup = make<PopupMenu>(menu->customItems, place);
    tw::stage().addChild(popup);
    tw::stage().setFocus(popup);
}

PopupMenu::PopupMenu(const std::vector<Ref<ContextMenuItem>>& items, Point place) : _place(place) {
    for (const auto& item : items) _rows.push_back({item});
}

void PopupMenu::construct() {
    Container::construct();
    Stage& screen = tw::stage();
    const Rect whole{0, 0, static_cast<double>(screen.stageWidth()), static_cast<double>(screen.stageHeight())};
    fill(graphics(), whole, 0, 0);  // unseen, but it keeps the pointer from the program
    setMouseChildren(false);
    // Taken before openAt gives this menu the focus, or close() would have nothing else to return
    // it to.
    _formerFocus = screen.focus();

    _panel = make<Container>();
    addChild(_panel);
    layOutRows();
    draw();
    // On a stage 800 wide, a panel 200 wide asked for at 700 moves to 600. If the panel is larger
    // than the stage, the outer max wins and its top left corner stays in view.
    _panel->setX(std::max(0.0, std::min(_place.x, whole.width - _panelArea.width)));
    _panel->setY(std::max(0.0, std::min(_place.y, whole.height - _panelArea.height)));

    addEventListener(MouseEvent::MOUSE_MOVE, {this, &PopupMenu::onMove});
    addEventListener(MouseEvent::MOUSE_UP, {this, &PopupMenu::onRelease});
    addEventListener(KeyboardEvent::KEY_DOWN, {this, &PopupMenu::onKey});
    screen.addEventListener(Stage::RESIZE, {this, &PopupMenu::close});
}

// Stacks the rows downwards. With an em of 16 the gap is 8: a first label 20 high sits at 12 in a
// row from 8 to 36, and the next row starts at 36, or at 44 after a separator.
void PopupMenu::layOutRows() {
    const double em = overlay::em();
    const double gap = std::ceil(em / 2);
    double bottom = gap;
    for (Row& row : _rows) {
        if (row.item->separatorBefore && &row != &_rows.front()) bottom += gap;
        const auto label = overlay::label(row.item->caption, tw::stage().stageWidth() - 2 * em);
        label->setX(em);
        label->setY(bottom + std::floor(gap / 2));
        label->setAlpha(row.item->enabled ? 1 : DISABLED_ALPHA);
        _panel->addChild(label);

        row.area = {1, bottom, 0, std::ceil(label->height()) + gap};
        bottom = row.area.bottom();
        _panelArea.width = std::max(_panelArea.width, std::ceil(label->width()) + 2 * em);
    }
    _panelArea.height = bottom + gap;
    // The widest label is known only after the loop, so the rows get their common width here.
    for (Row& row : _rows) row.area.width = _panelArea.width - 2;
}

void PopupMenu::draw() {
    Drawing& drawing = _panel->graphics();
    drawing.clear();
    overlay::drawPanel(drawing, _panelArea);
    for (std::size_t i = 1; i < _rows.size(); ++i) {
        if (!_rows[i].item->separatorBefore) continue;
        const double between = std::floor((_rows[i - 1].area.bottom() + _rows[i].area.y) / 2);
        fill(drawing, {0, between, _panelArea.width, 1}, overlay::EDGE_COLOR);
    }
    if (_highlighted) fill(drawing, _rows[*_highlighted].area, overlay::HIGHLIGHT_COLOR);
}

void PopupMenu::highlight(std::optional<std::size_t> row) {
    if (row == _highlighted) return;
    _highlighted = row;
    draw();
}

// Without a highlight it starts one step outside the list: of three rows, down goes from 2 to 0
// and up from 0 to 2. Adding count - 1 steps back without taking the unsigned index below zero. If
// every row is disabled, the loop ends after one round and changes nothing.
void PopupMenu::step(bool down) {
    const std::size_t count = _rows.size();
    std::size_t row = _highlighted.value_or(down ? count - 1 : 0);
    for (std::size_t tried = 0; tried < count; ++tried) {
        row = (row + (down ? 1 : count - 1)) % count;
        if (_rows[row].item->enabled) return highlight(row);
    }
}

void PopupMenu::onMove(MouseEvent& event) {
    const Point point = _panel->globalToLocal(event.stagePoint);
    for (std::size_t row = 0; row < _rows.size(); ++row) {
        if (_rows[row].item->enabled && _rows[row].area.contains(point)) return highlight(row);
    }
    highlight(std::nullopt);
}

// A release on a disabled row, a separator or the padding leaves the menu open; one beside the
// panel closes it with nothing chosen.
void PopupMenu::onRelease(MouseEvent& event) {
    onMove(event);
    if (_highlighted || !_panelArea.contains(_panel->globalToLocal(event.stagePoint))) choose();
}

void PopupMenu::onKey(KeyboardEvent& event) {
    event.preventDefault();
    if (event.keyCode == Key::UP || event.keyCode == Key::DOWN) step(event.keyCode == Key::DOWN);
    if (event.keyCode == Key::ENTER) choose();
    if (event.keyCode == Key::ESCAPE) close();
}

void PopupMenu::choose() {
    // The item is held here because close() comes first: what it selects then meets a stage
    // without the menu, and any focus it sets is not overwritten.
    const auto item = _highlighted ? _rows[*_highlighted].item : nullptr;
    close();
    if (item) item->select();
}

void PopupMenu::close() {
    if (!parent()) return;
    // Keeps the menu alive until this method returns, even if the stage held the last reference.
    const auto self = parent()->removeChild(share(*this));
    if (const auto former = _formerFocus.lock(); former && former->stage()) tw::stage().setFocus(former);
}

}  // namespace tw
