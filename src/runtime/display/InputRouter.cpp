/*
 * Turns device reports into events for the object under the pointer, found anew by a hit test at
 * each report. The mouse and each touch are a Pointer that remembers the lineage it was last over;
 * arrive and hover compare that with the new one and send the events of entering and leaving
 * first. The first finger also drives the mouse, and a pressed mouse also drives a touch, so one
 * report can yield both kinds. Calls into the stage or into listeners run inside the loop's guard.
 * At the end of a turn, refresh repeats the hit test at the resting place and passes changes of
 * cursor and text field to the screen.
 */
#include "runtime/display/InputRouter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/device/Lifecycle.h"
#include "runtime/display/HitTest.h"
#include "runtime/object/Numbers.h"
#include "runtime/time/Clock.h"
#include "runtime/time/Loop.h"

namespace tw {
namespace {

// Keys the mouse's own entry in _touches, beside those of the fingers.
constexpr std::int64_t MOUSE_TOUCH_ID = -1;
constexpr double DOUBLE_CLICK_MILLISECONDS = 400;
constexpr double DOUBLE_CLICK_PIXELS = 6;
/// A touch is followed along its way in steps of this many pixels, so that a quick stroke skips nothing wider.
constexpr double STROKE_PIXELS = 6;
// Bounds the hit tests of one move. Up to 512 * 6 = 3072 pixels the steps keep their length;
// beyond that they grow longer.
constexpr double MOST_STROKE_STEPS = 512;

using Objects = std::vector<Ref<DisplayObject>>;

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The object, then its ancestors.
Objects lineageOf(DisplayObject* object) {
    // Strong references keep the chain alive while listeners rearrange or drop parts of the tree.
    Objects lineage;
    for (; object; object = object->parent()) lineage.push_back(share(*object));
    return lineage;
}

bool holds(const Objects& objects, const Ref<DisplayObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

struct InputRouter::EventTypes {
    std::string_view over;
    std::string_view out;
    std::string_view rollOver;
    std::string_view rollOut;

    // Goes by touchId, so the touch that a pressed mouse makes gets touch events too.
    static EventTypes of(const Pointer& pointer) {
        if (pointer.touchId) {
            return {TouchEvent::TOUCH_OVER, TouchEvent::TOUCH_OUT, TouchEvent::TOUCH_ROLL_OVER,
                    TouchEvent::TOUCH_ROLL_OUT};
        }
        return {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT};
    }
};

InputRouter::InputRouter() : _stage(stage()) {}

InputRouter::~InputRouter() = default;

void InputRouter::mouseMove(Point place, Modifiers modifiers) {
    lifecycle().noteInput();
    _modifiers = modifiers;
    moveTouch(MOUSE_TOUCH_ID, place);
    // While a finger plays the mouse, the real mouse must not move it as well.
    if (!_firstFinger) moveMouse(place);
}

void InputRouter::mouseDown(Point place, Modifiers modifiers) {
    lifecycle().noteInput();
    _modifiers = modifiers;
    beginTouch(MOUSE_TOUCH_ID, place);
    if (!_firstFinger) pressMouse(place);
}

void InputRouter::mouseUp(Point place, Modifiers modifiers) {
    _modifiers = modifiers;
    endTouch(MOUSE_TOUCH_ID, place);
    if (!_firstFinger) releaseMouse(place);
}

void InputRouter::mouseLeave() {
    if (_firstFinger) return;
    _mouseInside = false;
    hover(_mouse, nullptr);
}

void InputRouter::wheel(Point place, int delta, Modifiers modifiers) {
    lifecycle().noteInput();
    _modifiers = modifiers;
    MouseEvent event = mouseEvent(MouseEvent::MOUSE_WHEEL);
    event.stagePoint = place;
    event.delta = delta;
    deliver(*targetAt(place), event);
}

void InputRouter::fingerDown(std::int64_t finger, Point place) {
    lifecycle().noteInput();
    beginTouch(finger, place);
    // The mouse is held already, by its button or by an earlier finger, so this finger stays a
    // touch only.
    if (_mouse.down) return;
    _firstFinger = finger;
    pressMouse(place);
}

void InputRouter::fingerMove(std::int64_t finger, Point place) {
    lifecycle().noteInput();
    moveTouch(finger, place);
    if (finger == _firstFinger) moveMouse(place);
}

void InputRouter::fingerUp(std::int64_t finger, Point place) {
    endTouch(finger, place);
    if (finger != _firstFinger) return;
    releaseMouse(place);
    // A lifted finger hovers over nothing.
    _firstFinger.reset();
    mouseLeave();
}

void InputRouter::abandonPresses() {
    while (!_touches.empty()) {
        auto& [id, touch] = *_touches.begin();
        // With nothing pressed, endTouch finds no match for its target and sends no tap. It also
        // takes the entry out of the map, which ends the loop.
        touch.pressed.reset();
        endTouch(id, touch.place);
    }
    if (!_mouse.down) return;
    // Cleared first, so that the events below already report the button as up.
    _mouse.down = false;
    _firstFinger.reset();
    mouseLeave();
    // The release goes to the stage, and the pressed object is told separately. No click follows,
    // since this path never compares the two.
    send(_mouse, MouseEvent::MOUSE_UP, _stage);
    tellPressed(MouseEvent::MOUSE_UP, share(_stage));
    _mouse.pressed.reset();
}

void InputRouter::keyDown(int keyCode, Modifiers modifiers) {
    lifecycle().noteInput();
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, keyCode, modifiers);
    deliver(*keyTarget(), event);
    // A listener that prevents the default of the key event keeps the focus where it is.
    if (keyCode == Key::TAB && !event.isDefaultPrevented()) tab(modifiers.shift);
}

void InputRouter::keyUp(int keyCode, Modifiers modifiers) {
    KeyboardEvent event(KeyboardEvent::KEY_UP, keyCode, modifiers);
    deliver(*keyTarget(), event);
}

void InputRouter::text(const std::string& typed) {
    lifecycle().noteInput();
    TextEvent event(TextEvent::TEXT_INPUT, typed);
    // Without a focus the target is the stage; text for a target that takes none is dropped.
    if (const auto target = keyTarget(); target->takesText()) deliver(*target, event);
}

void InputRouter::resize(int width, int height) {
    loop().guard([&] { _stage.resize(width, height); });
}

void InputRouter::expose() {
    _stage._exposed = true;
}

void InputRouter::turnDevice(Orientation orientation) {
    loop().guard([&] { _stage.turnDevice(orientation); });
}

Ref<DisplayObject> InputRouter::targetAt(Point place) const {
    DisplayObject* target = HitTest::target(_stage, place);
    return share(target ? *target : _stage);
}

Ref<ContextMenu> InputRouter::contextMenuAt(Point place) const {
    // The lineage starts at the target, so the innermost object with a menu wins over its
    // ancestors.
    for (const auto& object : lineageOf(targetAt(place).get())) {
        if (object->contextMenu()) return object->contextMenu();
    }
    return nullptr;
}

void InputRouter::refresh() {
    // The place is the same, so events come only if the tree has changed beneath it.
    if (_mouseInside) arrive(_mouse, _mouse.place);
    showCursor();
    showTextInput();
}

void InputRouter::moveMouse(Point place) {
    _mouseInside = true;
    _mouse.place = place;
    // The dragged object moves before the hit test, so that the target is found with it in its new
    // place.
    followDrag();
    const auto target = arrive(_mouse, place);
    send(_mouse, MouseEvent::MOUSE_MOVE, *target);
    tellPressed(MouseEvent::MOUSE_MOVE, target);
}

void InputRouter::pressMouse(Point place) {
    _mouseInside = true;
    // Hovering is settled before the button counts as down, so events of entering sent here still
    // carry the old button state.
    const auto target = arrive(_mouse, place);
    _mouse.down = true;
    _mouse.pressed = target;
    // The count and the focus are brought up to date before MOUSE_DOWN, so its listeners see the
    // new clickCount and the new focus.
    countPress(place);
    focusFrom(*target);
    send(_mouse, MouseEvent::MOUSE_DOWN, *target);
}

void InputRouter::releaseMouse(Point place) {
    const auto target = arrive(_mouse, place);
    _mouse.down = false;
    send(_mouse, MouseEvent::MOUSE_UP, *target);
    tellPressed(MouseEvent::MOUSE_UP, target);
    // Read only after the release was sent, because tellPressed still needs it, and cleared before
    // CLICK is. If the pressed object has died, lock gives null, which never equals the target.
    if (std::exchange(_mouse.pressed, {}).lock() == target) send(_mouse, MouseEvent::CLICK, *target);
}

void InputRouter::beginTouch(std::int64_t id, Point place) {
    if (_stage.touchMode() != TouchMode::TouchPoint) return;
    // Starts afresh if the id is still known. References into a std::map survive the insertion of
    // other touches.
    Pointer& touch = _touches[id] = {.touchId = id};
    const auto target = arrive(touch, place);
    touch.pressed = target;
    send(touch, TouchEvent::TOUCH_BEGIN, *target);
}

void InputRouter::moveTouch(std::int64_t id, Point place) {
    const auto found = _touches.find(id);
    // A touch that never began, or that has not moved, sends nothing.
    if (found == _touches.end() || found->second.place == place) return;
    Pointer& touch = found->second;
    const Point start = touch.place;
    // A stroke of 20 pixels gives ceil(20 / 6) = 4 steps: three stops on the way at each quarter,
    // then the end itself, which alone sends TOUCH_MOVE.
    const int steps = toInt32(std::min(std::ceil(distance(start, place) / STROKE_PIXELS), MOST_STROKE_STEPS));
    for (int step = 1; step < steps; ++step) {
        arrive(touch, {start.x + (place.x - start.x) * step / steps, start.y + (place.y - start.y) * step / steps});
    }
    send(touch, TouchEvent::TOUCH_MOVE, *arrive(touch, place));
}

void InputRouter::endTouch(std::int64_t id, Point place) {
    moveTouch(id, place);
    // Leaves the map before TOUCH_END is sent, so listeners find the touch already gone; the
    // extracted node keeps it alive until the end of this method.
    auto ended = _touches.extract(id);
    if (!ended) return;
    Pointer& touch = ended.mapped();
    const auto target = targetAt(place);
    send(touch, TouchEvent::TOUCH_END, *target);
    if (touch.pressed.lock() == target) send(touch, TouchEvent::TOUCH_TAP, *target);
    hover(touch, nullptr);
}

Ref<DisplayObject> InputRouter::arrive(Pointer& pointer, Point place) {
    pointer.place = place;
    auto target = targetAt(place);
    hover(pointer, target);
    return target;
}

void InputRouter::hover(Pointer& pointer, const Ref<DisplayObject>& target) {
    Objects before;
    // Objects that have died since become null here; they get no events but still make the
    // lineages differ.
    for (const auto& object : pointer.over) before.push_back(object.lock());
    const Objects after = lineageOf(target.get());
    if (after == before) return;
    // Stored before anything is sent, so that a nested call from a listener compares with the new
    // lineage and does not repeat these events.
    pointer.over.assign(after.begin(), after.end());

    const EventTypes types = EventTypes::of(pointer);
    const auto left = before.empty() ? nullptr : before.front();
    if (left && left != target) send(pointer, types.out, *left, target);
    // Roll-outs run from the innermost object outwards, roll-overs from the outermost inwards.
    // Going from A to its sibling B sends out and roll-out to A, then roll-over and over to B;
    // their shared parent is in both lineages and gets neither roll event.
    for (const auto& object : before) {
        if (object && !holds(after, object)) send(pointer, types.rollOut, *object, target);
    }
    for (auto object = after.rbegin(); object != after.rend(); ++object) {
        if (!holds(before, *object)) send(pointer, types.rollOver, **object, left);
    }
    if (target && left != target) send(pointer, types.over, *target, left);
}

void InputRouter::send(const Pointer& pointer, std::string_view type, DisplayObject& target,
                       Ref<DisplayObject> related) {
    if (pointer.touchId) {
        TouchEvent event(type, pointer.place);
        event.touchPointId = *pointer.touchId;
        event.modifiers = _modifiers;
        event.relatedObject = std::move(related);
        loop().guard([&] { target.dispatchEvent(event); });
    } else {
        MouseEvent event = mouseEvent(type);
        event.relatedObject = std::move(related);
        deliver(target, event);
    }
}

void InputRouter::deliver(DisplayObject& target, Event& event) {
    loop().guard([&] { _stage.deliver(target, event); });
}

MouseEvent InputRouter::mouseEvent(std::string_view type) const {
    // Place, button and count are always the mouse's, whichever object the event goes to.
    MouseEvent event(type, _mouse.place);
    event.modifiers = _modifiers;
    event.buttonDown = _mouse.down;
    event.clickCount = _lastPress.count;
    return event;
}

void InputRouter::tellPressed(std::string_view type, const Ref<DisplayObject>& target) {
    const auto pressed = _mouse.pressed.lock();
    // Keeps the pressed object informed when the pointer is elsewhere. If it is the target, it has
    // had the event already.
    if (!pressed || pressed == target) return;
    MouseEvent event = mouseEvent(type);
    loop().guard([&] { pressed->handleInput(event); });
}

void InputRouter::countPress(Point place) {
    // Each press is measured from the one before, not from the first: presses at 0, 300 and 600
    // milliseconds in one place count 1, 2, 3.
    const bool repeats = Clock::runTime() - _lastPress.time <= DOUBLE_CLICK_MILLISECONDS &&
                         distance(place, _lastPress.place) <= DOUBLE_CLICK_PIXELS;
    _lastPress = {place, Clock::runTime(), repeats ? _lastPress.count + 1 : 1};
}

void InputRouter::focusFrom(DisplayObject& pressed) {
    const Objects lineage = lineageOf(&pressed);
    // The nearest object that takes the focus gets it; a press where none does clears the focus.
    const auto taker = std::ranges::find_if(lineage, [](const auto& object) { return object->takesFocus(); });
    loop().guard([&] { _stage.setFocus(taker == lineage.end() ? nullptr : *taker); });
}

void InputRouter::tab(bool backward) {
    Objects stops;
    collectTabStops(_stage, stops);
    if (stops.empty()) return;
    if (backward) std::ranges::reverse(stops);
    auto next = std::ranges::find(stops, _stage.focus());
    // A focus that is not among the stops, or is the last of them, leads to the first. For
    // stepping backwards the list is already reversed, so that is the last stop in tree order.
    if (next == stops.end() || ++next == stops.end()) next = stops.begin();
    loop().guard([&] { _stage.setFocus(*next); });
}

void InputRouter::collectTabStops(const Container& container, Objects& stops) {
    for (const auto& child : container.children()) {
        // A hidden container is skipped together with its descendants. A container that is a stop
        // itself comes before those inside it.
        if (!child->isShown()) continue;
        if (child->tabEnabled() || child->takesText()) stops.push_back(child);
        if (const auto inner = as<Container>(child)) collectTabStops(*inner, stops);
    }
}

Ref<DisplayObject> InputRouter::keyTarget() const {
    const auto focus = _stage.focus();
    return focus ? focus : share(_stage);
}

void InputRouter::followDrag() {
    const auto object = _drag.object.lock();
    if (!object || !object->parent()) return;
    // The grip is an offset in the parent's coordinates, the same in which the position is set.
    Point place = object->parent()->globalToLocal(_mouse.place) + _drag.grip;
    if (_drag.limits) {
        // Rebuilt from two corners because std::clamp requires the lower bound not to exceed the
        // upper.
        const Rect limits = Rect::between(_drag.limits->topLeft(), _drag.limits->bottomRight());
        place = {std::clamp(place.x, limits.x, limits.right()), std::clamp(place.y, limits.y, limits.bottom())};
    }
    object->setX(place.x);
    object->setY(place.y);
}

void InputRouter::showCursor() {
    std::optional<Cursor> wanted;
    for (const auto& entry : _mouse.over) {
        // The list runs from the target to its ancestors, so the first live object that names a
        // cursor decides.
        if (const auto object = entry.lock(); object && !wanted) wanted = object->pointerCursor();
    }
    const Cursor cursor = wanted.value_or(Cursor::Arrow);
    if (cursor == _cursor) return;
    _cursor = cursor;
    _stage._screen.setCursor(cursor);
}

void InputRouter::showTextInput() {
    const auto target = keyTarget();
    // The bounds are part of the comparison, so a field that moves or resizes is reported again
    // although the focus stayed.
    const auto field = target->takesText() ? std::optional(target->globalBounds()) : std::nullopt;
    if (field == _textInput) return;
    _textInput = field;
    _stage._screen.setTextInput(field);
}

InputRouter& input() {
    return programState<InputRouter>();
}

}  // namespace tw
