#pragma once

#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace tw {

/// One entry of a context menu. It sends `SELECT` when the user chooses it.
class ContextMenuItem : public EventDispatcher {
public:
    static constexpr std::string_view SELECT = "menu_item_select";

    explicit ContextMenuItem(std::string caption, bool separatorBefore = false)
        : _caption(std::move(caption)), _separatorBefore(separatorBefore) {}

    [[nodiscard]] const std::string& caption() const { return _caption; }
    [[nodiscard]] bool separatorBefore() const { return _separatorBefore; }

    /// For the host: the user has chosen this item.
    void select() { dispatchEvent(Event(SELECT)); }

private:
    std::string _caption;
    bool _separatorBefore;
};

/// What a secondary click on a display object offers: the program's items, below any that the host adds of its own.
class ContextMenu : public Object {
public:
    /// From top to bottom.
    [[nodiscard]] std::vector<Ref<ContextMenuItem>>& customItems() { return _customItems; }

    [[nodiscard]] bool showsBuiltInItems() const { return _showsBuiltInItems; }
    void hideBuiltInItems() { _showsBuiltInItems = false; }

protected:
    /// Throws on a device without context menus.
    void construct() override;

private:
    std::vector<Ref<ContextMenuItem>> _customItems;
    bool _showsBuiltInItems = true;
};

}  // namespace tw
