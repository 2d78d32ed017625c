#pragma once

#include "runtime/display/Shape.h"

namespace tw {

/// The look of an unskinned control: a filled box whose outline and corners stay crisp at any size.
class PlainSkin : public Shape {
public:
    struct Look {
        std::uint32_t fill;
        std::uint32_t outline;
        double cornerRadius = 3;
    };

    /// A class of such skins, to serve as a style's default.
    [[nodiscard]] static ClassRef classOfLook(const Look& look);

    explicit PlainSkin(const Look& look);

    double width() const override { return _width; }
    void setWidth(double width) override { resize(width, _height); }
    double height() const override { return _height; }
    void setHeight(double height) override { resize(_width, height); }

private:
    void resize(double width, double height);
    void fillBox(const Rect& box, double radius, std::uint32_t color);

    Look _look;
    double _width = 0;
    double _height = 0;
};

}  // namespace tw
