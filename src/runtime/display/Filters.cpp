/*
 * Changes the pixels of a picture in place, either by laying a blurred, tinted copy of its opacity
 * around or inside it, or by recomputing each colour with a matrix. For a glow or shadow,
 * applyHalo copies the alpha into an Outline, blurs that, shifts it and combines it with every
 * pixel. The buffer is not enlarged, so it needs a margin as wide as reach tells beforehand, or
 * the effect is cut off at its edges.
 */
#include "runtime/display/Filters.h"

#include <cmath>
#include <numbers>

#include "runtime/display/Pixels.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {
namespace {

constexpr std::size_t MATRIX_COLUMNS = 5;
constexpr std::size_t MATRIX_SIZE = 4 * MATRIX_COLUMNS;

/// Not-a-number counts as 0.
double limited(double value, double highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

std::uint32_t toChannel(double value) {
    return static_cast<std::uint32_t>(std::lrint(limited(value, 255)));
}

// With 0 passes the outline stays unblurred and the halo has hard edges.
int passesOf(const Halo& halo) {
    return std::clamp(halo.quality, 0, 15);
}

/// How far a box of that size reaches to each side of its middle pixel.
double radiusOf(double blur) {
    // A blur of 4 gives 1.5, as 1.5 + 1 + 1.5 is 4. Sizes up to 1 give 0, which leaves the outline
    // as it is.
    return limited((blur - 1) / 2, 127);
}

// Every pass spreads the outline by one more radius, and part of a pixel counts as a whole one: a
// blur of 6 has radius 2.5, so three passes reach 9 pixels.
Point reachOf(const Halo& halo, Point offset) {
    return {std::ceil(radiusOf(halo.blurX)) * passesOf(halo) + std::abs(offset.x),
            std::ceil(radiusOf(halo.blurY)) * passesOf(halo) + std::abs(offset.y)};
}

// Rounded to whole pixels, because applyHalo looks up single pixels: distance 4 at 45 degrees
// gives 2.83 each way and so (3, 3). A negative distance keeps its sign and throws the shadow the
// opposite way.
Point offsetOf(const DropShadowFilter& shadow) {
    const double distance = std::copysign(limited(std::abs(shadow.distance), 255), shadow.distance);
    const double angle = std::isfinite(shadow.angle) ? shadow.angle * std::numbers::pi / 180 : 0;
    return {std::round(distance * std::cos(angle)), std::round(distance * std::sin(angle))};
}

/// A picture's opacity, from 0 to 255; 0 outside it.
class Outline {
public:
    explicit Outline(const PixelBuffer& picture) : _width(picture.width), _height(picture.height) {
        for (int y = 0; y < _height; ++y) {
            for (const std::uint32_t pixel : rowOf(picture, y)) _values.push_back(static_cast<float>(alphaOf(pixel)));
        }
    }

    [[nodiscard]] float at(int x, int y) const {
        return x >= 0 && x < _width && y >= 0 && y < _height ? _values[static_cast<std::size_t>(y) * _width + x] : 0;
    }

    // The first call leaves the picture transposed, so the second runs along the former columns
    // and turns it back upright.
    void blur(double radiusX, double radiusY) {
        blurRowsAndTranspose(radiusX);
        blurRowsAndTranspose(radiusY);
    }

private:
    void blurRowsAndTranspose(double radius) {
        const int whole = toInt32(radius);
        const double rim = radius - whole;
        std::vector<float> blurred(_values.size());
        for (int y = 0; y < _height; ++y) {
            double sum = 0;
            // Sums the window as it stands one pixel before the row, so that the loop below need
            // only add the pixel that enters and take off the one that leaves. The time per pixel
            // thus does not depend on the radius.
            for (int x = 0; x < whole; ++x) sum += at(x, y);
            for (int x = 0; x < _width; ++x) {
                const double left = at(x - whole - 1, y);
                sum += at(x + whole, y) - left;
                // The pixels just outside the window count by the fraction rim. With radius 1.5, a
                // lone 255 becomes 63.75 on itself and its two neighbours and 31.875 one pixel
                // further out, which again makes 255.
                const double mean = (sum + rim * (left + at(x + whole + 1, y))) / (2 * radius + 1);
                blurred[static_cast<std::size_t>(x) * _height + y] = static_cast<float>(mean);
            }
        }
        _values = std::move(blurred);
        std::swap(_width, _height);
    }

    int _width;
    int _height;
    std::vector<float> _values;
};

std::uint32_t combine(const Halo& halo, std::uint32_t shade, std::uint32_t pixel, bool hideObject) {
    if (halo.inner) {
        const std::uint32_t inside = faded(shade, alphaOf(pixel));
        // The two parts together keep the pixel's alpha: at alpha 255, a shade of 100 leaves 155
        // for the picture. An inner halo therefore never changes the silhouette.
        return halo.knockout || hideObject ? inside : inside + faded(pixel, 255 - alphaOf(shade));
    }
    if (halo.knockout) return faded(shade, 255 - alphaOf(pixel));
    return hideObject ? shade : over(pixel, shade);
}

void applyHalo(const Halo& halo, Point offset, bool hideObject, const PixelBuffer& picture) {
    // Holds its own copy of the alpha, so overwriting the pixels below cannot disturb later
    // lookups.
    Outline outline(picture);
    for (int pass = 0; pass < passesOf(halo); ++pass) outline.blur(radiusOf(halo.blurX), radiusOf(halo.blurY));
    const int dx = toInt32(offset.x);
    const int dy = toInt32(offset.y);
    for (int y = 0; y < picture.height; ++y) {
        const auto row = rowOf(picture, y);
        for (int x = 0; x < picture.width; ++x) {
            const double blurred = outline.at(x - dx, y - dy);
            // An inner halo uses what the blurred outline lacks, so it is strongest near the edge.
            // Strength is cut off at 255 before alpha applies: 200 at strength 2 becomes 255, and
            // alpha 0.5 makes that 128.
            const double density = limited((halo.inner ? 255 - blurred : blurred) * halo.strength, 255);
            const std::uint32_t shade = faded(halo.color | OPAQUE_BLACK, toChannel(density * halo.alpha));
            row[x] = combine(halo, shade, row[x], hideObject);
        }
    }
}

template <class T>
void describeHalo(ClassBuilder<T>& type) {
    type.template extends<Filter>();
    type.field("color", &Halo::color);
    type.field("alpha", &Halo::alpha);
    type.field("blurX", &Halo::blurX);
    type.field("blurY", &Halo::blurY);
    type.field("strength", &Halo::strength);
    type.field("quality", &Halo::quality);
    type.field("inner", &Halo::inner);
    type.field("knockout", &Halo::knockout);
}

}  // namespace

void Filter::describe(ClassBuilder<Filter>& type) {
    type.method("clone", &Filter::clone);
}

void GlowFilter::describe(ClassBuilder<GlowFilter>& type) {
    describeHalo(type);
}

Ref<Filter> GlowFilter::clone() const {
    auto copy = make<GlowFilter>();
    // Assigns the Halo part alone, so that what the Object base holds stays the copy's own.
    static_cast<Halo&>(*copy) = *this;
    return copy;
}

Point GlowFilter::reach() const {
    return reachOf(*this, {});
}

void GlowFilter::apply(const PixelBuffer& picture) const {
    applyHalo(*this, {}, false, picture);
}

void DropShadowFilter::describe(ClassBuilder<DropShadowFilter>& type) {
    describeHalo(type);
    type.field("distance", &DropShadowFilter::distance);
    type.field("angle", &DropShadowFilter::angle);
    type.field("hideObject", &DropShadowFilter::hideObject);
}

Ref<Filter> DropShadowFilter::clone() const {
    auto copy = make<DropShadowFilter>();
    static_cast<Halo&>(*copy) = *this;
    copy->distance = distance;
    copy->angle = angle;
    // A setting added to this class has to be copied here too, since the assignment above covers
    // only those of Halo.
    copy->hideObject = hideObject;
    return copy;
}

Point DropShadowFilter::reach() const {
    return reachOf(*this, offsetOf(*this));
}

void DropShadowFilter::apply(const PixelBuffer& picture) const {
    applyHalo(*this, offsetOf(*this), hideObject, picture);
}

ColorMatrixFilter::ColorMatrixFilter() : ColorMatrixFilter(ColorTransform{}) {}

// clang-format off
ColorMatrixFilter::ColorMatrixFilter(const ColorTransform& transform)
    : _matrix{transform.redMultiplier, 0, 0, 0, transform.redOffset,
              0, transform.greenMultiplier, 0, 0, transform.greenOffset,
              0, 0, transform.blueMultiplier, 0, transform.blueOffset,
              0, 0, 0, transform.alphaMultiplier, transform.alphaOffset} {}
// clang-format on

void ColorMatrixFilter::describe(ClassBuilder<ColorMatrixFilter>& type) {
    type.extends<Filter>();
    type.property("matrix", &ColorMatrixFilter::matrix, &ColorMatrixFilter::setMatrix);
}

void ColorMatrixFilter::setMatrix(std::vector<double> matrix) {
    _matrix = std::move(matrix);
    // apply reads all twenty numbers without checking the size, so the length has to be made right
    // here.
    _matrix.resize(MATRIX_SIZE);
}

Ref<Filter> ColorMatrixFilter::clone() const {
    auto copy = make<ColorMatrixFilter>();
    copy->_matrix = _matrix;
    return copy;
}

void ColorMatrixFilter::apply(const PixelBuffer& picture) const {
    for (int y = 0; y < picture.height; ++y) {
        for (std::uint32_t& pixel : rowOf(picture, y)) {
            // Wholly transparent pixels stay so, even if the alpha row has an offset.
            if (pixel == 0) continue;
            // The weights apply to colours free of alpha. This copy also lets all four channels
            // read the old values: red 200 with multiplier 0.5 and offset 20 becomes 120.
            const std::uint32_t color = unpremultiplied(pixel);
            const auto channel = [&](std::size_t row) {
                const double* weights = &_matrix[row * MATRIX_COLUMNS];
                return toChannel(weights[0] * redOf(color) + weights[1] * greenOf(color) + weights[2] * blueOf(color) +
                                 weights[3] * alphaOf(color) + weights[4]);
            };
            pixel = premultiplied(pixelOf(channel(3), channel(0), channel(1), channel(2)));
        }
    }
}

}  // namespace tw
