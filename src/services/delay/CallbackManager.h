#pragma once

#include <functional>
#include <utility>

#include "runtime/object/Object.h"

namespace tw {

/// A call for later, with its arguments bound. Whoever waits keeps it alive, so it should hold objects weakly.
using Callback = std::function<void()>;

/// Calls a member function of the receiver, unless that has died by then.
template <class Receiver>
[[nodiscard]] Callback callbackTo(Receiver& receiver, void (Receiver::*function)()) {
    return [weak = Weak<Receiver>(share(receiver)), function] {
        if (const auto alive = weak.lock()) ((*alive).*function)();
    };
}

/// A callback, or none, whose errors are swallowed.
class CallbackManager {
public:
    CallbackManager() = default;
    explicit CallbackManager(Callback func) : _func(std::move(func)) {}

    /// The callback may replace or destroy this object while it runs.
    void call() const;
    [[nodiscard]] const Callback& func() const { return _func; }
    [[nodiscard]] CallbackManager copy() const { return *this; }

private:
    Callback _func;
};

}  // namespace tw
