#pragma once

#include <string_view>

#include "runtime/display/InputEvents.h"

namespace tw {

/// What a test points with. Each step is a turn of the running program; no time passes.
class OffscreenPointer {
public:
    virtual ~OffscreenPointer() = default;

    virtual void press(Point place) = 0;
    virtual void move(Point place) = 0;
    virtual void release(Point place) = 0;

    void tap(Point place);
    /// Taps the middle of the object's bounds, whatever lies on top there.
    void tap(const DisplayObject& object);
    /// Presses, moves in even steps and releases.
    void drag(Point from, Point to, int steps = 8);
};

class OffscreenMouse final : public OffscreenPointer {
public:
    /// The keys that are held during the steps that follow.
    Modifiers modifiers;

    void press(Point place) override;
    void move(Point place) override;
    void release(Point place) override;
    void wheel(Point place, int delta);
    void leave();
};

class OffscreenFinger final : public OffscreenPointer {
public:
    explicit OffscreenFinger(int id = 1) : _id(id) {}

    void press(Point place) override;
    void move(Point place) override;
    void release(Point place) override;

private:
    int _id;
};

class OffscreenKeyboard {
public:
    /// Presses and releases a key.
    void press(int keyCode, Modifiers modifiers = {});
    /// Enters a text one character at a time, without key events.
    void type(std::string_view text);
};

}  // namespace tw
