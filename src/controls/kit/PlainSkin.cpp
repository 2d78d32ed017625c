/*
 * Draws a box as two nested rounded rectangles, the outline colour first and the fill one pixel
 * inside it. Setting a width or height redraws instead of scaling, so the border stays one pixel
 * wide.
 */
#include "controls/kit/PlainSkin.h"

#include <algorithm>

#include "controls/kit/Control.h"
#include "runtime/object/ClassRegistry.h"

namespace tw {

ClassRef PlainSkin::classOfLook(const Look& look) {
    return Class::define("com.tarnwick.ui.kit::PlainSkin", classFor<Shape>(),
                         [look](const Values&) { return make<PlainSkin>(look); });
}

PlainSkin::PlainSkin(const Look& look) : _look(look) {
    resize(Control::DEFAULT_WIDTH, Control::DEFAULT_HEIGHT);
}

void PlainSkin::resize(double width, double height) {
    _width = width;
    _height = height;
    const Rect box{0, 0, width, height};
    graphics().clear();
    fillBox(box, _look.cornerRadius, _look.outline);
    fillBox(box.inflated(-1, -1), std::max(_look.cornerRadius - 1, 0.0), _look.fill);
}

void PlainSkin::fillBox(const Rect& box, double radius, std::uint32_t color) {
    if (box.isEmpty()) return;
    graphics().beginFill(color);
    // The last argument is the corner's diameter, hence the doubling.
    graphics().drawRoundRect(box.x, box.y, box.width, box.height, 2 * radius);
    graphics().endFill();
}

}  // namespace tw
