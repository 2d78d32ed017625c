/*
 * Translates SDL events into calls on the input router and the lifecycle. Key events also refresh
 * the stored modifiers, which mouse, wheel and text events then use, so events must be delivered
 * in the order they came. Positions are passed on in the screen's units, with finger positions
 * scaled up to them. Event types without a case are ignored.
 */
#include "hosts/desktop/EventTranslator.h"

#include <SDL.h>

#include "hosts/desktop/PopupMenu.h"
#include "runtime/device/Lifecycle.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Screen.h"

namespace tw {
namespace {

constexpr int LINES_PER_NOTCH = 3;

// Left and right Shift share a code, as do both Control and both Enter keys. The right Alt key is
// left out, in line with `onKey`.
constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, Key::BACKSPACE}, {SDLK_TAB, Key::TAB},       {SDLK_RETURN, Key::ENTER},
    {SDLK_KP_ENTER, Key::ENTER},      {SDLK_LSHIFT, Key::SHIFT},  {SDLK_RSHIFT, Key::SHIFT},
    {SDLK_LCTRL, Key::CONTROL},       {SDLK_RCTRL, Key::CONTROL}, {SDLK_LALT, Key::ALT},
    {SDLK_ESCAPE, Key::ESCAPE},       {SDLK_SPACE, Key::SPACE},   {SDLK_PAGEUP, Key::PAGE_UP},
    {SDLK_PAGEDOWN, Key::PAGE_DOWN},  {SDLK_END, Key::END},       {SDLK_HOME, Key::HOME},
    {SDLK_LEFT, Key::LEFT},           {SDLK_UP, Key::UP},         {SDLK_RIGHT, Key::RIGHT},
    {SDLK_DOWN, Key::DOWN},           {SDLK_INSERT, Key::INSERT}, {SDLK_DELETE, Key::DELETE},
};

// Letters give their capital's code whatever Shift does: `SDLK_c` is 'A' + 2, or 'C'. Digits
// already have their character as their symbol.
std::optional<int> keyCodeOf(const SDL_Keysym& key) {
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return key.sym;
    for (const auto& [symbol, code] : NAMED_KEYS) {
        if (key.sym == symbol) return code;
    }
    // In a layout of another script, shortcuts go by the key's place.
    const bool onLetterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // On a Russian layout the C key reports U+0441, which lies above `SDLK_DELETE` (127), and so
    // counts as 'C'. A Latin layout's punctuation on a letter key lies below and gets no code.
    if (onLetterKey && key.sym > SDLK_DELETE) return 'A' + (key.scancode - SDL_SCANCODE_A);
    return {};
}

Orientation orientationOf(int reported) {
    switch (reported) {
        case SDL_ORIENTATION_LANDSCAPE: return Orientation::RotatedRight;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return Orientation::RotatedLeft;
        case SDL_ORIENTATION_PORTRAIT: return Orientation::Upright;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return Orientation::UpsideDown;
        default: return Orientation::Unknown;
    }
}

// Indirect devices are those whose fingers do not touch the screen itself.
bool isTouchPad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// Lets callers pass SDL's integers, which braces alone would refuse to narrow to double.
Point pointAt(double x, double y) {
    return {x, y};
}

}  // namespace

void EventTranslator::deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:  // the window was closed, or SIGINT or SIGTERM came
            lifecycle().close();
            lifecycle().exit();
            break;
        case SDL_WINDOWEVENT: onWindow(event.window); break;
        case SDL_DISPLAYEVENT:
            if (event.display.event == SDL_DISPLAYEVENT_ORIENTATION)
                input().turnDevice(orientationOf(event.display.data1));
            break;
        case SDL_MOUSEMOTION: input().mouseMove(pointAt(event.motion.x, event.motion.y), _modifiers); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: onButton(event.button); break;
        case SDL_MOUSEWHEEL:
            // The event's own x and y are scroll amounts, so the place is the last known pointer.
            // Two notches down, -2, give -6 lines; a purely sideways scroll is ignored.
            if (event.wheel.y != 0) input().wheel(input().pointer(), LINES_PER_NOTCH * event.wheel.y, _modifiers);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: onFinger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: onKey(event.key); break;
        case SDL_TEXTINPUT:
            // A shortcut must not type its letter as well. Characters made with the right Alt key
            // pass, because it never sets `alt`.
            if (!_modifiers.control && !_modifiers.alt) input().text(event.text.text);
            break;
        default: break;
    }
}

void EventTranslator::onWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The router learns the new size before it is told to expose the picture.
            input().resize(_screen.width(), _screen.height());
            input().expose();
            break;
        case SDL_WINDOWEVENT_LEAVE: input().mouseLeave(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: lifecycle().setActive(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A press may end while another window has the focus, and its release might then never
            // arrive here.
            input().abandonPresses();
            lifecycle().setActive(false);
            break;
        default: break;
    }
}

void EventTranslator::onButton(const SDL_MouseButtonEvent& event) {
    const Point place = pointAt(event.x, event.y);
    const bool pressed = event.state == SDL_PRESSED;
    // The menu opens on the press; the right button's release, like other buttons, ends at the
    // next check.
    if (event.button == SDL_BUTTON_RIGHT && pressed) PopupMenu::openAt(place);
    if (event.button != SDL_BUTTON_LEFT) return;
    if (pressed) {
        input().mouseDown(place, _modifiers);
    } else {
        input().mouseUp(place, _modifiers);
    }
}

void EventTranslator::onFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad's fingers are not on the picture; they move the mouse.
    if (isTouchPad(event.touchId)) return;
    // SDL gives finger positions as fractions of the window: 0.5 on a screen 800 wide is 400.
    const Point place{double{event.x} * _screen.width(), double{event.y} * _screen.height()};
    if (event.type == SDL_FINGERDOWN) {
        input().fingerDown(event.fingerId, place);
    } else if (event.type == SDL_FINGERUP) {
        input().fingerUp(event.fingerId, place);
    } else {
        input().fingerMove(event.fingerId, place);
    }
}

void EventTranslator::onKey(const SDL_KeyboardEvent& event) {
    // In many layouts the right Alt key types characters, so only the left one makes shortcuts.
    const auto held = [&](int keys) { return (event.keysym.mod & keys) != 0; };
    // Set before the key is looked up, so that keys without a code refresh the modifiers too.
    _modifiers = {.shift = held(KMOD_SHIFT), .control = held(KMOD_CTRL), .alt = held(KMOD_LALT)};

    const auto code = keyCodeOf(event.keysym);
    if (!code) return;
    // Repeats of a held key also arrive as presses, so `keyDown` can come several times before one
    // `keyUp`.
    if (event.state == SDL_PRESSED) {
        input().keyDown(*code, _modifiers);
    } else {
        input().keyUp(*code, _modifiers);
    }
}

}  // namespace tw
