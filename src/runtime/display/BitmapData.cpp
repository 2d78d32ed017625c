/*
 * Holds a picture as plain numbers, row by row, with colours not multiplied by their alpha, so
 * that they read back unchanged. Cairo needs multiplied ones, so a separate raster is built when
 * first asked for and dropped at the next change. Methods that alter the pixels of a picture in
 * use finish with changed(), which drops that raster and marks the viewers dirty. An empty pixel
 * vector is what marks a disposed picture.
 */
#include "runtime/display/BitmapData.h"

#include <png.h>

#include <algorithm>
#include <bit>
#include <utility>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Painter.h"
#include "runtime/display/Pixels.h"
#include "runtime/display/Raster.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

/// A PNG picture on its way in or out.
struct Png : png_image {
    // The library names channels in the order of bytes in memory, but a pixel here is one 32-bit
    // number. On a little-endian machine the lowest byte, blue, comes first.
    static constexpr png_uint_32 FORMAT =
        std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    // A copy would share the library's internal state, and both destructors would free it.
    Png(const Png&) = delete;
    Png& operator=(const Png&) = delete;
    ~Png() { png_image_free(this); }

    // The library returns 0 on failure and leaves the reason in its message field. The action is
    // the verb in the error text, such as "read".
    void check(int succeeded, const std::string& action) const {
        if (!succeeded) throw Error("Can't " + action + " a PNG picture: " + message);
    }
};

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : _width(width), _height(height), _transparent(transparent) {
    // Checked before any pixels are allocated; the largest picture takes 8192 * 8192 * 4 bytes, or
    // 256 MiB.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
        throw Error("Invalid bitmap size " + std::to_string(width) + " by " + std::to_string(height));
    }
    // The index just past the last row is the number of pixels: for 4 by 3 it is 3 * 4 + 0 = 12.
    _pixels.assign(indexOf(0, height), stored(fillColor));
}

void BitmapData::describe(ClassBuilder<BitmapData>& type) {
    type.constructor<int, int, bool, std::uint32_t>({true, 0xFFFFFFFF});
    type.property("width", &BitmapData::width);
    type.property("height", &BitmapData::height);
    type.property("rect", &BitmapData::rect);
    type.property("transparent", &BitmapData::transparent);
    type.method("getPixel", &BitmapData::getPixel);
    type.method("getPixel32", &BitmapData::getPixel32);
    type.method("setPixel32", &BitmapData::setPixel32);
    type.method("fillRect", &BitmapData::fillRect);
    type.method("copyPixels", &BitmapData::copyPixels);
    type.method("draw", &BitmapData::draw, {toValue(Matrix{})});
    type.method("clone", &BitmapData::clone);
    type.method("dispose", &BitmapData::dispose);
}

// The first call reads only the header. The constructor then checks the size and allocates the
// pixels before the second call decodes into them. A row stride of 0 means rows without padding,
// as the vector has them.
Ref<BitmapData> BitmapData::decodePng(std::string_view bytes) {
    Png png;
    png.check(png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()), "read");
    auto data = make<BitmapData>(toInt32(png.width), toInt32(png.height));
    png.format = Png::FORMAT;
    png.check(png_image_finish_read(&png, nullptr, data->_pixels.data(), 0, nullptr), "read");
    return data;
}

std::string BitmapData::encodePng() const {
    Png png;
    png.width = width();
    png.height = height();
    png.format = Png::FORMAT;
    // An upper bound worked out from the size and format set above. Writing replaces it by the
    // true length, to which the result is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    png.check(png_image_write_to_memory(&png, bytes.data(), &size, 0, _pixels.data(), 0, nullptr), "write");
    return bytes.substr(0, size);
}

int BitmapData::width() const {
    checkUsable();
    return _width;
}

int BitmapData::height() const {
    checkUsable();
    return _height;
}

Rect BitmapData::rect() const {
    return {0, 0, static_cast<double>(width()), static_cast<double>(height())};
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    return holds(x, y) ? _pixels[indexOf(x, y)] : 0;
}

void BitmapData::setPixel32(int x, int y, std::uint32_t color) {
    // Returns before changed(), so a write outside the picture causes no redrawing.
    if (!holds(x, y)) return;
    _pixels[indexOf(x, y)] = stored(color);
    changed();
}

std::uint32_t BitmapData::getPixel(int x, int y) const {
    return getPixel32(x, y) & ~OPAQUE_BLACK;
}

void BitmapData::fillRect(const Rect& area, std::uint32_t color) {
    // Clipping comes before indexing. In a picture of 4 by 4, an area at (2, 3) of 5 by 5 shrinks
    // to 2 by 1, which fills two pixels from index 14.
    const Rect inside = area.rounded().intersection(rect());
    for (int y = toInt32(inside.y); y < inside.bottom(); ++y) {
        std::fill_n(&_pixels[indexOf(toInt32(inside.x), y)], toInt32(inside.width), stored(color));
    }
    changed();
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& area, Point destination) {
    // Copies from a clone, since overlapping areas would otherwise read pixels that this loop has
    // already overwritten.
    if (&source == this) return copyPixels(*clone(), area, destination);
    const Rect from = area.rounded();
    const Point shift = Point{roundHalfUp(destination.x), roundHalfUp(destination.y)} - from.topLeft();
    // Clips to the source, moves, then clips to this picture. An area from -2 to 8 with
    // destination 0 has a shift of 2: the source part 0 to 8 lands on 2 to 10, of which a picture
    // 6 wide takes 2 to 6.
    const Rect to = from.intersection(source.rect()).translated(shift).intersection(rect());
    for (int y = toInt32(to.y); y < to.bottom(); ++y) {
        const auto* row = &source._pixels[source.indexOf(toInt32(to.x - shift.x), toInt32(y - shift.y))];
        std::transform(row, row + toInt32(to.width), &_pixels[indexOf(toInt32(to.x), y)],
                       [this](std::uint32_t color) { return stored(color); });
    }
    changed();
}

// Paints the object alone on a blank raster first and then blends that over the pixels, so that
// the stored numbers need not pass through cairo.
void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) {
    Raster drawn(width(), height());
    drawn.paint({}, [&](cairo_t* context) { Painter::paintAlone(source, {context, matrix, 1, rect()}); });
    const PixelBuffer buffer = drawn.pixels();
    auto pixel = _pixels.begin();
    for (int y = 0; y < _height; ++y) {
        for (const std::uint32_t top : rowOf(buffer, y)) {
            // Pixels that the object left blank are skipped, because multiplying by the alpha and
            // dividing again could change them by rounding.
            if (top != 0) *pixel = unpremultiplied(over(top, premultiplied(*pixel)));
            ++pixel;
        }
    }
    changed();
}

Ref<BitmapData> BitmapData::clone() const {
    auto copy = make<BitmapData>(width(), height(), _transparent);
    copy->_pixels = _pixels;
    return copy;
}

void BitmapData::dispose() {
    // Assigning a new vector gives the memory back, which clear() would not do.
    _pixels = std::vector<std::uint32_t>();
    changed();
}

// Builds the raster on first use and keeps it until changed(). For example, half-transparent red
// 0x80FF0000 is multiplied to 0x80800000. The pointer stays the picture's own and must not be held
// across a change.
const Raster* BitmapData::raster() const {
    if (_raster || isDisposed()) return _raster.get();
    _raster = std::make_shared<Raster>(_width, _height, !_transparent);
    const PixelBuffer buffer = _raster->pixels();
    for (int y = 0; y < _height; ++y) {
        const auto* row = &_pixels[indexOf(0, y)];
        std::transform(row, row + _width, rowOf(buffer, y).begin(), premultiplied);
    }
    return _raster.get();
}

// Drops dead viewers and any earlier entry of this one before adding it, so that repeated painting
// does not lengthen the list. The references are weak and keep no viewer alive.
void BitmapData::showOn(const DisplayObject& viewer) const {
    std::erase_if(_viewers, [&](const auto& known) { return known.expired() || known.lock().get() == &viewer; });
    _viewers.push_back(share(const_cast<DisplayObject&>(viewer)));
}

void BitmapData::checkUsable() const {
    if (isDisposed()) throw Error("The bitmap data has been disposed of");
}

bool BitmapData::holds(int x, int y) const {
    checkUsable();
    return x >= 0 && x < _width && y >= 0 && y < _height;
}

std::size_t BitmapData::indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * _width + x;
}

// Keeps the alpha of an opaque picture at 255: there 0x00123456 is stored as 0xFF123456.
std::uint32_t BitmapData::stored(std::uint32_t color) const {
    return _transparent ? color : color | OPAQUE_BLACK;
}

void BitmapData::changed() {
    _raster.reset();
    // The list is emptied before anyone is told, so a viewer that registers meanwhile does not
    // disturb the loop. Further changes before the next paint find no one left to tell.
    for (const auto& known : std::exchange(_viewers, {})) {
        if (const auto viewer = known.lock()) viewer->markDirty();
    }
}

}  // namespace tw
