/*
 * Turns an X window dump into closely packed pixels that can be compared or saved as a PNG. The
 * header tells where the pixels begin and how far apart the rows are. Header and pixels are both
 * read through wordAt, so a dump that ends early throws.
 */
#include "realwindow/Screenshot.h"

#include <arpa/inet.h>
#include <cairo.h>

#include <cstring>

#include "runtime/object/Error.h"

namespace tw::realwindow {
namespace {

/// The places, among the big-endian words that a dump begins with, of those that are needed here.
enum class Header { Size = 0, Width = 4, Height = 5, BytesPerLine = 12, ColorCount = 19 };

constexpr std::size_t COLOR_SIZE = 12;

std::uint32_t wordAt(std::string_view dump, std::size_t offset) {
    std::uint32_t word = 0;
    if (offset + sizeof word > dump.size()) throw Error("The dump of the screen is cut short");
    // Copied because the offset need not be aligned for a 32-bit word.
    std::memcpy(&word, dump.data() + offset, sizeof word);
    return word;
}

int read(std::string_view dump, Header field) {
    return static_cast<int>(ntohl(wordAt(dump, 4 * static_cast<std::size_t>(field))));
}

}  // namespace

Screenshot::Screenshot(std::string_view dump) : _width(read(dump, Header::Width)), _height(read(dump, Header::Height)) {
    // The pixels come after the header and the color table: a header of 100 bytes and 256 colors
    // put them at 3172.
    const std::size_t start = read(dump, Header::Size) + COLOR_SIZE * read(dump, Header::ColorCount);
    const std::size_t stride = read(dump, Header::BytesPerLine);
    for (int y = 0; y < _height; ++y) {
        // Rows may be padded, so they are stepped by the stride and not by the width. The mask
        // drops the unused top byte, which would otherwise count in comparisons.
        for (int x = 0; x < _width; ++x) _pixels.push_back(wordAt(dump, start + y * stride + 4 * x) & 0xFFFFFF);
    }
}

void Screenshot::savePng(const std::string& path) const {
    // Cairo wants memory it may write to, hence a copy, which has to outlive the surface.
    auto pixels = _pixels;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_RGB24, _width, _height, 4 * _width);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw Error("Can not write " + path + ": " + cairo_status_to_string(status));
}

}  // namespace tw::realwindow
