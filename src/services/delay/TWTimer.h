#pragma once

#include "runtime/object/Value.h"
#include "runtime/time/Timer.h"
#include "services/delay/CallbackManager.h"

namespace tw {

/// A timer with a stored callback for its completion, one for its ticks, and a slot for its owner's data.
class TWTimer : public Timer {
public:
    /// How often a listener that is added hears its event.
    enum class Calls {
        /// At the next one only, with its errors swallowed; a listener added later takes its place.
        Once,
        /// At every one, with its errors let through.
        Every,
    };

    using Timer::Timer;

    /// Either way the listener becomes the one that `callComplete` runs.
    void addComplete(const Listener& listener, Calls calls = Calls::Once);
    /// Runs the newest completion listener now, instead of at the next completion.
    void callComplete();

    void addUpdate(const Listener& listener, Calls calls = Calls::Every);

    [[nodiscard]] const Value& data() const { return _data; }
    void setData(Value data) { _data = std::move(data); }

private:
    void callUpdate();
    void listenLast(std::string_view type, const Listener& listener);

    Value _data;
    CallbackManager _completeHandler;
    CallbackManager _updateHandler;
};

}  // namespace tw
