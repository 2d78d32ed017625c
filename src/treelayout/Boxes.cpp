#include "treelayout/Boxes.h"

#include <algorithm>

#include "runtime/object/Numbers.h"
#include "runtime/object/Value.h"

namespace tw {
namespace {

using Align = LayoutAlignment;
using Property = LayoutProperties;

int sum(double a, double b) {
    return toInt32(a + b);
}

/// The minimum is tested first, which decides when the limits cross.
int limited(int length, int min, int max) {
    return length < min ? min : std::min(length, max);
}

int multiplierOf(bool atStart, bool atEnd) {
    if (atStart == atEnd) return 1;
    return atStart ? 0 : 2;
}

/// A place between the limits of a box's near and far edge; the maxima win.
int restricted(int place, double length, int minNear, int maxNear, int minFar, int maxFar) {
    return std::min({std::max({place, minNear, sum(minFar, -length)}), maxNear, sum(maxFar, -length)});
}

/// A slender box asks for one pixel more, or truncating its short side would cost its long side several.
double withSlack(int shortSide, double initialLong, double initialShort) {
    return shortSide > 0 && initialLong / initialShort > 1.5 ? shortSide + 1.0 : shortSide;
}

}  // namespace

TreeLayoutRect TreeLayoutRect::of(Object& target) {
    const auto read = [&](const char* name) { return target.readMember(name).toInt32(); };
    return {read("x"), read("y"), read("width"), read("height")};
}

void TreeLayoutBox::setRelativeWidth(double share) {
    _relativeWidth = std::clamp(share, 0.0, 1.0);
}

void TreeLayoutBox::setRelativeHeight(double share) {
    _relativeHeight = std::clamp(share, 0.0, 1.0);
}

double AbstractBox::getRelativeWidth() const {
    return relativeWidth() == 0 && isAligned(Align::HORIZONTAL) ? 1 : relativeWidth();
}

double AbstractBox::getRelativeHeight() const {
    return relativeHeight() == 0 && isAligned(Align::VERTICAL) ? 1 : relativeHeight();
}

int AbstractBox::getHorizontalAlignMultiplier() const {
    return multiplierOf(isAligned(Align::LEFT), isAligned(Align::RIGHT));
}

int AbstractBox::getVerticalAlignMultiplier() const {
    return multiplierOf(isAligned(Align::TOP), isAligned(Align::BOTTOM));
}

bool AbstractBox::isHorizontalResizable() const {
    return relativeWidth() > 0 || isAligned(Align::HORIZONTAL);
}

bool AbstractBox::isVerticalResizable() const {
    return relativeHeight() > 0 || isAligned(Align::VERTICAL);
}

int AbstractBox::getActualWidth(int outerWidth) const {
    return limited(toInt32(static_cast<double>(outerWidth) - left - right), minWidth, maxWidth);
}

int AbstractBox::getActualHeight(int outerHeight) const {
    return limited(toInt32(static_cast<double>(outerHeight) - top - bottom), minHeight, maxHeight);
}

int AbstractBox::outerWidthOf(double innerWidth) const {
    return toInt32(innerWidth + left + right);
}

int AbstractBox::outerHeightOf(double innerHeight) const {
    return toInt32(innerHeight + top + bottom);
}

void AbstractBox::position(int outerX, int outerY) {
    if (restrictPosition) {
        outerX = restricted(outerX, width, minLeft, maxLeft, minRight, maxRight);
        outerY = restricted(outerY, height, minTop, maxTop, minBottom, maxBottom);
    }
    x = sum(outerX, left);
    y = sum(outerY, top);
}

void AbstractBox::apply(Object& target, int offsetX, int offsetY) const {
    if (writes(Property::X)) target.writeMember("x", sum(x, offsetX));
    if (writes(Property::Y)) target.writeMember("y", sum(y, offsetY));
    applySize(target);
}

void AbstractBox::applySize(Object& target) const {
    if (target.hasMember("setSize")) {
        const int newWidth = writes(Property::WIDTH) ? width : target.readMember("width").toInt32();
        const int newHeight = writes(Property::HEIGHT) ? height : target.readMember("height").toInt32();
        Value(share(target)).callMember("setSize", {newWidth, newHeight});
        return;
    }
    if (writes(Property::WIDTH)) target.writeMember("width", width);
    if (writes(Property::HEIGHT)) target.writeMember("height", height);
}

std::string AbstractBox::toString() const {
    using std::to_string;
    const auto percent = [](double share) { return formatNumber(roundHalfUp(share * 100)); };
    const auto limit = [](int max) { return max >= MAX_VALUE ? "INF" : to_string(max); };
    const auto side = [this](int bit, const char* letter) { return std::string(isAligned(bit) ? letter : ""); };

    const auto place = to_string(x) + "," + to_string(y) + "," + to_string(width) + "x" + to_string(height);
    const auto rules = percent(relativeWidth()) + "x" + percent(relativeHeight()) + "%," + to_string(minWidth) + "x" +
                       to_string(minHeight) + "-" + limit(maxWidth) + "x" + limit(maxHeight);
    const auto padding = to_string(left) + "-" + to_string(right) + "," + to_string(top) + "|" + to_string(bottom);
    const auto sides =
        side(Align::TOP, "T") + side(Align::LEFT, "L") + side(Align::RIGHT, "R") + side(Align::BOTTOM, "B");
    return std::string("[") + kindName() + " {" + place + "} {" + rules + "} {" + padding + "} " +
           (align == Align::NONE ? "N" : sides) + "]";
}

void ResizableBox::inscribe(int outerWidth, int outerHeight) {
    if (isHorizontalResizable()) width = getActualWidth(outerWidth);
    if (isVerticalResizable()) height = getActualHeight(outerHeight);
}

TreeLayoutRect ScalableBox::getSize(int outerWidth, int outerHeight) const {
    const int roomWidth = getActualWidth(outerWidth);
    const int roomHeight = getActualHeight(outerHeight);
    if (initWidth == 0 || initHeight == 0 || roomWidth == 0 || roomHeight == 0) return {};

    // The derived side loses its padding a second time here. Layouts are tuned to that.
    const double ratio = static_cast<double>(initWidth) / initHeight;
    if (ratio > static_cast<double>(roomWidth) / roomHeight) {
        return {.width = roomWidth, .height = getActualHeight(toInt32(roomWidth / ratio))};
    }
    return {.width = getActualWidth(toInt32(roomHeight * ratio)), .height = roomHeight};
}

int ScalableBox::getMinWidth(int crossHeight) const {
    return outerWidthOf(getSize(0, crossHeight).width);
}

int ScalableBox::getMinHeight(int crossWidth) const {
    return outerHeightOf(getSize(crossWidth, 0).height);
}

int ScalableBox::getMaxWidth(int crossHeight) const {
    return outerWidthOf(withSlack(getSize(MAX_VALUE, crossHeight).width, initHeight, initWidth));
}

int ScalableBox::getMaxHeight(int crossWidth) const {
    return outerHeightOf(withSlack(getSize(crossWidth, MAX_VALUE).height, initWidth, initHeight));
}

void ScalableBox::inscribe(int outerWidth, int outerHeight) {
    const auto size = getSize(outerWidth, outerHeight);
    width = size.width;
    height = size.height;
}

TargetControlledBox::TargetControlledBox(const Ref<Object>& target) : _target(target) {
    if (target) static_cast<TreeLayoutRect&>(*this) = TreeLayoutRect::of(*target);
}

int TargetControlledBox::getInternalWidth() const {
    const auto target = _target.lock();
    return target && !isHorizontalResizable() ? target->readMember("width").toInt32() : width;
}

int TargetControlledBox::getInternalHeight() const {
    const auto target = _target.lock();
    return target && !isVerticalResizable() ? target->readMember("height").toInt32() : height;
}

void TargetControlledBox::inscribe(int outerWidth, int outerHeight) {
    width = isHorizontalResizable() ? getActualWidth(outerWidth) : getInternalWidth();
    height = isVerticalResizable() ? getActualHeight(outerHeight) : getInternalHeight();
}

void TargetControlledBox::applySize(Object& target) const {
    const bool follower = &target != _target.lock().get();
    if (writes(Property::WIDTH) && (follower || isHorizontalResizable())) target.writeMember("width", width);
    if (writes(Property::HEIGHT) && (follower || isVerticalResizable())) target.writeMember("height", height);
}

}  // namespace tw
