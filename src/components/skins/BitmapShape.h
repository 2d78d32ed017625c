#pragma once

#include "runtime/display/Shape.h"

namespace tw {

/// A rectangle with a size of its own, filled with one picture that is placed, stretched or tiled in it.
class BitmapShape : public Shape {
public:
    /// The edges that the picture keeps to. With neither of two opposite ones it is centred, with both stretched.
    static constexpr int CENTER = 0;
    static constexpr int LEFT = 1;
    static constexpr int RIGHT = 2;
    static constexpr int TOP = 4;
    static constexpr int BOTTOM = 8;
    static constexpr int TOP_LEFT = TOP | LEFT;
    static constexpr int TOP_RIGHT = TOP | RIGHT;
    static constexpr int BOTTOM_LEFT = BOTTOM | LEFT;
    static constexpr int BOTTOM_RIGHT = BOTTOM | RIGHT;
    static constexpr int H_STRETCH = LEFT | RIGHT;
    static constexpr int H_STRETCH_TOP = H_STRETCH | TOP;
    static constexpr int H_STRETCH_BOTTOM = H_STRETCH | BOTTOM;
    static constexpr int V_STRETCH = TOP | BOTTOM;
    static constexpr int V_STRETCH_LEFT = V_STRETCH | LEFT;
    static constexpr int V_STRETCH_RIGHT = V_STRETCH | RIGHT;
    static constexpr int STRETCH = H_STRETCH | V_STRETCH;

    explicit BitmapShape(Ref<BitmapData> bitmap = nullptr, int align = CENTER, bool smooth = false, bool repeat = false)
        : _bitmap(std::move(bitmap)), _align(align), _smooth(smooth), _repeat(repeat) {}
    static void describe(ClassBuilder<BitmapShape>& type);

    /// The shape takes the size of a new picture. Without a picture, what was drawn stays.
    [[nodiscard]] const Ref<BitmapData>& bitmap() const { return _bitmap; }
    void setBitmap(Ref<BitmapData> bitmap);
    [[nodiscard]] int align() const { return _align; }
    void setAlign(int align);
    [[nodiscard]] bool smooth() const { return _smooth; }
    void setSmooth(bool smooth);
    /// Without it, the picture's edge pixels continue outward.
    [[nodiscard]] bool repeat() const { return _repeat; }
    void setRepeat(bool repeat);

    double width() const override { return _width; }
    void setWidth(double width) override;
    double height() const override { return _height; }
    void setHeight(double height) override;

protected:
    void construct() override;

private:
    void redraw();

    Ref<BitmapData> _bitmap;
    int _align;
    bool _smooth;
    bool _repeat;
    double _width = 0;
    double _height = 0;
};

}  // namespace tw
