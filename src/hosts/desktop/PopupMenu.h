#pragma once

#include "runtime/display/Container.h"

namespace tw {

class ContextMenuItem;
class KeyboardEvent;
class MouseEvent;

/// A context menu, drawn on the stage. It has the pointer and the keys until an item is chosen (by a click, or the
/// arrows and Enter) or it is dismissed (by a click beside it, or Escape).
class PopupMenu : public Container {
public:
    /// Opens the menu of what lies at that place of the stage, if it has one with items, in place of any open one.
    static void openAt(Point place);

    PopupMenu(const std::vector<Ref<ContextMenuItem>>& items, Point place);

protected:
    void construct() override;
    bool takesFocus() const override { return true; }

private:
    struct Row {
        Ref<ContextMenuItem> item;
        Rect area;  // on the panel
    };

    void layOutRows();
    void draw();
    void highlight(std::optional<std::size_t> row);
    void step(bool down);
    void onMove(MouseEvent& event);
    void onRelease(MouseEvent& event);
    void onKey(KeyboardEvent& event);
    void choose();
    void close();

    std::vector<Row> _rows;
    Point _place;
    Ref<Container> _panel;
    Rect _panelArea;
    std::optional<std::size_t> _highlighted;
    Weak<DisplayObject> _formerFocus;
};

}  // namespace tw
