#include "services/delay/TWTimer.h"

namespace tw {
namespace {

CallbackManager callbackOf(const Listener& listener, std::string_view type) {
    return CallbackManager([listener, type] {
        Event event(type);
        listener(event);
    });
}

}  // namespace

void TWTimer::addComplete(Callback callback) {
    _completeHandler = CallbackManager(std::move(callback));
    listenLast(Event::COMPLETE, {this, &TWTimer::callComplete});
}

void TWTimer::addComplete(const Listener& listener) {
    _completeHandler = callbackOf(listener, Event::COMPLETE);
    listenLast(Event::COMPLETE, listener);
}

void TWTimer::callComplete() {
    removeEventListener(Event::COMPLETE, {this, &TWTimer::callComplete});
    _completeHandler.call();
}

void TWTimer::addUpdate(Callback callback) {
    _updateHandler = CallbackManager(std::move(callback));
    listenLast(TICK, {this, &TWTimer::callUpdate});
}

void TWTimer::addUpdate(const Listener& listener) {
    _updateHandler = callbackOf(listener, TICK);
    listenLast(TICK, listener);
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
