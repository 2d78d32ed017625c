#pragma once

#include <memory>

#include "hosts/desktop/ChildProcess.h"
#include "listening/Recording.h"
#include "realwindow/AudioPipe.h"
#include "realwindow/ScratchFolder.h"
#include "realwindow/Screenshot.h"

namespace tw::realwindow {

/// A desktop for real programs, and the user in front of it: an X server on a free display, a pointer and a keyboard,
/// a speaker that records, and a home directory. It shares nothing with the machine's own, or with another of its kind.
///
/// There is no window manager, so a window as large as the screen lies at its origin. Input returns once it is sent:
/// wait for its effect with `eventually`. Whatever is started here ends with the test program at the latest.
class VirtualDesktop {
public:
    enum class Button { Primary = 1, Secondary = 3, WheelUp = 4, WheelDown = 5 };

    VirtualDesktop(int width, int height);
    ~VirtualDesktop();

    /// The user's home. Storage is in ".local/share", and "bin" is all there is on the programs' search path.
    [[nodiscard]] const ScratchFolder& home() const { return _home; }

    /// Starts a program, given by its full path and its arguments. `settings` ("NAME=value") change its environment.
    [[nodiscard]] std::unique_ptr<ChildProcess> launch(const std::vector<std::string>& command,
                                                       const std::vector<std::string>& settings = {}) const;
    /// Waits until a window of that title shows, and gives it the keyboard.
    void focusWindow(const std::string& title) const;

    void movePointer(int x, int y) const;
    void press(Button button = Button::Primary) const;
    void release(Button button = Button::Primary) const;
    void click(int x, int y, Button button = Button::Primary) const;
    /// One place after another, as fast as they can be sent.
    void click(const std::vector<std::pair<int, int>>& places) const;
    void type(const std::string& text) const;
    /// Presses and releases keys by their X names: "Return", "ctrl+l".
    void pressKeys(const std::string& keys) const;

    [[nodiscard]] Screenshot screenshot() const;
    /// All that the programs have played so far, one stretch of sound after another: the silences while a speaker is
    /// open are included, the time while it is closed is not.
    [[nodiscard]] listening::Recording heard() const;

private:
    void xdotool(const std::vector<std::string>& arguments) const;

    ScratchFolder _home;
    AudioPipe _speaker;
    ChildProcess _server;
    std::string _display;
};

/// Waits until a program has ended, and gives its exit code.
[[nodiscard]] int awaitExit(ChildProcess& program);

}  // namespace tw::realwindow
