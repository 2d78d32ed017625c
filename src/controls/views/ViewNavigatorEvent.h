#pragma once

#include <array>

#include "runtime/events/Event.h"
#include "runtime/object/Object.h"

namespace tw {

class DisplayObject;

enum class ViewNavigatorAction { None, Push, Pop, PopAll, PopToFirst, Replace };
constexpr auto namesOf(ViewNavigatorAction) {
    return std::array{"none", "push", "pop", "popAll", "popToFirst", "replace"};
}

/// A navigator's news of a change of view.
class ViewNavigatorEvent : public Event {
public:
    /// Sent before every change; preventing its default stops the change.
    static constexpr std::string_view VIEW_CHANGING = "viewChanging";
    /// Sent, without action or views, when the slide that the navigator started out with has hidden a view.
    static constexpr std::string_view VIEW_CHANGE_COMPLETE = "viewChangeComplete";
    /// The navigator itself never sends it.
    static constexpr std::string_view VIEW_CHANGE_ACTIVATE = "viewChangeActivate";

    explicit ViewNavigatorEvent(std::string_view type, ViewNavigatorAction action = ViewNavigatorAction::None,
                                Ref<DisplayObject> oldView = nullptr, Ref<DisplayObject> newView = nullptr,
                                bool bubbles = false, bool cancelable = true)
        : Event(type, bubbles, cancelable), action(action), oldView(std::move(oldView)), newView(std::move(newView)) {}

    ViewNavigatorAction action;
    Ref<DisplayObject> oldView;
    Ref<DisplayObject> newView;
};

}  // namespace tw
