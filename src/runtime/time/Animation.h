#pragma once

#include <functional>

#include "runtime/object/Object.h"

namespace tw {

/// Moves a value to a target, a step at every frame, fast at first and coming gently to rest. It goes by the clock, so
/// it ends on time however slow the frames are. The loop keeps it alive while it runs.
class Animation : public Object {
public:
    struct Plan {
        double from = 0;
        double to = 0;
        double seconds = 0;
        /// Gets the value at every frame, and exactly `to` at the last. An error in it stops the animation.
        std::function<void(double value)> apply;
        /// Called after the last step, and never before the next frame; may be empty.
        std::function<void()> onEnd;
    };

    explicit Animation(Plan plan) : _plan(std::move(plan)) {}

    /// Makes an animation and starts it.
    static Ref<Animation> run(Plan plan);

    [[nodiscard]] bool running() const { return _running; }
    /// Leaves the value where it is; `onEnd` is not called.
    void stop();
    /// Takes the last step now, and calls `onEnd`. Does nothing unless the animation runs.
    void finish();

private:
    void onFrame();

    Plan _plan;
    double _startTime = 0;
    bool _running = false;
};

}  // namespace tw
