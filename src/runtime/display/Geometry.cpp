/*
 * Computes with points, upright rectangles and affine transforms as plain values, and carries
 * these and colour transforms to and from script-side maps. No method changes its object; each
 * returns a new value. Rectangles built from edges go through fromEdges, which turns inverted ones
 * into the empty Rect{}. Each type has one table of fields that serves both directions of
 * conversion, so the names written are the names read.
 */
#include "runtime/display/Geometry.h"

#include <algorithm>
#include <cmath>

#include "runtime/object/Convert.h"

namespace tw {
namespace {

// Edges that have crossed or are not numbers give Rect{}. Equal edges are kept, so a level line
// still has its place and width.
Rect fromEdges(double left, double top, double right, double bottom) {
    return right >= left && bottom >= top ? Rect{left, top, right - left, bottom - top} : Rect{};
}

template <class T>
struct Field {
    const char* name;
    double T::*member;
};

constexpr Field<Point> POINT_FIELDS[] = {{"x", &Point::x}, {"y", &Point::y}};
constexpr Field<Rect> RECT_FIELDS[] = {
    {"x", &Rect::x}, {"y", &Rect::y}, {"width", &Rect::width}, {"height", &Rect::height}};
constexpr Field<Matrix> MATRIX_FIELDS[] = {{"a", &Matrix::a}, {"b", &Matrix::b},   {"c", &Matrix::c},
                                           {"d", &Matrix::d}, {"tx", &Matrix::tx}, {"ty", &Matrix::ty}};
constexpr Field<ColorTransform> COLOR_FIELDS[] = {
    {"redMultiplier", &ColorTransform::redMultiplier},   {"greenMultiplier", &ColorTransform::greenMultiplier},
    {"blueMultiplier", &ColorTransform::blueMultiplier}, {"alphaMultiplier", &ColorTransform::alphaMultiplier},
    {"redOffset", &ColorTransform::redOffset},           {"greenOffset", &ColorTransform::greenOffset},
    {"blueOffset", &ColorTransform::blueOffset},         {"alphaOffset", &ColorTransform::alphaOffset}};

template <class T, std::size_t N>
T readFields(const Value& value, const Field<T> (&fields)[N]) {
    if (!value.map() && !value.object()) failConversion(value, typeid(T));
    // Starts from the type's defaults, and members that are missing keep them: a map with only tx
    // = 5 reads as a Matrix that shifts by 5 and does not scale.
    T result;
    for (const auto& field : fields) {
        if (value.hasMember(field.name)) result.*field.member = value.readMember(field.name).toNumber();
    }
    return result;
}

template <class T, std::size_t N>
Value mapOfFields(const T& source, const Field<T> (&fields)[N]) {
    NamedValues entries;
    for (const auto& field : fields) entries.emplace(field.name, source.*field.member);
    return Value::newMap(std::move(entries));
}

}  // namespace

Rect Rect::between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

// Rectangles side by side share no point: one from 0 to 10 holds 0 but not 10, which belongs to
// its neighbour.
bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

Rect Rect::intersection(const Rect& other) const {
    if (isEmpty() || other.isEmpty()) return {};
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    // Rectangles that merely touch leave a strip without width or height, which is turned into
    // Rect{} so that every empty result compares equal.
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // Only a rectangle with both sides 0 is skipped. A starting Rect{} would otherwise pull the
    // union to the origin, while a level line, with height 0, still has to count.
    if (other.width == 0 && other.height == 0) return *this;
    if (width == 0 && height == 0) return other;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::rounded() const {
    return fromEdges(roundHalfUp(x), roundHalfUp(y), roundHalfUp(right()), roundHalfUp(bottom()));
}

Rect Rect::roundedOut() const {
    return fromEdges(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Rect Rect::roundedIn() const {
    // A rectangle that covers no whole pixel gives Rect{}: for 0.2 to 0.8 the left edge becomes 1
    // and the right one 0.
    return fromEdges(std::ceil(x), std::ceil(y), std::floor(right()), std::floor(bottom()));
}

// Divides by the size of from. Mapping x from 10 to 30 onto 0 to 40 gives sx 2 and tx -20.
Matrix Matrix::mapping(const Rect& from, const Rect& to) {
    const double sx = to.width / from.width;
    const double sy = to.height / from.height;
    return {sx, 0, 0, sy, to.x - from.x * sx, to.y - from.y * sy};
}

// The order matters: scaling by 2 and then shifting by 5 takes 1 to 7, the other way round to 12.
// The shift of this transform has to pass through next as a point.
Matrix Matrix::then(const Matrix& next) const {
    const Point origin = next.apply(Point{tx, ty});
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverse() const {
    const double area = a * d - b * c;
    // isnormal turns away 0, infinity and not-a-number, and also areas so tiny that dividing by
    // them could overflow.
    if (!std::isnormal(area) || !std::isfinite(tx + ty)) return std::nullopt;
    return Matrix{d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

Point Matrix::apply(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::apply(const Rect& rect) const {
    // From the sides rather than the corners, so that a shift leaves the size exactly as it is.
    const Point corner = apply(rect.topLeft());
    // A side that points left or up moves the corner by its negative part. A quarter turn with b =
    // 1 and c = -1 takes 10 by 4 at the origin to x -4, y 0, width 4 and height 10.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Point Convert<Point>::from(const Value& value) {
    return readFields(value, POINT_FIELDS);
}

Value Convert<Point>::to(const Point& point) {
    return mapOfFields(point, POINT_FIELDS);
}

Rect Convert<Rect>::from(const Value& value) {
    return readFields(value, RECT_FIELDS);
}

Value Convert<Rect>::to(const Rect& rect) {
    return mapOfFields(rect, RECT_FIELDS);
}

Matrix Convert<Matrix>::from(const Value& value) {
    return readFields(value, MATRIX_FIELDS);
}

Value Convert<Matrix>::to(const Matrix& matrix) {
    return mapOfFields(matrix, MATRIX_FIELDS);
}

// Multipliers that are missing stay 1 and offsets 0, so an empty map leaves colours unchanged.
ColorTransform Convert<ColorTransform>::from(const Value& value) {
    return readFields(value, COLOR_FIELDS);
}

Value Convert<ColorTransform>::to(const ColorTransform& transform) {
    return mapOfFields(transform, COLOR_FIELDS);
}

}  // namespace tw
