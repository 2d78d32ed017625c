#pragma once

#include <vector>

#include "runtime/object/Object.h"
#include "services/delay/CallbackManager.h"
#include "services/delay/IDelay.h"
#include "services/tools/IDestructor.h"

namespace tw {

/// Runs a callback once, after a number of frames, and lets its errors through. The loop keeps it alive while it
/// counts.
class Frame : public Object, public IDelay, public IDestructor {
public:
    explicit Frame(int frames, Callback callback = {}) : _callback(std::move(callback)), _frames(frames) {}

    /// Calls back on the n-th frame from now; for 0 or less, before it returns. Waits that end on one frame run in the
    /// order in which they were started.
    static Ref<Frame> wait(int frames, Callback callback);

    /// The waits that their owners have put here for `destroy` to cancel. `wait` drops the completed ones.
    [[nodiscard]] static std::vector<Ref<Frame>>& inDelays();
    static void destroy();

    double delay() const override { return _frames; }
    /// Takes effect at the next `start` or `reset`.
    void setDelay(double frames);
    bool running() const override { return _running; }
    /// True once the wait has ended and its callback has returned.
    [[nodiscard]] bool completed() const { return _completed; }
    void setFunction(Callback callback = {}) { _callback = std::move(callback); }

    void reset() override;
    void start() override;
    void stop() override;
    /// Cancels the wait and drops the callback.
    void destructor() override;

private:
    void onFrame();
    void complete();

    Callback _callback;
    int _frames;
    int _remaining = 0;
    bool _running = false;
    bool _completed = false;
};

}  // namespace tw
