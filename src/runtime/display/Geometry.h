#pragma once

#include <optional>

namespace tw {

class Value;
template <class T>
struct Convert;

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    bool operator==(const Point&) const = default;
};

/// An upright rectangle. It holds its left and top edges, but not its right and bottom ones.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The rectangle that has the two points as opposite corners.
    [[nodiscard]] static Rect between(Point a, Point b);

    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] Point topLeft() const { return {x, y}; }
    [[nodiscard]] Point bottomRight() const { return {right(), bottom()}; }
    [[nodiscard]] Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] bool isEmpty() const { return !(width > 0 && height > 0); }

    [[nodiscard]] bool contains(Point point) const;
    [[nodiscard]] bool contains(const Rect& other) const;
    [[nodiscard]] bool intersects(const Rect& other) const { return !intersection(other).isEmpty(); }
    [[nodiscard]] Rect intersection(const Rect& other) const;
    /// The smallest rectangle around both; one without width and height adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    [[nodiscard]] Rect translated(Point by) const { return {x + by.x, y + by.y, width, height}; }
    /// With each edge at the nearest whole number.
    [[nodiscard]] Rect rounded() const;
    /// The whole pixels that the rectangle touches, and those that it covers.
    [[nodiscard]] Rect roundedOut() const;
    [[nodiscard]] Rect roundedIn() const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    [[nodiscard]] static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Shifts and scales so that `from`, which is not empty, lands on `to`.
    [[nodiscard]] static Matrix mapping(const Rect& from, const Rect& to);

    /// This transform followed by another.
    [[nodiscard]] Matrix then(const Matrix& next) const;
    /// None for a transform that flattens the plane.
    [[nodiscard]] std::optional<Matrix> inverse() const;
    /// Neither rotated nor skewed.
    [[nodiscard]] bool isUpright() const { return b == 0 && c == 0; }

    [[nodiscard]] Point apply(Point point) const;
    /// The bounds of the transformed rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

/// Each channel, from 0 to 255, becomes its value times the multiplier plus the offset.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    /// Whether it does more than multiply the alpha.
    [[nodiscard]] bool tints() const { return *this != ColorTransform{.alphaMultiplier = alphaMultiplier}; }

    bool operator==(const ColorTransform&) const = default;
};

// These travel as maps of their fields, and are read from anything that has such members.
// clang-format off
template <> struct Convert<Point> { static Point from(const Value&); static Value to(const Point&); };
template <> struct Convert<Rect> { static Rect from(const Value&); static Value to(const Rect&); };
template <> struct Convert<Matrix> { static Matrix from(const Value&); static Value to(const Matrix&); };
template <> struct Convert<ColorTransform> { static ColorTransform from(const Value&); static Value to(const ColorTransform&); };
// clang-format on

}  // namespace tw
