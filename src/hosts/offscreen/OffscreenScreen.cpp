/*
 * Holds the screen's picture in a vector and brings it up to date when someone asks to see it. The
 * methods that read pixels first call catchUp(), which finishes the turn and renders the stage;
 * the picture comes from picture() and the record of what was drawn through present().
 */
#include "hosts/offscreen/OffscreenScreen.h"

#include <fstream>

#include "runtime/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/Pixels.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

void catchUp() {
    Runtime::current().finishTurn();
    stage().render();
}

}  // namespace

void OffscreenScreen::resize(int width, int height) {
    // The new size is stored before the program hears of it, since width() and height() answer
    // from these fields.
    _width = width;
    _height = height;
    input().expose();
    input().resize(width, height);
    Runtime::current().finishTurn();
}

std::uint32_t OffscreenScreen::pixel(int x, int y) {
    if (x < 0 || x >= _width || y < 0 || y >= _height) {
        throw Error("The pixel " + std::to_string(x) + ", " + std::to_string(y) + " is outside the screen");
    }
    catchUp();
    // Clears the top byte, so that 0xFF336699 reads as 0x336699.
    return rowOf(picture(), y)[x] & ~OPAQUE_BLACK;
}

std::vector<std::uint32_t> OffscreenScreen::pixels() {
    catchUp();
    // A copy, so that setting the top byte leaves the picture itself untouched.
    auto shown = _pixels;
    for (std::uint32_t& pixel : shown) pixel |= OPAQUE_BLACK;
    return shown;
}

void OffscreenScreen::savePng(const std::string& path) {
    catchUp();
    const auto shot = make<BitmapData>(_width, _height, false);
    for (int y = 0; y < _height; ++y) {
        const auto row = rowOf(picture(), y);
        for (int x = 0; x < _width; ++x) shot->setPixel32(x, y, row[x]);
    }
    // Flushed before the stream is tested, so that an error that shows only when the bytes are
    // written out also throws.
    if (!(std::ofstream(path, std::ios::binary) << shot->encodePng() << std::flush)) throw Error("Can't write " + path);
}

// The buffer follows the current size at each call, so a pointer from an earlier call may be stale
// after a resize. Rows have no padding: the stride is the width.
PixelBuffer OffscreenScreen::picture() {
    _pixels.resize(static_cast<std::size_t>(_width) * _height);
    return {_pixels.data(), _width, _height, _width};
}

void OffscreenScreen::present(const std::vector<Rect>& parts) {
    ++_drawnFrames;
    _drawnParts = parts;
}

}  // namespace tw
