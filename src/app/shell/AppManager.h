#pragma once

#include "runtime/events/EventDispatcher.h"
#include "runtime/object/Value.h"

namespace tw::app {

class AppEvent : public Event {
public:
    /// Its data is the new active flag.
    static constexpr std::string_view APP_STATE = "APP_STATE";

    explicit AppEvent(std::string_view type, Value data = {}, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), _data(std::move(data)) {}

    [[nodiscard]] const Value& data() const { return _data; }

private:
    Value _data;
};

/// The state of the application, and its way out to the browser.
class AppManager : public EventDispatcher {
public:
    [[nodiscard]] static AppManager& instance();

    [[nodiscard]] static bool active() { return instance()._active; }
    /// Sends `AppEvent::APP_STATE`, whether or not the flag changes.
    static void setActive(bool active);

    static void openLink(const std::string& url);

    /// True only on a device that can vibrate.
    [[nodiscard]] static bool vibrationEnabled();
    static void setVibrationEnabled(bool enabled) { instance()._vibrationEnabled = enabled; }
    /// Neither edition vibrates or shows its properties.
    static void vibrate(int /*milliseconds*/) {}
    static void showSystemProperties() {}

private:
    bool _active = false;
    bool _vibrationEnabled = false;
};

}  // namespace tw::app
