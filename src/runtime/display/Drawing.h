#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/display/Geometry.h"
#include "runtime/object/Object.h"

namespace tw {

class BitmapData;
class DisplayObject;
struct Canvas;

/// The vector drawing of a shape or a container: fills and lines, in the order in which they were made.
///
/// Colours are 0xRRGGBB. Outlines within one fill cut holes in each other, and a fill is hit even where its alpha is 0.
/// A step with a number that is not finite is left out.
class Drawing {
public:
    explicit Drawing(DisplayObject& owner);
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;
    ~Drawing();

    /// Removes everything, and forgets the fill and the line style.
    void clear();

    void beginFill(std::uint32_t color, double alpha = 1);
    /// Fills with a picture, placed by the matrix. Without `repeat` its edge pixels continue outward.
    void beginBitmapFill(Ref<BitmapData> picture, const Matrix& matrix = {}, bool repeat = true, bool smooth = false);
    void endFill();
    /// The line along what follows. Thickness 0 is one pixel at any scale; none draws no line.
    void lineStyle(std::optional<double> thickness = std::nullopt, std::uint32_t color = 0, double alpha = 1);

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void drawRect(double x, double y, double width, double height);
    /// The corners are quarters of an ellipse of the given size; its height is by default its width.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       std::optional<double> ellipseHeight = std::nullopt);

    /// With the thickness of the lines.
    [[nodiscard]] const Rect& bounds() const { return _bounds; }
    [[nodiscard]] bool contains(Point point) const;
    /// The rectangle, if the drawing is nothing but one that is filled.
    [[nodiscard]] std::optional<Rect> asRectangle() const;
    [[nodiscard]] Rect opaqueArea(const Canvas& canvas) const;
    void paint(const Canvas& canvas) const;

private:
    struct Step;
    struct Figure;

    void add(const Step& step);
    void extend(Figure& figure, const Step& step);
    void beginFigure(Figure fill);
    void quarterTo(Point corner, Point end);

    DisplayObject& _owner;
    std::vector<Figure> _figures;
    std::optional<std::size_t> _openFill;
    std::optional<std::size_t> _openLine;
    Point _pen;
    bool _penLifted = false;
    Rect _bounds;
};

}  // namespace tw
