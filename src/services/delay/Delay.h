#pragma once

#include <map>
#include <vector>

#include "runtime/time/Timer.h"
#include "services/delay/CallbackManager.h"
#include "services/delay/IDelay.h"
#include "services/tools/IDestructor.h"

namespace tw {

/// Runs a callback a number of milliseconds after `start`, and swallows its errors.
class Delay : public Timer, public IDelay, public IDestructor {
public:
    using Named = std::map<std::string, Ref<Delay>, std::less<>>;

    /// With `repeat` the delay calls back after every `start`; without, it cancels itself after the first call. For 0
    /// milliseconds or less it calls back as it is made, and never again.
    Delay(int milliseconds, Callback callback, bool repeat = true);

    /// Starts a delay that calls back once. With an id, it takes that place in `delays`; an earlier one still fires.
    static Ref<Delay> wait(int milliseconds, Callback callback, std::string_view id = {});

    [[nodiscard]] static Named& delays();
    static void destroyById(std::string_view id);
    /// The delays that their owners have put here for `destroy` to cancel. `wait` drops the completed ones.
    [[nodiscard]] static std::vector<Ref<Delay>>& inDelays();
    static void destroy();

    double delay() const override { return Timer::delay(); }
    bool running() const override { return Timer::running(); }
    /// True once the delay has called back.
    [[nodiscard]] bool completed() const { return _completed; }
    /// The interval and the single tick stay as they were made.
    void setDelay(double) override {}
    void setRepeatCount(int) override {}

    void reset() override { Timer::reset(); }
    void start() override;
    void stop() override { Timer::stop(); }
    /// Cancels the delay and drops the callback.
    void destructor() override;

protected:
    void construct() override;

private:
    void fire();

    CallbackManager _callback;
    bool _repeat;
    bool _completed = false;
};

}  // namespace tw
