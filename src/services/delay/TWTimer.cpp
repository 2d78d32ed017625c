/*
 * Registers listeners for completion and ticks, and also stores the newest of each as a callback.
 * A listener for one call is not registered itself: `callComplete` or `callUpdate` stands in for
 * it, removes itself and runs the stored callback.
 */
#include "services/delay/TWTimer.h"

namespace tw {
namespace {

// Keeps `type` as a view, so its text must outlive the callback.
CallbackManager callbackOf(const Listener& listener, std::string_view type) {
    return CallbackManager([listener, type] {
        Event event(type);
        listener(event);
    });
}

}  // namespace

void TWTimer::addComplete(const Listener& listener, Calls calls) {
    _completeHandler = callbackOf(listener, Event::COMPLETE);
    listenLast(Event::COMPLETE, calls == Calls::Once ? Listener(this, &TWTimer::callComplete) : listener);
}

void TWTimer::callComplete() {
    // Removed before the call, so that a one-time listener added by the callback stays registered.
    removeEventListener(Event::COMPLETE, {this, &TWTimer::callComplete});
    _completeHandler.call();
}

void TWTimer::addUpdate(const Listener& listener, Calls calls) {
    _updateHandler = callbackOf(listener, TICK);
    listenLast(TICK, calls == Calls::Once ? Listener(this, &TWTimer::callUpdate) : listener);
}

void TWTimer::callUpdate() {
    removeEventListener(TICK, {this, &TWTimer::callUpdate});
    _updateHandler.call();
}

void TWTimer::listenLast(std::string_view type, const Listener& listener) {
    removeEventListener(type, listener);
    addEventListener(type, listener);
}

}  // namespace tw
