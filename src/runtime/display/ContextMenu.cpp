/*
 * Exposes menus and their items to the class system, and turns the user's choice of an item into
 * an event on that item.
 */
#include "runtime/display/ContextMenu.h"

#include "runtime/object/ClassBuilder.h"

namespace tw {

void ContextMenuItem::describe(ClassBuilder<ContextMenuItem>& type) {
    type.extends<EventDispatcher>();
    type.constructor<std::string, bool>({"", false});
    type.field("caption", &ContextMenuItem::caption);
    type.field("separatorBefore", &ContextMenuItem::separatorBefore);
    type.field("enabled", &ContextMenuItem::enabled);
}

void ContextMenuItem::select() {
    // A disabled item swallows the choice, so callers need no check.
    if (enabled) dispatchEvent(Event(SELECT));
}

void ContextMenu::describe(ClassBuilder<ContextMenu>& type) {
    type.field("customItems", &ContextMenu::customItems);
    type.method("hideBuiltInItems", &ContextMenu::hideBuiltInItems);
}

}  // namespace tw
