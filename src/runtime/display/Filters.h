#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/display/Screen.h"
#include "runtime/object/Object.h"

namespace tw {

/// An effect on the picture of a display object. Its lengths are pixels of the screen, whatever the object's scale.
///
/// The classes are registered as "runtime.display::DropShadowFilter" and so on.
class Filter : public Object {
public:
    static void describe(ClassBuilder<Filter>& type);

    [[nodiscard]] virtual Ref<Filter> clone() const = 0;
    /// How far, across and down, the effect reaches beyond the picture.
    [[nodiscard]] virtual Point reach() const { return {}; }
    /// Changes pixels whose colours are premultiplied by their alpha.
    virtual void apply(const PixelBuffer& picture) const = 0;
};

/// The settings that a glow and a shadow share: both are a blurred, coloured copy of the picture's outline.
struct Halo {
    std::uint32_t color = 0;
    double alpha = 1;
    /// The size of the box that blurs, up to 255.
    double blurX = 4;
    double blurY = 4;
    /// Multiplies the blurred outline's opacity.
    double strength = 1;
    /// How often the blur is applied, up to 15.
    int quality = 1;
    /// Inside the outline instead of around it.
    bool inner = false;
    /// Leaves a hole where the picture was.
    bool knockout = false;
};

class GlowFilter : public Filter, public Halo {
public:
    GlowFilter() : Halo{.color = 0xFF0000, .blurX = 6, .blurY = 6, .strength = 2} {}
    static void describe(ClassBuilder<GlowFilter>& type);

    Ref<Filter> clone() const override;
    Point reach() const override;
    void apply(const PixelBuffer& picture) const override;
};

class DropShadowFilter : public Filter, public Halo {
public:
    static void describe(ClassBuilder<DropShadowFilter>& type);

    double distance = 4;
    /// Degrees, clockwise from the right.
    double angle = 45;
    /// Shows the whole shadow and not the picture.
    bool hideObject = false;

    Ref<Filter> clone() const override;
    Point reach() const override;
    void apply(const PixelBuffer& picture) const override;
};

/// Makes each of red, green, blue and alpha a weighted sum of all four, plus an offset on the scale of 0 to 255.
class ColorMatrixFilter : public Filter {
public:
    /// Starts as the matrix that changes nothing.
    ColorMatrixFilter();
    explicit ColorMatrixFilter(const ColorTransform& transform);
    static void describe(ClassBuilder<ColorMatrixFilter>& type);

    /// Four rows of five numbers. Missing numbers are 0, further ones are dropped.
    [[nodiscard]] const std::vector<double>& matrix() const { return _matrix; }
    void setMatrix(std::vector<double> matrix);

    Ref<Filter> clone() const override;
    void apply(const PixelBuffer& picture) const override;

private:
    std::vector<double> _matrix;
};

}  // namespace tw
