#include "hosts/desktop/Window.h"

#include <SDL.h>

#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"

namespace tw {
namespace {

/// A window manager that has left the size alone for so long has had its last word.
constexpr Uint64 SETTLED_MILLISECONDS = 200;

void setHints() {
    // With software GL, an accelerated surface costs 200 ms and 90 MiB.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also reaches the program, instead of being
    // spent on the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The input router makes mouse events of fingers, and touches of the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

/// For want of a display SDL falls back on drivers that show nothing.
bool isUnseen(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

WindowSize screenSize() {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(0, &bounds) != 0) throw Error(std::string("There is no display: ") + SDL_GetError());
    return {bounds.w, bounds.h};
}

SDL_Rect toSdl(const Rect& rect) {
    return {toInt32(rect.x), toInt32(rect.y), toInt32(rect.width), toInt32(rect.height)};
}

}  // namespace

// Video is the first member of Window, so SDL is running before the window and cursors are made
// and quits only after they are freed. A constructor that throws gets no destructor call, which is
// why the failure path quits SDL itself.
Window::Video::Video() {
    setHints();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || isUnseen(SDL_GetCurrentVideoDriver())) {
        SDL_Quit();
        throw Error("There is no display to open a window on");
    }
    // Other systems, such as Wayland, have only accelerated surfaces.
    if (SDL_GetCurrentVideoDriver() != std::string_view("x11")) SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

Window::Video::~Video() {
    SDL_Quit();
}

void Window::Free::operator()(SDL_Cursor* cursor) const {
    SDL_FreeCursor(cursor);
}

void Window::Free::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void Window::Free::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

Window::Window(const std::string& title, std::optional<WindowSize> fixedSize) {
    const WindowSize wanted = fixedSize ? *fixedSize : screenSize();
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wanted.width,
                                   wanted.height, fixedSize ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP));
    if (!_window) throw Error(std::string("Can not open a window: ") + SDL_GetError());
    awaitSize(wanted);
}

// A window manager may grant another size than was asked for, and says so through events, hence
// the pumping. The wait ends at the wanted size or after 200 ms without a change; a change at 150
// ms extends it to about 350 ms.
void Window::awaitSize(WindowSize wanted) const {
    SDL_PumpEvents();
    WindowSize last = size();
    Uint64 lastChange = SDL_GetTicks64();
    while (last != wanted && SDL_GetTicks64() - lastChange < SETTLED_MILLISECONDS) {
        SDL_Delay(5);
        SDL_PumpEvents();
        if (size() != last) lastChange = SDL_GetTicks64();
        last = size();
    }
}

WindowSize Window::size() const {
    WindowSize size{};
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

SDL_Surface& Window::surface() const {
    if (SDL_Surface* surface = SDL_GetWindowSurface(_window.get())) return *surface;
    throw Error(std::string("Can not draw in the window: ") + SDL_GetError());
}

PixelBuffer Window::picture() {
    const SDL_Surface* target = &surface();
    if (target->format->format != SDL_PIXELFORMAT_XRGB8888) {
        if (!_standIn || _standIn->w != target->w || _standIn->h != target->h) {
            _standIn.reset(SDL_CreateRGBSurfaceWithFormat(0, target->w, target->h, 32, SDL_PIXELFORMAT_XRGB8888));
            if (!_standIn) throw Error(std::string("Can not draw in the window: ") + SDL_GetError());
        }
        target = _standIn.get();
    }
    // SDL gives the pitch in bytes and the buffer counts in pixels of four bytes: a pitch of 3200
    // makes a stride of 800.
    return {static_cast<std::uint32_t*>(target->pixels), target->w, target->h, target->pitch / 4};
}

void Window::present(const std::vector<Rect>& parts) {
    std::vector<SDL_Rect> areas;
    for (const Rect& part : parts) {
        // This is a copy because SDL_BlitSurface writes the clipped rectangle back into its last
        // argument; the entry in areas stays as it was for the update below.
        SDL_Rect area = areas.emplace_back(toSdl(part));
        if (_standIn) SDL_BlitSurface(_standIn.get(), &areas.back(), &surface(), &area);
    }
    SDL_UpdateWindowSurfaceRects(_window.get(), areas.data(), static_cast<int>(areas.size()));
}

// Pushes the whole window surface out again as it stands, without any drawing by the stage.
void Window::repaint() {
    SDL_UpdateWindowSurface(_window.get());
}

void Window::setCursor(Cursor cursor) {
    // Indexed by the value of Cursor, so the order must follow that enumeration and the length
    // must match _cursors. Each cursor is created at its first use and then kept, since SDL goes
    // on using the one that is set.
    constexpr std::array SHAPES{SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND, SDL_SYSTEM_CURSOR_IBEAM};
    const auto index = static_cast<std::size_t>(cursor);
    if (!_cursors.at(index)) _cursors[index].reset(SDL_CreateSystemCursor(SHAPES[index]));
    SDL_SetCursor(_cursors[index].get());
}

void Window::setTextInput(const std::optional<Rect>& field) {
    if (field) {
        const SDL_Rect area = toSdl(*field);
        // Tells input methods where the field is, so that their candidate windows can open beside
        // it.
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    } else if (SDL_HasScreenKeyboardSupport()) {
        // With real keys it stays on, or SDL would drop what is typed before the click on a field has been handled.
        SDL_StopTextInput();
    }
}

}  // namespace tw
