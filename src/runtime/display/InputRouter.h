#pragma once

#include <cstdint>
#include <map>

#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"

namespace tw {

/// Turns what a host's devices report into events of the display tree. Places are pixels of the stage.
///
/// A host reports a finger as a finger only, never also as a mouse. Listeners' errors are reported, not thrown.
class InputRouter {
public:
    InputRouter();
    ~InputRouter();

    void mouseMove(Point place, Modifiers modifiers = {});
    /// Of the primary button.
    void mouseDown(Point place, Modifiers modifiers = {});
    void mouseUp(Point place, Modifiers modifiers = {});
    void mouseLeave();
    /// Lines; positive is away from the user.
    void wheel(Point place, int delta, Modifiers modifiers = {});

    void fingerDown(std::int64_t finger, Point place);
    void fingerMove(std::int64_t finger, Point place);
    void fingerUp(std::int64_t finger, Point place);

    /// The program has been sent behind, where no release may reach it: ends every press and touch without a click.
    void abandonPresses();

    /// Codes as in `Key`.
    void keyDown(int keyCode, Modifiers modifiers = {});
    void keyUp(int keyCode, Modifiers modifiers = {});
    void text(const std::string& typed);

    void resize(int width, int height);
    /// The picture was lost, and is drawn anew as a whole.
    void expose();
    void turnDevice(Orientation orientation);

    /// The object that a pointer event there would be aimed at; the stage if no other.
    [[nodiscard]] Ref<DisplayObject> targetAt(Point place) const;
    /// The menu that a secondary click there opens; null for none.
    [[nodiscard]] Ref<ContextMenu> contextMenuAt(Point place) const;
    /// Where the mouse, or the first finger, was last.
    [[nodiscard]] Point pointer() const { return _mouse.place; }

    /// For the runtime, at the end of a turn: follows what has moved under a resting mouse, and keeps the screen's
    /// cursor and text input up to date.
    void refresh();

private:
    friend class Container;
    struct EventTypes;

    /// The mouse, or one touch point.
    struct Pointer {
        std::optional<std::int64_t> touchId;
        Point place;
        /// The target under it, then that target's ancestors.
        std::vector<Weak<DisplayObject>> over;
        Weak<DisplayObject> pressed;
        bool down = false;
    };

    struct Drag {
        Weak<Container> object;
        Point grip;
        std::optional<Rect> limits;
    };

    struct Press {
        Point place;
        double time = 0;
        int count = 0;
    };

    void moveMouse(Point place);
    void pressMouse(Point place);
    void releaseMouse(Point place);
    void beginTouch(std::int64_t id, Point place);
    void moveTouch(std::int64_t id, Point place);
    void endTouch(std::int64_t id, Point place);
    Ref<DisplayObject> arrive(Pointer& pointer, Point place);
    void hover(Pointer& pointer, const Ref<DisplayObject>& target);
    void send(const Pointer& pointer, std::string_view type, DisplayObject& target,
              Ref<DisplayObject> related = nullptr);
    [[nodiscard]] MouseEvent mouseEvent(std::string_view type) const;
    void deliver(DisplayObject& target, Event& event);
    void tellPressed(std::string_view type, const Ref<DisplayObject>& target);
    void countPress(Point place);
    void focusFrom(DisplayObject& pressed);
    void tab(bool backward);
    static void collectTabStops(const Container& container, std::vector<Ref<DisplayObject>>& stops);
    [[nodiscard]] Ref<DisplayObject> keyTarget() const;
    void followDrag();
    void showCursor();
    void showTextInput();

    Stage& _stage;
    Pointer _mouse;
    bool _mouseInside = false;
    Modifiers _modifiers;
    Press _lastPress;
    std::map<std::int64_t, Pointer> _touches;
    std::optional<std::int64_t> _firstFinger;
    Drag _drag;
    Cursor _cursor = Cursor::Arrow;
    std::optional<Rect> _textInput;
};

/// The input router of the running program.
[[nodiscard]] InputRouter& input();

}  // namespace tw
