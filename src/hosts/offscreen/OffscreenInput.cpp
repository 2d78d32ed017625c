/*
 * Turns simple gestures into calls on the input router of the running program. Taps and drags are
 * composed of the press, move and release that the mouse and the finger each implement, and every
 * one of these reports goes through inOneTurn(). A caller can therefore check the program's
 * response as soon as a method returns.
 */
#include "hosts/offscreen/OffscreenInput.h"

#include "runtime/Runtime.h"
#include "runtime/display/InputRouter.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

// The first finishTurn() completes whatever is pending, so that the report does not mix with it;
// the second completes the program's response.
template <class Report, class... Args>
void inOneTurn(Report report, const Args&... args) {
    Runtime::current().finishTurn();
    (input().*report)(args...);
    Runtime::current().finishTurn();
}

}  // namespace

void OffscreenPointer::tap(Point place) {
    press(place);
    release(place);
}

void OffscreenPointer::tap(const DisplayObject& object) {
    // Pending work may still move or resize the object, so it is finished before the bounds are
    // read.
    Runtime::current().finishTurn();
    tap(object.globalBounds().center());
}

void OffscreenPointer::drag(Point from, Point to, int steps) {
    press(from);
    for (int step = 1; step <= steps; ++step) {
        // Multiplied by the step before the division: from 0 to 80 in 8 steps gives 10, 20 and so
        // on to 80. With no steps, only the press and the release remain.
        move({from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
    }
    release(to);
}

void OffscreenMouse::press(Point place) {
    inOneTurn(&InputRouter::mouseDown, place, modifiers);
}

void OffscreenMouse::move(Point place) {
    inOneTurn(&InputRouter::mouseMove, place, modifiers);
}

void OffscreenMouse::release(Point place) {
    inOneTurn(&InputRouter::mouseUp, place, modifiers);
}

void OffscreenMouse::wheel(Point place, int delta) {
    inOneTurn(&InputRouter::wheel, place, delta, modifiers);
}

void OffscreenMouse::leave() {
    inOneTurn(&InputRouter::mouseLeave);
}

void OffscreenFinger::press(Point place) {
    inOneTurn(&InputRouter::fingerDown, _id, place);
}

void OffscreenFinger::move(Point place) {
    inOneTurn(&InputRouter::fingerMove, _id, place);
}

void OffscreenFinger::release(Point place) {
    inOneTurn(&InputRouter::fingerUp, _id, place);
}

void OffscreenKeyboard::press(int keyCode, Modifiers modifiers) {
    inOneTurn(&InputRouter::keyDown, keyCode, modifiers);
    // A turn of its own, so the program has fully handled the key going down before it comes up.
    inOneTurn(&InputRouter::keyUp, keyCode, modifiers);
}

void OffscreenKeyboard::type(std::string_view text) {
    for (const auto& character : charactersOf(text)) inOneTurn(&InputRouter::text, character);
}

}  // namespace tw
