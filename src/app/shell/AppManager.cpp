/*
 * Holds the active and vibration flags in one program-wide instance and announces activation
 * changes to its listeners.
 */
#include "app/shell/AppManager.h"

#include "runtime/Runtime.h"
#include "runtime/device/SystemServices.h"

namespace tw::app {

AppManager& AppManager::instance() {
    return programState<AppManager>();
}

void AppManager::setActive(bool active) {
    // The flag is stored before the event goes out, so a listener that asks active() gets the new
    // value.
    instance()._active = active;
    instance().dispatchEvent(AppEvent(AppEvent::APP_STATE, active));
}

void AppManager::openLink(const std::string& url) {
    Browser::open(url);
}

bool AppManager::vibrationEnabled() {
    return Vibration::isSupported() && instance()._vibrationEnabled;
}

}  // namespace tw::app
