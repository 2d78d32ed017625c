#pragma once

#include "runtime/object/Value.h"
#include "runtime/time/Timer.h"
#include "services/delay/CallbackManager.h"

namespace tw {

/// A timer with a stored callback for its completion, one for its ticks, and a slot for its owner's data.
///
/// A `Callback` runs once, at the next such event, with its errors swallowed; a later one takes its place. A `Listener`
/// hears every such event, unguarded.
class TWTimer : public Timer {
public:
    using Timer::Timer;

    void addComplete(Callback callback);
    void addComplete(const Listener& listener);
    /// Runs the newest completion callback now, instead of at the next completion.
    void callComplete();

    void addUpdate(Callback callback);
    void addUpdate(const Listener& listener);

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
