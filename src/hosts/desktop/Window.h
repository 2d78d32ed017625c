#pragma once

#include <array>
#include <memory>

#include "hosts/desktop/Options.h"
#include "runtime/display/Screen.h"

struct SDL_Cursor;
struct SDL_Surface;
struct SDL_Window;

namespace tw {

/// The real window, which the stage is drawn straight into.
class Window final : public Screen {
public:
    /// Covers the screen unless it is given a size, and returns once its size has settled. Throws when there is no
    /// display.
    Window(const std::string& title, std::optional<WindowSize> fixedSize);

    /// Shows the picture again, after the display has lost it.
    void repaint();

    int width() const override { return size().width; }
    int height() const override { return size().height; }
    PixelBuffer picture() override;
    void present(const std::vector<Rect>& parts) override;
    void setCursor(Cursor cursor) override;
    void setTextInput(const std::optional<Rect>& field) override;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    struct Free {
        void operator()(SDL_Cursor* cursor) const;
        void operator()(SDL_Surface* surface) const;
        void operator()(SDL_Window* window) const;
    };

    [[nodiscard]] WindowSize size() const;
    [[nodiscard]] SDL_Surface& surface() const;
    void awaitSize(WindowSize wanted) const;

    Video _video;
    std::unique_ptr<SDL_Window, Free> _window;
    std::unique_ptr<SDL_Surface, Free> _standIn;  // drawn into where the display's pixels are of another format
    std::array<std::unique_ptr<SDL_Cursor, Free>, 3> _cursors;
};

}  // namespace tw
