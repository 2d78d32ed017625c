#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/object/Object.h"

namespace tw {

class DisplayObject;
class Raster;

/// A picture whose pixels, 0xAARRGGBB, read back exactly as they were written.
///
/// A pixel outside it reads as 0 and is not written. After `dispose` it shows as nothing and every use is an error.
class BitmapData : public Object {
public:
    static constexpr int MAX_SIDE = 8192;

    /// Throws unless both sides are from 1 to MAX_SIDE. If not `transparent`, every pixel's alpha is always 255.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    static void describe(ClassBuilder<BitmapData>& type);

    /// Throws for bytes that are no PNG picture, or too large a one.
    [[nodiscard]] static Ref<BitmapData> decodePng(std::string_view bytes);
    [[nodiscard]] std::string encodePng() const;

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] Rect rect() const;
    [[nodiscard]] bool transparent() const { return _transparent; }

    [[nodiscard]] std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t color);
    /// Without the alpha.
    [[nodiscard]] std::uint32_t getPixel(int x, int y) const;
    void fillRect(const Rect& area, std::uint32_t color);
    /// Replaces pixels, without blending, by those of an area of the source, which may be this picture.
    void copyPixels(const BitmapData& source, const Rect& area, Point destination);
    /// Draws an object over the picture through the matrix, which stands in for the object's own transform.
    void draw(const DisplayObject& source, const Matrix& matrix = {});
    [[nodiscard]] Ref<BitmapData> clone() const;

    /// Frees the pixels. Doing it again is harmless.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return _pixels.empty(); }

    /// For the renderer: the pixels in the form to draw from; null after disposal.
    [[nodiscard]] const Raster* raster() const;
    /// For an object that shows the picture: has it drawn again at the next change. Called each time it paints.
    void showOn(const DisplayObject& viewer) const;

private:
    void checkUsable() const;
    [[nodiscard]] bool holds(int x, int y) const;
    [[nodiscard]] std::size_t indexOf(int x, int y) const;
    [[nodiscard]] std::uint32_t stored(std::uint32_t color) const;
    void changed();

    int _width;
    int _height;
    bool _transparent;
    std::vector<std::uint32_t> _pixels;
    mutable Ref<Raster> _raster;
    mutable std::vector<Weak<DisplayObject>> _viewers;
};

}  // namespace tw
