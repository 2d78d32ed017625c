#pragma once

#include <vector>

#include "runtime/events/Listener.h"

namespace tw {

struct ListenerOptions {
    /// Hear events on their way down to a descendant, instead of at the target and on their way up.
    bool capture = false;
    /// Higher runs earlier; equal ones run in the order in which they were added.
    int priority = 0;
};

/// An object that sends events to its listeners.
class EventDispatcher : public Object {
public:
    static void describe(ClassBuilder<EventDispatcher>& type);

    /// Adding a listener that is there already changes nothing.
    virtual void addEventListener(std::string_view type, const Listener& listener, ListenerOptions options = {});
    virtual void removeEventListener(std::string_view type, const Listener& listener, bool capture = false);
    /// Adds the listener when `on`, and removes it otherwise: for listening that a flag switches.
    void switchEventListener(std::string_view type, const Listener& listener, bool on);
    /// Drops every listener, of every type.
    void removeAllEventListeners();
    [[nodiscard]] bool hasEventListener(std::string_view type) const;

    /// Delivers the event down through this object's ancestors, to the object itself and, if it bubbles, back up.
    /// False when a listener prevented its default.
    ///
    /// A listener that is added to an object while the event is there does not get it, nor does one that is removed
    /// before its turn. A listener's error ends the dispatch and reaches the caller.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

protected:
    /// The next object up on an event's way; null at the top.
    [[nodiscard]] virtual EventDispatcher* eventParent() const { return nullptr; }
    /// Calls one listener; overridden to contain its errors.
    virtual void notify(const Listener& listener, Event& event) { listener(event); }

private:
    struct Subscription;

    void deliver(Event& event, EventPhase phase);

    std::vector<Ref<Subscription>> _subscriptions;  // by falling priority
};

}  // namespace tw
