#pragma once

#include <cstdint>

#include "runtime/display/InputEvents.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseButtonEvent;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace tw {

class Screen;

/// Passes what SDL reports of the window and of the user on to the running program.
class EventTranslator {
public:
    explicit EventTranslator(const Screen& screen) : _screen(screen) {}

    void deliver(const SDL_Event& event);

private:
    void onWindow(const SDL_WindowEvent& event);
    void onButton(const SDL_MouseButtonEvent& event);
    void onFinger(const SDL_TouchFingerEvent& event);
    void onKey(const SDL_KeyboardEvent& event);

    const Screen& _screen;
    Modifiers _modifiers;  // as of the event in hand: SDL's own state is that after the last one in the queue
};

}  // namespace tw
