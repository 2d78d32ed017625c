#pragma once

#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace tw {

/// One line of a context menu.
class ContextMenuItem : public EventDispatcher {
public:
    static constexpr std::string_view SELECT = "menu_item_select";

    explicit ContextMenuItem(std::string caption = {}, bool separatorBefore = false)
        : caption(std::move(caption)), separatorBefore(separatorBefore) {}
    static void describe(ClassBuilder<ContextMenuItem>& type);

    std::string caption;
    bool separatorBefore;
    bool enabled = true;

    /// For whoever shows the menu: the user chose this item.
    void select();
};

/// What a secondary click on a display object, or on a descendant without a menu, offers.
class ContextMenu : public Object {
public:
    static void describe(ClassBuilder<ContextMenu>& type);

    std::vector<Ref<ContextMenuItem>> customItems;

    /// Asks the host to add no items of its own.
    void hideBuiltInItems() { _builtInItemsHidden = true; }
    [[nodiscard]] bool builtInItemsHidden() const { return _builtInItemsHidden; }

private:
    bool _builtInItemsHidden = false;
};

}  // namespace tw
