/*
 * Keeps the transform, look and mask links of a node in the display tree, answers questions about
 * its bounds, and records what must be redrawn. Setters that alter the picture store the value and
 * end in `markDirty`, which drops the object's kept layer, or in `markMoved`, which leaves it.
 * Both flag the ancestors, so that `DamageSurvey` can find its way down from the top. Bounds and
 * coordinate conversions are worked out afresh from the chain of parents at each call.
 */
#include "runtime/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "runtime/display/ContextMenu.h"
#include "runtime/display/Filters.h"
#include "runtime/display/InputRouter.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

constexpr double DEGREE = std::numbers::pi / 180;

// Null entries are dropped. Cloning keeps later edits to the caller's filters from changing the
// picture without a redraw.
Filters copiesOf(const Filters& filters) {
    Filters copies;
    for (const auto& filter : filters) {
        if (filter) copies.push_back(filter->clone());
    }
    return copies;
}

/// The direction of an angle; exact for quarter turns, which keep pictures on whole pixels.
Point directionOf(double angle) {
    // The cosine of 90 degrees comes out near 6e-17, which would leave a quarter turn slightly
    // skewed.
    const auto tidy = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
    return {tidy(std::cos(angle)), tidy(std::sin(angle))};
}

}  // namespace

void DisplayObject::describe(ClassBuilder<DisplayObject>& type) {
    type.extends<EventDispatcher>();
    type.property("name", &DisplayObject::name, &DisplayObject::setName);
    type.property("parent", &DisplayObject::parent);
    type.property("stage", &DisplayObject::stage);
    type.property("root", &DisplayObject::root);
    type.property("x", &DisplayObject::x, &DisplayObject::setX);
    type.property("y", &DisplayObject::y, &DisplayObject::setY);
    type.property("scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX);
    type.property("scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY);
    type.property("rotation", &DisplayObject::rotation, &DisplayObject::setRotation);
    type.property("matrix", &DisplayObject::matrix, &DisplayObject::setMatrix);
    type.property("width", &DisplayObject::width, &DisplayObject::setWidth);
    type.property("height", &DisplayObject::height, &DisplayObject::setHeight);
    type.property("visible", &DisplayObject::visible, &DisplayObject::setVisible);
    type.property("alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
    type.property("colorTransform", &DisplayObject::colorTransform, &DisplayObject::setColorTransform);
    type.property("filters", &DisplayObject::filters, &DisplayObject::setFilters);
    type.property("cacheAsBitmap", &DisplayObject::cacheAsBitmap, &DisplayObject::setCacheAsBitmap);
    type.property("opaqueBackground", &DisplayObject::opaqueBackground, &DisplayObject::setOpaqueBackground);
    type.property("mask", &DisplayObject::mask, &DisplayObject::setMask);
    type.property("scrollRect", &DisplayObject::scrollRect, &DisplayObject::setScrollRect);
    type.property("scale9Grid", &DisplayObject::scale9Grid, &DisplayObject::setScale9Grid);
    type.property("mouseX", &DisplayObject::mouseX);
    type.property("mouseY", &DisplayObject::mouseY);
    type.property("mouseEnabled", &DisplayObject::mouseEnabled, &DisplayObject::setMouseEnabled);
    type.property("tabEnabled", &DisplayObject::tabEnabled, &DisplayObject::setTabEnabled);
    type.property("contextMenu", &DisplayObject::contextMenu, &DisplayObject::setContextMenu);
    type.method("getBounds", &DisplayObject::getBounds);
    type.method("localToGlobal", &DisplayObject::localToGlobal);
    type.method("globalToLocal", &DisplayObject::globalToLocal);
    type.method("hitTestObject", &DisplayObject::hitTestObject);
}

Stage* DisplayObject::stage() const {
    // Only the topmost ancestor is tested, so a tree whose top is no stage yields null.
    return _parent ? _parent->stage() : dynamic_cast<Stage*>(const_cast<DisplayObject*>(this));
}

DisplayObject& DisplayObject::root() {
    return _parent && !dynamic_cast<Stage*>(_parent) ? _parent->root() : *this;
}

void DisplayObject::setX(double x) {
    Matrix moved = _matrix;
    moved.tx = x;
    if (std::isfinite(x)) place(moved);
}

void DisplayObject::setY(double y) {
    Matrix moved = _matrix;
    moved.ty = y;
    if (std::isfinite(y)) place(moved);
}

void DisplayObject::setScaleX(double scale) {
    if (!std::isfinite(scale)) return;
    _scaleX = scale;
    composeMatrix();
}

void DisplayObject::setScaleY(double scale) {
    if (!std::isfinite(scale)) return;
    _scaleY = scale;
    composeMatrix();
}

double DisplayObject::rotation() const {
    // The result lies between -180 and 180: a rotation set to 270 reads back as -90.
    return std::remainder(_angleX / DEGREE, 360);
}

void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees)) return;
    // The angle between the two axes is carried over, so turning a skewed object keeps its skew.
    const double skew = _angleY - _angleX;
    _angleX = degrees * DEGREE;
    _angleY = _angleX + skew;
    composeMatrix();
}

void DisplayObject::setMatrix(const Matrix& matrix) {
    // One sum tests all six numbers, since a NaN or an infinity in any of them survives the
    // addition.
    if (!std::isfinite(matrix.a + matrix.b + matrix.c + matrix.d + matrix.tx + matrix.ty)) return;
    // Here the signs stay with the scales: a of -1 and d of 1 read as scaleX -1 without rotation,
    // where the other branch would give a half turn and scaleY -1.
    if (matrix.isUpright()) {
        _scaleX = matrix.a;
        _scaleY = matrix.d;
        _angleX = _angleY = 0;
    } else {
        // A negative determinant means a mirrored object, and the flip is charged to scaleY. With
        // a = 0, b = 1, c = 1, d = 0 the scales are 1 and -1 and both angles are 90 degrees.
        const double mirror = matrix.a * matrix.d < matrix.b * matrix.c ? -1 : 1;
        _scaleX = std::hypot(matrix.a, matrix.b);
        _scaleY = std::hypot(matrix.c, matrix.d) * mirror;
        _angleX = std::atan2(matrix.b, matrix.a);
        _angleY = std::atan2(-matrix.c * mirror, matrix.d * mirror);
    }
    // The matrix is kept as given, not recomposed from scales and angles, which would add rounding
    // errors.
    place(matrix);
}

void DisplayObject::composeMatrix() {
    const Point across = directionOf(_angleX);
    const Point down = directionOf(_angleY);
    place({across.x * _scaleX, across.y * _scaleX, -down.y * _scaleY, down.x * _scaleY, _matrix.tx, _matrix.ty});
}

void DisplayObject::place(const Matrix& matrix) {
    // Setting the same place again costs no redraw.
    if (matrix == _matrix) return;
    _matrix = matrix;
    markMoved();
}

double DisplayObject::width() const {
    return boundsThrough(placement()).width;
}

double DisplayObject::height() const {
    return boundsThrough(placement()).height;
}

void DisplayObject::setWidth(double width) {
    // Written this way round, the test turns away NaN as well as negative sizes.
    if (!(width >= 0)) return;
    if (_angleX == 0 && _angleY == 0) {
        // The sign of the old scale keeps a mirrored object mirrored: 50 wide at scaleX -1, a
        // width of 100 gives -2. The own bounds ignore the scale, so an object can grow again from
        // width 0. Without extent the quotient is not finite and `setScaleX` ignores it. The
        // qualified call passes by overrides.
        DisplayObject::setScaleX(std::copysign(width / bounds().width, _scaleX));
    } else {
        const double factor = width / DisplayObject::width();
        // A turned object is stretched along the parent's x axis, which may skew it; `setMatrix`
        // then derives the scales and angles anew, or ignores a factor that is not finite.
        setMatrix({_matrix.a * factor, _matrix.b, _matrix.c * factor, _matrix.d, _matrix.tx, _matrix.ty});
    }
}

void DisplayObject::setHeight(double height) {
    if (!(height >= 0)) return;
    if (_angleX == 0 && _angleY == 0) {
        DisplayObject::setScaleY(std::copysign(height / bounds().height, _scaleY));
    } else {
        const double factor = height / DisplayObject::height();
        // The same stretch along the parent's y axis, through b and d.
        setMatrix({_matrix.a, _matrix.b * factor, _matrix.c, _matrix.d * factor, _matrix.tx, _matrix.ty});
    }
}

void DisplayObject::setVisible(bool visible) {
    if (visible == _visible) return;
    _visible = visible;
    markDirty();
}

void DisplayObject::setAlpha(double alpha) {
    if (!std::isfinite(alpha) || alpha == this->alpha()) return;
    _colorTransform.alphaMultiplier = alpha;
    // A fade leaves the object's own kept layer in place, unlike a change of the whole colour
    // transform.
    markMoved();
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    if (transform == _colorTransform) return;
    _colorTransform = transform;
    markDirty();
}

Filters DisplayObject::filters() const {
    return copiesOf(_filters);
}

void DisplayObject::setFilters(const Filters& filters) {
    // Lists that are not empty are never compared, so setting one again always redraws.
    if (filters.empty() && _filters.empty()) return;
    _filters = copiesOf(filters);
    markDirty();
}

void DisplayObject::setOpaqueBackground(std::optional<std::uint32_t> color) {
    if (color == _opaqueBackground) return;
    _opaqueBackground = color;
    markDirty();
}

void DisplayObject::setMask(Ref<DisplayObject> mask) {
    if (mask == _mask) return;
    // Following the masks of the mask also catches rings: if A is masked by B, giving B the mask A
    // throws. Nothing has changed by then.
    for (const auto* link = mask.get(); link; link = link->_mask.get()) {
        if (isWithin(*link)) throw Error("An object can't be masked by itself or by one of its ancestors");
    }
    if (_mask) {
        _mask->_masked.reset();
        // The released mask is shown again from now on, so its place needs drawing.
        _mask->markMoved();
    }
    if (mask) {
        // A mask serves one object at a time. Its previous user must let go before the next line,
        // because that call clears `_masked`.
        if (const auto previous = mask->_masked.lock()) previous->setMask(nullptr);
        mask->_masked = share(*this);
        mask->markMoved();
    }
    _mask = std::move(mask);
    markMoved();
}

void DisplayObject::setScrollRect(const std::optional<Rect>& rect) {
    if (rect == _scrollRect) return;
    _scrollRect = rect;
    markDirty();
}

void DisplayObject::setScale9Grid(const std::optional<Rect>& grid) {
    // An empty optional removes the grid; an empty rectangle is an error.
    if (grid && (grid->isEmpty() || !bounds().contains(*grid))) {
        throw Error("A nine-slice grid must lie within the bounds of " + toString());
    }
    _scale9Grid = grid;
    markDirty();
}

Rect DisplayObject::bounds() const {
    return boundsThrough({});
}

Rect DisplayObject::boundsThrough(const Matrix& matrix) const {
    // A clip rectangle stands for everything inside it, however far the children reach.
    if (_scrollRect) return matrix.apply(*_scrollRect);
    Rect all = matrix.apply(contentBounds());
    // Each child is measured through the combined matrix, not as a box within a box. A square of
    // 10 turned by 45 degrees in a parent turned by -45 thus measures 10 across, not 20.
    for (const auto& child : childList()) all = all.united(child->boundsThrough(child->placement().then(matrix)));
    return all;
}

Rect DisplayObject::getBounds(const DisplayObject& space) const {
    if (&space == this) return bounds();
    // These two cases need no inverse, so they work even where an ancestor has scale 0.
    if (&space == _parent) return boundsThrough(placement());
    const auto intoSpace = space.globalPlacement().inverse();
    // A space squeezed flat has no inverse, and the answer is an empty rectangle.
    return intoSpace ? boundsThrough(globalPlacement().then(*intoSpace)) : Rect{};
}

Rect DisplayObject::globalBounds() const {
    return boundsThrough(globalPlacement());
}

Point DisplayObject::localToGlobal(Point point) const {
    return globalPlacement().apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    const auto inward = globalPlacement().inverse();
    return inward ? inward->apply(point) : Point{};
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return globalBounds().intersects(other.globalBounds());
}

double DisplayObject::mouseX() const {
    return globalToLocal(input().pointer()).x;
}

double DisplayObject::mouseY() const {
    return globalToLocal(input().pointer()).y;
}

bool DisplayObject::hasFocus() const {
    const auto* top = stage();
    return top && top->focus().get() == this;
}

EventDispatcher* DisplayObject::eventParent() const {
    return _parent;
}

const std::vector<Ref<DisplayObject>>& DisplayObject::childList() const {
    // Shared by all childless objects, and static so that the returned reference stays valid.
    static const std::vector<Ref<DisplayObject>> NONE;
    return NONE;
}

bool DisplayObject::isWithin(const DisplayObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

Matrix DisplayObject::placement() const {
    // The rectangle's corner is moved to the origin before the object's own matrix applies: with a
    // rectangle at x 20 and the object at x 100, unscaled, content at 20 lands on 100.
    return _scrollRect ? Matrix::translation(-_scrollRect->x, -_scrollRect->y).then(_matrix) : _matrix;
}

Matrix DisplayObject::globalPlacement() const {
    return _parent ? placement().then(_parent->globalPlacement()) : placement();
}

// Requires a mask.
Matrix DisplayObject::maskPlacement() const {
    if (_mask->_parent == this) return _mask->placement();
    // A mask without a parent counts as standing in this object's parent, so only this object's
    // own placement is undone. If that can't be inverted, the identity takes its place.
    const auto inward = (_mask->_parent ? globalPlacement() : placement()).inverse();
    return _mask->globalPlacement().then(inward.value_or(Matrix{}));
}

void DisplayObject::markDirty() {
    _layer.reset();
    markMoved();
}

void DisplayObject::markMoved() {
    _dirty = true;
    markAncestors();
    // A mask is not drawn itself, so a change in it, or in anything inside it, has to redraw the
    // object it masks.
    for (const DisplayObject* link = this; link; link = link->_parent) {
        if (const auto masked = link->_masked.lock()) {
            masked->_dirty = true;
            masked->markAncestors();
        }
    }
}

void DisplayObject::markAncestors() {
    // The flags must reach the top, because `DamageSurvey::visit` turns back at an unflagged
    // object. Layers kept above contain this object's old picture, so they go too.
    for (DisplayObject* above = _parent; above; above = above->_parent) {
        above->_dirtyWithin = true;
        above->_layer.reset();
    }
}

}  // namespace tw
