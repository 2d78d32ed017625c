/*
 * Lays out up to nine pieces as a frame whose corners keep their size while the edges and centre
 * stretch. `create` stores the pieces and sets the offsets that depend only on the left column and
 * top row; `setWidth` and `setHeight` then handle one axis each, measuring with `first` and `sum`,
 * writing with `setEach` and ending in `setClipped`, where they share one mask. Empty cells are
 * skipped throughout. While `_enabled` is off, sizes go to the container instead.
 */
#include "components/skins/Scale9GridSkin.h"

#include <algorithm>

#include "runtime/object/ClassBuilder.h"

namespace tw {
namespace {

constexpr auto WIDTH = &DisplayObject::width;
constexpr auto HEIGHT = &DisplayObject::height;
/// Scaled pieces measure a hair more or less than they were told.
constexpr double TOLERANCE = 1e-6;

Ref<Shape> newClip() {
    auto clip = make<Shape>();
    clip->graphics().beginFill(0x000000);
    // Any extent would do, as `setClipped` gives the shape its real size.
    clip->graphics().drawRect(0, 0, 10, 10);
    clip->graphics().endFill();
    return clip;
}

}  // namespace

template <>
struct Convert<Scale9GridSkin::Cells> {
    static Scale9GridSkin::Cells from(const Value& value) {
        const auto pieces = fromValue<std::vector<Ref<DisplayObject>>>(value);
        Scale9GridSkin::Cells cells;
        // The list follows the order of `Cell`. A short one leaves the remaining cells null, and
        // items past the ninth are ignored.
        std::copy_n(pieces.begin(), std::min(pieces.size(), cells.size()), cells.begin());
        return cells;
    }
};

void Scale9GridSkin::describe(ClassBuilder<Scale9GridSkin>& type) {
    type.extends<Container>();
    type.property("topLeft", &Scale9GridSkin::topLeft, &Scale9GridSkin::setTopLeft);
    type.property("top", &Scale9GridSkin::top, &Scale9GridSkin::setTop);
    type.property("topRight", &Scale9GridSkin::topRight, &Scale9GridSkin::setTopRight);
    type.property("left", &Scale9GridSkin::left, &Scale9GridSkin::setLeft);
    type.property("center", &Scale9GridSkin::center, &Scale9GridSkin::setCenter);
    type.property("right", &Scale9GridSkin::right, &Scale9GridSkin::setRight);
    type.property("bottomLeft", &Scale9GridSkin::bottomLeft, &Scale9GridSkin::setBottomLeft);
    type.property("bottom", &Scale9GridSkin::bottom, &Scale9GridSkin::setBottom);
    type.property("bottomRight", &Scale9GridSkin::bottomRight, &Scale9GridSkin::setBottomRight);
    type.method("create", &Scale9GridSkin::create);
}

void Scale9GridSkin::create(Cells pieces) {
    _pieces = std::move(pieces);
    setEach(&DisplayObject::setX, first(WIDTH, {Left}), {Top, Center});
    setEach(&DisplayObject::setY, first(HEIGHT, {Top}), {Left, Center, Right});
    setEach(&DisplayObject::setX, first(WIDTH, {Left, BottomLeft, TopLeft}), {Bottom});
}

void Scale9GridSkin::setWidth(double width) {
    if (!_enabled) return Container::setWidth(width);
    const double left = first(WIDTH, {Left, BottomLeft, TopLeft});
    // With sides of 10 and 15, a width of 100 leaves 75 for the middle and puts the right column
    // at 85. A width of 20 leaves 0, not -5, and the right column stays at 10.
    const double middle = std::max(0.0, width - left - first(WIDTH, {Right, BottomRight, TopRight}));
    setEach(&DisplayObject::setWidth, middle, {Top, Center, Bottom});
    setEach(&DisplayObject::setX, left + middle, {TopRight, Right, BottomRight});
    // Stored before clipping, because `setClipped` sizes the mask from it.
    _width = width;
    // Measured after stretching: sides of 10 and 15 still take 25 of a width of 20, so the
    // overhang is masked.
    setClipped(sum(WIDTH, {Left, Center, Right}) > width + TOLERANCE);
}

void Scale9GridSkin::setHeight(double height) {
    if (!_enabled) return Container::setHeight(height);
    const double top = first(HEIGHT, {Top});
    const double middle = std::max(0.0, height - top - first(HEIGHT, {Bottom}));
    setEach(&DisplayObject::setHeight, middle, {Left, Center, Right});
    setEach(&DisplayObject::setY, top + middle, {BottomLeft, Bottom, BottomRight});
    _height = height;
    setClipped(sum(HEIGHT, {Top, Center, Bottom}) > height + TOLERANCE);
}

void Scale9GridSkin::takeMinimalSize() {
    const double sides = sum(WIDTH, {Left, Right});
    const double ends = sum(HEIGHT, {Top, Bottom});
    // Sides of 10 and 15 give a width of 25, which leaves the centre none.
    setWidth(sides > 0 ? sides : first(WIDTH, {Center}));
    setHeight(ends > 0 ? ends : first(HEIGHT, {Center}));
}

double Scale9GridSkin::first(Getter length, std::initializer_list<Cell> cells) const {
    for (const Cell cell : cells) {
        // A piece that exists but measures 0 still ends the search.
        if (_pieces[cell]) return std::invoke(length, _pieces[cell]);
    }
    return 0;
}

double Scale9GridSkin::sum(Getter length, std::initializer_list<Cell> cells) const {
    double total = 0;
    for (const Cell cell : cells) total += first(length, {cell});
    return total;
}

void Scale9GridSkin::setEach(Setter setter, double value, std::initializer_list<Cell> cells) {
    for (const Cell cell : cells) {
        if (_pieces[cell]) std::invoke(setter, _pieces[cell], value);
    }
}

void Scale9GridSkin::setClipped(bool clipped) {
    // A mask set by someone else is kept and no clip is made.
    if (clipped && !mask()) {
        _clip = newClip();
        setMask(addChild(_clip));
    } else if (!clipped && _clip) {
        // The mask may have been replaced since, so only the skin's own clip is taken off.
        if (mask() == _clip) setMask(nullptr);
        if (_clip->parent() == this) removeChild(_clip);
        _clip = nullptr;
    }
    if (!_clip) return;
    // Both sides are written each time, since either setter may have just created the clip.
    _clip->setWidth(std::max(0.0, _width));
    _clip->setHeight(std::max(0.0, _height));
}

}  // namespace tw
