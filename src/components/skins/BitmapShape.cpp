/*
 * Draws a rectangle of a set size with a bitmap fill, placed along each axis by the alignment
 * bits. The setters store their value and call `redraw`, which works out a scale and a shift per
 * axis with `fit` and draws everything anew. Changing the size therefore changes how much of the
 * picture shows, and scales the picture only along an axis that is set to stretch.
 */
#include "components/skins/BitmapShape.h"

#include "runtime/display/BitmapData.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {
namespace {

/// Where a picture lies along one axis.
struct Fit {
    double scale = 1;
    double shift = 0;
};

// With a picture of 40 in a room of 100, the start edge gives scale 1 and shift 0, both edges
// scale 2.5, the end edge shift 60 and neither shift 30. A picture larger than the room gets a
// negative shift when centred or kept to the end, which crops it there.
Fit fit(double picture, double room, bool toStart, bool toEnd) {
    if (toStart) return {.scale = toEnd ? room / picture : 1};
    return {.shift = toEnd ? room - picture : (room - picture) / 2};
}

}  // namespace

void BitmapShape::describe(ClassBuilder<BitmapShape>& type) {
    type.extends<Shape>();
    type.constructor<Ref<BitmapData>, int, bool, bool>({Value(), CENTER, false, false});
    type.property("bitmap", &BitmapShape::bitmap, &BitmapShape::setBitmap);
    type.property("align", &BitmapShape::align, &BitmapShape::setAlign);
    type.property("smooth", &BitmapShape::smooth, &BitmapShape::setSmooth);
    type.property("repeat", &BitmapShape::repeat, &BitmapShape::setRepeat);
    type.constant("CENTER", CENTER);
    type.constant("LEFT", LEFT);
    type.constant("RIGHT", RIGHT);
    type.constant("TOP", TOP);
    type.constant("BOTTOM", BOTTOM);
    type.constant("TOP_LEFT", TOP_LEFT);
    type.constant("TOP_RIGHT", TOP_RIGHT);
    type.constant("BOTTOM_LEFT", BOTTOM_LEFT);
    type.constant("BOTTOM_RIGHT", BOTTOM_RIGHT);
    type.constant("H_STRETCH", H_STRETCH);
    type.constant("H_STRETCH_TOP", H_STRETCH_TOP);
    type.constant("H_STRETCH_BOTTOM", H_STRETCH_BOTTOM);
    type.constant("V_STRETCH", V_STRETCH);
    type.constant("V_STRETCH_LEFT", V_STRETCH_LEFT);
    type.constant("V_STRETCH_RIGHT", V_STRETCH_RIGHT);
    type.constant("STRETCH", STRETCH);
}

void BitmapShape::construct() {
    Shape::construct();
    // The constructor only stores the picture; setting it again here takes over its size and draws
    // it.
    setBitmap(_bitmap);
}

void BitmapShape::setBitmap(Ref<BitmapData> bitmap) {
    _bitmap = std::move(bitmap);
    if (!_bitmap) return;
    // A new picture overrides any width and height set before, so a caller that wants another size
    // must set it afterwards.
    _width = _bitmap->width();
    _height = _bitmap->height();
    redraw();
}

void BitmapShape::setAlign(int align) {
    _align = align;
    redraw();
}

void BitmapShape::setSmooth(bool smooth) {
    _smooth = smooth;
    redraw();
}

void BitmapShape::setRepeat(bool repeat) {
    _repeat = repeat;
    redraw();
}

void BitmapShape::setWidth(double width) {
    _width = width;
    redraw();
}

void BitmapShape::setHeight(double height) {
    _height = height;
    redraw();
}

void BitmapShape::redraw() {
    if (!_bitmap) return;
    // The two axes are independent: `H_STRETCH_TOP` scales across, but keeps the picture's height
    // and starts it at the top.
    const Fit across = fit(_bitmap->width(), _width, (_align & LEFT) != 0, (_align & RIGHT) != 0);
    const Fit down = fit(_bitmap->height(), _height, (_align & TOP) != 0, (_align & BOTTOM) != 0);
    // Without clearing, each change would draw over the earlier rectangle.
    graphics().clear();
    graphics().beginBitmapFill(_bitmap, {across.scale, 0, 0, down.scale, across.shift, down.shift}, _repeat, _smooth);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
}

}  // namespace tw
