/*
 * Ties the construction of a context menu to the device's facts, throwing where they deny it.
 */
#include "runtime/device/ContextMenu.h"

#include "runtime/device/Device.h"
#include "runtime/object/Error.h"

namespace tw {

void ContextMenu::construct() {
    Object::construct();
    if (!device().facts().hasContextMenus) throw Error("This device has no context menus");
}

}  // namespace tw
