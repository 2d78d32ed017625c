#pragma once

#include <string>

#include "runtime/display/Screen.h"

namespace tw {

/// A screen in memory. So that tests which never look stay fast, it is drawn only when it is looked at or watched.
class OffscreenScreen final : public Screen {
public:
    /// Changes the size, and tells the running program.
    void resize(int width, int height);
    /// A watched screen is drawn at the end of every turn, as a real one is.
    void setWatched(bool watched) { _watched = watched; }

    /// The colour 0xRRGGBB that the running program shows there now. Throws outside the screen.
    [[nodiscard]] std::uint32_t pixel(int x, int y);
    /// All that it shows now, row by row, as 0xFFRRGGBB.
    [[nodiscard]] std::vector<std::uint32_t> pixels();
    /// Writes what it shows now to a real file.
    void savePng(const std::string& path);

    /// How many pictures were presented, and the parts of the latest.
    [[nodiscard]] int drawnFrames() const { return _drawnFrames; }
    [[nodiscard]] const std::vector<Rect>& drawnParts() const { return _drawnParts; }
    [[nodiscard]] Cursor cursor() const { return _cursor; }
    [[nodiscard]] const std::optional<Rect>& textInput() const { return _textInput; }

    int width() const override { return _width; }
    int height() const override { return _height; }
    bool isWatched() const override { return _watched; }
    PixelBuffer picture() override;
    void present(const std::vector<Rect>& parts) override;
    void setCursor(Cursor cursor) override { _cursor = cursor; }
    void setTextInput(const std::optional<Rect>& field) override { _textInput = field; }

private:
    int _width = 800;
    int _height = 600;
    bool _watched = false;
    std::vector<std::uint32_t> _pixels;
    int _drawnFrames = 0;
    std::vector<Rect> _drawnParts;
    Cursor _cursor = Cursor::Arrow;
    std::optional<Rect> _textInput;
};

}  // namespace tw
