#pragma once

#include <cstdint>

#include "runtime/display/Geometry.h"
#include "runtime/events/Event.h"
#include "runtime/object/Object.h"

namespace tw {

class DisplayObject;

/// The modifier keys that are held.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};

/// Key codes. That of a letter or a digit is its capital's character: 'P', '7'.
struct Key {
    static constexpr int BACKSPACE = 8;
    static constexpr int TAB = 9;
    static constexpr int ENTER = 13;
    static constexpr int SHIFT = 16;
    static constexpr int CONTROL = 17;
    static constexpr int ALT = 18;
    static constexpr int ESCAPE = 27;
    static constexpr int SPACE = 32;
    static constexpr int PAGE_UP = 33;
    static constexpr int PAGE_DOWN = 34;
    static constexpr int END = 35;
    static constexpr int HOME = 36;
    static constexpr int LEFT = 37;
    static constexpr int UP = 38;
    static constexpr int RIGHT = 39;
    static constexpr int DOWN = 40;
    static constexpr int INSERT = 45;
    static constexpr int DELETE = 46;
};

/// What mouse and touch events share. All bubble but those of rolling over and out.
class PointerEvent : public Event {
public:
    Point stagePoint;
    Modifiers modifiers;
    /// For the events of entering and leaving: where the pointer comes from or goes to.
    Ref<DisplayObject> relatedObject;

protected:
    PointerEvent(std::string_view type, bool bubbles, Point stagePoint)
        : Event(type, bubbles, true), stagePoint(stagePoint) {}
};

/// From the mouse, or from the first finger on the screen.
class MouseEvent : public PointerEvent {
public:
    static constexpr std::string_view MOUSE_DOWN = "mouse_down";
    static constexpr std::string_view MOUSE_UP = "mouse_up";
    static constexpr std::string_view MOUSE_MOVE = "mouse_move";
    static constexpr std::string_view MOUSE_WHEEL = "mouse_wheel";
    /// Follows a release on the target that was pressed.
    static constexpr std::string_view CLICK = "click";
    /// The target under the pointer changed.
    static constexpr std::string_view MOUSE_OVER = "mouse_over";
    static constexpr std::string_view MOUSE_OUT = "mouse_out";
    /// Sent to each object that the pointer enters or leaves, taken together with its descendants.
    static constexpr std::string_view ROLL_OVER = "roll_over";
    static constexpr std::string_view ROLL_OUT = "roll_out";

    explicit MouseEvent(std::string_view type, Point stagePoint = {})
        : PointerEvent(type, type != ROLL_OVER && type != ROLL_OUT, stagePoint) {}

    bool buttonDown = false;
    /// Lines that the wheel turned; positive is away from the user.
    int delta = 0;
    /// 2 for the second of two quick presses at one place, and so on.
    int clickCount = 1;
};

/// From a finger, or from the mouse while its button is held. Sent only in `TouchMode::TouchPoint`.
class TouchEvent : public PointerEvent {
public:
    static constexpr std::string_view TOUCH_BEGIN = "touch_begin";
    static constexpr std::string_view TOUCH_MOVE = "touch_move";
    static constexpr std::string_view TOUCH_END = "touch_end";
    /// Follows the end of a touch on the target that it began on.
    static constexpr std::string_view TOUCH_TAP = "touch_tap";
    static constexpr std::string_view TOUCH_OVER = "touch_over";
    static constexpr std::string_view TOUCH_OUT = "touch_out";
    /// An object gets exactly one each time that a touch lands on it or enters it, however fast the touch passes.
    static constexpr std::string_view TOUCH_ROLL_OVER = "touch_roll_over";
    static constexpr std::string_view TOUCH_ROLL_OUT = "touch_roll_out";

    explicit TouchEvent(std::string_view type, Point stagePoint = {})
        : PointerEvent(type, type != TOUCH_ROLL_OVER && type != TOUCH_ROLL_OUT, stagePoint) {}

    std::int64_t touchPointId = 0;
};

/// Aimed at the object with the focus, else at the stage.
class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "key_down";
    static constexpr std::string_view KEY_UP = "key_up";

    KeyboardEvent(std::string_view type, int keyCode, Modifiers modifiers = {})
        : Event(type, true, true), keyCode(keyCode), modifiers(modifiers) {}

    int keyCode;
    Modifiers modifiers;
};

/// Text that was typed and is about to be entered.
class TextEvent : public Event {
public:
    static constexpr std::string_view TEXT_INPUT = "text_input";

    TextEvent(std::string_view type, std::string text) : Event(type, true, true), text(std::move(text)) {}

    std::string text;
};

class FocusEvent : public Event {
public:
    static constexpr std::string_view FOCUS_IN = "focus_in";
    static constexpr std::string_view FOCUS_OUT = "focus_out";

    explicit FocusEvent(std::string_view type, Ref<DisplayObject> relatedObject = nullptr)
        : Event(type, true), relatedObject(std::move(relatedObject)) {}

    /// Where the focus comes from or goes to.
    Ref<DisplayObject> relatedObject;
};

}  // namespace tw
