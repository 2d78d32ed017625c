/*
 * Calls a stored callback or, while its receiver lives, a member function, and compares listeners.
 */
#include "runtime/events/Listener.h"

#include "runtime/object/Error.h"

namespace tw {

Listener::Listener(std::function<void(Event&)> callback)
    : _callback(std::make_shared<const std::function<void(Event&)>>(std::move(callback))) {}

Listener::Listener(Object& receiver, Caller caller) : _receiver(receiver.weak_from_this()), _caller(caller) {
    if (_receiver.expired()) throw Error("An object can listen only while it is shared: from construct() on");
}

void Listener::operator()(Event& event) const {
    if (_callback) {
        (*_callback)(event);
    } else if (const auto receiver = _receiver.lock()) {
        _caller(*receiver, _handler, event);
    }
}

bool Listener::operator==(const Listener& other) const {
    // Compares ownership rather than addresses, so it still works after the receiver has died.
    // Listeners with callbacks have equally empty receivers here, and the callback pointer
    // decides.
    const bool sameReceiver = !_receiver.owner_before(other._receiver) && !other._receiver.owner_before(_receiver);
    return sameReceiver && _handler == other._handler && _callback == other._callback;
}

}  // namespace tw
