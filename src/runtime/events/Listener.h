#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "runtime/events/Event.h"
#include "runtime/object/Object.h"

namespace tw {

/// Who is told of an event: a receiver and one of its member functions, written `{this, &Button::onClick}`.
///
/// The function takes a reference to the event, as the class that it was sent as, or nothing. The receiver is held
/// weakly and skipped once it has died. Two listeners are equal when receiver and function are.
class Listener {
public:
    template <class Receiver, class Owner, class... EventRef>
    Listener(Receiver* receiver, void (Owner::*handler)(EventRef...))
        : Listener(static_cast<Object&>(*receiver), &call<Receiver, Owner, EventRef...>) {
        static_assert(sizeof...(EventRef) <= 1 && sizeof handler == sizeof _handler);
        std::memcpy(_handler.data(), &handler, sizeof handler);
    }

    /// A listener without a receiver, held strongly; only its copies are equal to it.
    explicit Listener(std::function<void(Event&)> callback);

    void operator()(Event& event) const;
    [[nodiscard]] bool expired() const { return !_callback && _receiver.expired(); }
    bool operator==(const Listener& other) const;

private:
    using Handler = std::array<char, sizeof(void (Object::*)())>;
    using Caller = void (*)(Object&, const Handler&, Event&);

    Listener(Object& receiver, Caller caller);

    template <class Receiver, class Owner, class... EventRef>
    static void call(Object& receiver, const Handler& stored, [[maybe_unused]] Event& event) {
        void (Owner::*handler)(EventRef...);
        std::memcpy(&handler, stored.data(), sizeof handler);
        (static_cast<Receiver&>(receiver).*handler)(dynamic_cast<EventRef>(event)...);
    }

    Weak<Object> _receiver;
    Handler _handler{};
    Caller _caller = nullptr;
    Ref<const std::function<void(Event&)>> _callback;
};

}  // namespace tw
