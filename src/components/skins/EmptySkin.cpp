/*
 * Paints one filled rectangle at the component's current size. Each setter stores its value and
 * repaints at once, and a colour given as text is parsed and then takes the same route as the
 * numeric one.
 */
#include "components/skins/EmptySkin.h"

#include "runtime/object/ClassBuilder.h"

namespace tw {

EmptySkin::EmptySkin(double color, double alpha, const std::string& name) : _color(color), _skinAlpha(alpha) {
    DisplayObject::setMouseEnabled(false);
    DisplayObject::setName(name);
}

void EmptySkin::describe(ClassBuilder<EmptySkin>& type) {
    type.extends<TWComponentContainer>();
    type.constructor<double, double, std::string>({0, 0, ""});
    type.property("color", &EmptySkin::color, &EmptySkin::setColor);
    type.property("skinColor", &EmptySkin::skinColor, &EmptySkin::setSkinColor);
    type.property("skinAlpha", &EmptySkin::skinAlpha, &EmptySkin::setSkinAlpha);
}

void EmptySkin::setWidth(double width) {
    _width = width;
    drawLayout();
}

void EmptySkin::setHeight(double height) {
    _height = height;
    drawLayout();
}

void EmptySkin::setColor(double color) {
    _color = color;
    drawLayout();
}

std::string EmptySkin::skinColor() const {
    return formatNumber(_color);
}

void EmptySkin::setSkinColor(std::string_view color) {
    setColor(parseNumber(color));
}

void EmptySkin::setSkinAlpha(double alpha) {
    _skinAlpha = alpha;
    drawLayout();
}

void EmptySkin::drawLayout() {
    // The old fill has to go first, or a translucent rectangle would grow more opaque with each
    // repaint and a smaller one would leave the larger behind it.
    graphics().clear();
    // 0xFF336699 fills as 0x336699.
    graphics().beginFill(toUint32(_color) & 0xFFFFFFU, _skinAlpha);
    graphics().drawRect(0, 0, _width, _height);
    graphics().endFill();
}

}  // namespace tw
