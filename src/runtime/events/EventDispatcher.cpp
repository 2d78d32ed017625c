/*
 * Keeps an object's listeners in one list, ordered by priority, and sends events along the chain
 * of parents. A dispatch collects the ancestors first, then delivers from the top down, at the
 * target and, for a bubbling event, back up. Each delivery works on its own copy of the matching
 * entries, so listeners may add and remove others while it runs. The entries are shared, which
 * lets a removal reach a copy already being worked through.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>
#include <utility>

#include "runtime/object/ClassBuilder.h"

namespace tw {

struct EventDispatcher::Subscription {
    std::string type;
    Listener listener;
    ListenerOptions options;
    // Set when the entry is taken off the list on request, for a delivery that still holds it.
    bool removed = false;

    [[nodiscard]] bool is(std::string_view otherType, const Listener& otherListener, bool capture) const {
        return type == otherType && listener == otherListener && options.capture == capture;
    }
};

void EventDispatcher::describe(ClassBuilder<EventDispatcher>& type) {
    type.method("hasEventListener", &EventDispatcher::hasEventListener);
}

void EventDispatcher::addEventListener(std::string_view type, const Listener& listener, ListenerOptions options) {
    // Entries whose receiver has died are swept out here. They need no `removed` mark, since
    // calling an expired listener does nothing.
    std::erase_if(_subscriptions, [](const auto& entry) { return entry->listener.expired(); });
    // Priority is not part of the comparison, so adding a listener again with another priority
    // leaves it where it was.
    if (std::ranges::any_of(_subscriptions,
                            [&](const auto& entry) { return entry->is(type, listener, options.capture); })) {
        return;
    }
    // Stops at the first strictly lower priority, which puts equal ones behind each other: with 5,
    // 0, 0 in the list, a new 3 goes second and a new 0 goes last.
    const auto place = std::ranges::find_if(
        _subscriptions, [&](const auto& entry) { return entry->options.priority < options.priority; });
    _subscriptions.insert(place, std::make_shared<Subscription>(Subscription{std::string(type), listener, options}));
}

void EventDispatcher::removeEventListener(std::string_view type, const Listener& listener, bool capture) {
    const auto found =
        std::ranges::find_if(_subscriptions, [&](const auto& entry) { return entry->is(type, listener, capture); });
    if (found == _subscriptions.end()) return;
    // Kept until the list is whole again, because dropping the last reference can destroy a
    // callback and whatever it captured.
    const auto subscription = std::move(*found);
    subscription->removed = true;
    _subscriptions.erase(found);
}

void EventDispatcher::switchEventListener(std::string_view type, const Listener& listener, bool on) {
    if (on) {
        addEventListener(type, listener);
    } else {
        removeEventListener(type, listener);
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (const auto& subscription : std::exchange(_subscriptions, {})) subscription->removed = true;
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::ranges::any_of(_subscriptions,
                               [&](const auto& entry) { return entry->type == type && !entry->listener.expired(); });
}

bool EventDispatcher::dispatchEvent(Event& event) {
    // An event that a listener passes on to another object must go on unharmed where it came from.
    const Event outer = event;
    event._target = this;
    // `_defaultPrevented` is left as it came, so an event that was already prevented still gives
    // false.
    event._stopped = event._stoppedAtOnce = false;

    // The way is fixed, and kept alive, before any listener can change the tree.
    const auto self = weak_from_this().lock();
    // Nearest first: for a parent P below G it holds P, G. Capture therefore walks it backwards
    // and bubbling forwards.
    std::vector<Ref<EventDispatcher>> ancestors;
    for (auto* above = eventParent(); above; above = above->eventParent()) ancestors.push_back(share(*above));

    for (auto above = ancestors.rbegin(); above != ancestors.rend(); ++above)
        (*above)->deliver(event, EventPhase::Capture);
    deliver(event, EventPhase::Target);
    if (event.bubbles()) {
        for (const auto& above : ancestors) above->deliver(event, EventPhase::Bubble);
    }

    const bool prevented = event._defaultPrevented;
    event = outer;
    event._defaultPrevented = prevented;
    return !prevented;
}

void EventDispatcher::deliver(Event& event, EventPhase phase) {
    // Looked at only on arrival, so this flag lets the current object's remaining listeners run,
    // whereas `_stoppedAtOnce` breaks off between two of them.
    if (event._stopped) return;
    std::vector<Ref<Subscription>> audience;
    for (const auto& entry : _subscriptions) {
        // At the target only listeners without `capture` match, just as on the way up.
        if (entry->options.capture == (phase == EventPhase::Capture) && entry->type == event.type()) {
            audience.push_back(entry);
        }
    }
    event._currentTarget = this;
    event._phase = phase;
    for (const auto& entry : audience) {
        if (!entry->removed) notify(entry->listener, event);
        if (event._stoppedAtOnce) return;
    }
}

}  // namespace tw
