#pragma once

#include <functional>
#include <utility>

namespace tw {

/// A call for later, with its arguments bound. Whoever waits keeps it alive, so it should hold objects weakly.
using Callback = std::function<void()>;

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
