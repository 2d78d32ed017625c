#pragma once

#include <functional>

#include "runtime/display/DisplayObject.h"

namespace tw::app {

/// Draws parts of the screen once, each in a frame of its own, while the splash still hides them. Drawing art for the
/// first time takes longer than a tap may, and the splash's frames are idle.
///
/// The rehearsal may go at once: its frames keep what they need, and do nothing once the owner has gone.
class Rehearsal {
public:
    explicit Rehearsal(const Object& owner) : _owner(share(owner)) {}

    /// In the frame after that of the object added before: runs `prepare`, if any, then draws the object once the
    /// controls that it changed have redrawn.
    void add(Ref<DisplayObject> object, std::function<void()> prepare = nullptr);

private:
    Weak<const Object> _owner;
    int _frames = 0;
};

}  // namespace tw::app
