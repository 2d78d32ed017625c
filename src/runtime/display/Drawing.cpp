/*
 * Records drawing calls as figures made of steps, and later paints them with cairo or tests points
 * against them. Lines and curves pass through add, which extends the open fill and the open line
 * alike and then moves the pen. Fills and lines share one list, so a figure begun later is painted
 * above the earlier ones. A fill or line style has to be set before the steps it is to receive.
 * The bounds grow with the steps until clear.
 */
#include "runtime/display/Drawing.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Raster.h"
#include "runtime/object/Error.h"
#include "runtime/object/Numbers.h"

namespace tw {
namespace {

/// How far towards the corner the control points of a cubic curve lie that makes a quarter of an ellipse.
constexpr double QUARTER_CONTROL = 0.5522847498;

Point towards(Point from, Point to, double share) {
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

}  // namespace

struct Drawing::Step {
    enum class Kind { Move, Line, Curve };

    Kind kind;
    Point end;
    Point firstControl;
    Point secondControl;
};

/// A fill or, if it has a thickness, a line.
struct Drawing::Figure {
    std::uint32_t color = 0;
    double alpha = 1;
    std::optional<double> thickness;
    Ref<BitmapData> picture;
    Matrix pictureMatrix;
    bool repeat = false;
    bool smooth = false;
    std::vector<Step> steps;
    Rect bounds;

    /// Whether it has nothing but level and plumb lines.
    [[nodiscard]] bool isSquare() const {
        return std::ranges::adjacent_find(steps, [](const Step& from, const Step& step) {
                   return step.kind == Step::Kind::Curve ||
                          (step.kind == Step::Kind::Line && step.end.x != from.end.x && step.end.y != from.end.y);
               }) == steps.end();
    }

    [[nodiscard]] bool isFilledRectangle() const {
        // A Move and four lines that return to the start. Both diagonals must span the same box:
        // (0, 0), (10, 0), (10, 5), (0, 5) gives 10 by 5 twice, while going out to (20, 0) and
        // back over (10, 0) gives widths 20 and 0 and is refused.
        return !thickness && steps.size() == 5 && steps[4].end == steps[0].end && isSquare() &&
               Rect::between(steps[0].end, steps[2].end) == Rect::between(steps[1].end, steps[3].end) &&
               std::ranges::count(steps, Step::Kind::Line, &Step::kind) == 4;
    }

    template <class Place>
    void trace(cairo_t* context, Place place) const {
        for (const Step& step : steps) {
            const Point end = place(step.end);
            if (step.kind == Step::Kind::Move) {
                cairo_move_to(context, end.x, end.y);
            } else if (step.kind == Step::Kind::Line) {
                cairo_line_to(context, end.x, end.y);
            } else {
                const Point first = place(step.firstControl);
                const Point second = place(step.secondControl);
                cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
            }
        }
        cairo_set_fill_rule(context, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    }

    [[nodiscard]] Matrix fillMatrix(const Canvas& canvas) const {
        return isFilledRectangle() ? snapped(canvas.matrix, bounds) : canvas.matrix;
    }

    void fill(const Canvas& canvas) const {
        const Matrix matrix = fillMatrix(canvas);
        if (canvas.masking || !picture) {
            setColor(canvas.context, color, canvas.masking ? 1 : alpha * canvas.alpha);
        } else if (picture->raster() && setTransform(canvas.context, pictureMatrix.then(matrix))) {
            setPicture(canvas.context, *picture->raster(), repeat, smooth);
        } else {
            return;
        }
        cairo_identity_matrix(canvas.context);
        trace(canvas.context, [&](Point point) { return matrix.apply(point); });
        // cairo_fill takes no opacity, so a picture on a translucent canvas is painted through its
        // outline as a clip.
        if (picture && canvas.alpha < 1) {
            cairo_clip(canvas.context);
            cairo_paint_with_alpha(canvas.context, canvas.alpha);
        } else {
            cairo_fill(canvas.context);
        }
    }

    // Level and plumb lines are moved onto whole pixels, since they would smear over two rows otherwise.
    void stroke(const Canvas& canvas) const {
        const Matrix& matrix = canvas.matrix;
        const bool crisp = matrix.isUpright() && isSquare();
        // The smaller axis scale counts: thickness 4 under a scaling of 2 by 3 becomes 8.
        const double scale = std::min(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
        const double width = std::max(crisp ? roundHalfUp(*thickness * scale) : *thickness * scale, 1.0);
        // An odd width needs its middle on a pixel centre, an even one on a pixel edge. With width
        // 1, half is 0.5 and 10.3 becomes 10.5; with width 2, half is 0 and it becomes 10.
        const double half = std::fmod(width, 2) / 2;
        cairo_identity_matrix(canvas.context);
        trace(canvas.context, [&](Point point) {
            const Point exact = matrix.apply(point);
            return crisp ? Point{roundHalfUp(exact.x - half) + half, roundHalfUp(exact.y - half) + half} : exact;
        });
        // Has to follow trace, which sets round caps. Square ones fill the end pixels: a line from
        // 10.5 to 14.5 covers 10 to 15.
        if (crisp && width == 1) cairo_set_line_cap(canvas.context, CAIRO_LINE_CAP_SQUARE);
        setColor(canvas.context, color, alpha * canvas.alpha);
        cairo_set_line_width(canvas.context, width);
        cairo_stroke(canvas.context);
    }

    [[nodiscard]] bool contains(Point point) const {
        if (!bounds.contains(point)) return false;
        if (isFilledRectangle()) return true;
        bool inside = false;
        // The raster only lends a context. cairo judges the path and not the pixels, so one pixel
        // is enough, and the point stays in the drawing's own coordinates.
        Raster(1, 1).paint({}, [&](cairo_t* context) {
            trace(context, [](Point place) { return place; });
            cairo_set_line_width(context, thickness.value_or(0));
            inside = thickness ? cairo_in_stroke(context, point.x, point.y) : cairo_in_fill(context, point.x, point.y);
        });
        return inside;
    }
};

Drawing::Drawing(DisplayObject& owner) : _owner(owner) {}

Drawing::~Drawing() = default;

void Drawing::clear() {
    if (!_figures.empty()) _owner.markDirty();
    _figures.clear();
    _openFill = _openLine = std::nullopt;
    _pen = {};
    _bounds = {};
}

void Drawing::beginFill(std::uint32_t color, double alpha) {
    beginFigure({.color = color, .alpha = alpha});
}

void Drawing::beginBitmapFill(Ref<BitmapData> picture, const Matrix& matrix, bool repeat, bool smooth) {
    if (!picture || picture->isDisposed()) throw Error("A bitmap fill needs a picture that has not been disposed of");
    beginFigure({.picture = std::move(picture), .pictureMatrix = matrix, .repeat = repeat, .smooth = smooth});
}

void Drawing::beginFigure(Figure fill) {
    _openFill = _figures.size();
    _figures.push_back(std::move(fill));
    // The line goes on above the new fill.
    if (_openLine) {
        // The old line keeps its steps below the new fill, and an empty copy goes on above it.
        // lineStyle takes its arguments by value, which matters because its push_back may move the
        // figure that this refers to.
        const Figure& line = _figures[*_openLine];
        lineStyle(line.thickness, line.color, line.alpha);
    }
}

void Drawing::endFill() {
    _openFill.reset();
}

// A missing, infinite or not-a-number thickness ends the line; a negative one counts as 0. Each
// style gets its own figure, so what was drawn before keeps its look.
void Drawing::lineStyle(std::optional<double> thickness, std::uint32_t color, double alpha) {
    _openLine.reset();
    if (!thickness || !std::isfinite(*thickness)) return;
    _openLine = _figures.size();
    _figures.push_back({.color = color, .alpha = alpha, .thickness = std::max(*thickness, 0.0)});
}

void Drawing::moveTo(double x, double y) {
    add({Step::Kind::Move, {x, y}});
}

void Drawing::lineTo(double x, double y) {
    add({Step::Kind::Line, {x, y}});
}

// The curve starts at the pen, so the step before must end there. From (90, 0) around (100, 0) to
// (100, 10), the controls are about (95.5, 0) and (100, 4.5).
void Drawing::quarterTo(Point corner, Point end) {
    add({Step::Kind::Curve, end, towards(_pen, corner, QUARTER_CONTROL), towards(end, corner, QUARTER_CONTROL)});
}

void Drawing::drawRect(double x, double y, double width, double height) {
    // Checked as a whole, since add would drop only the corners with the bad number and leave a
    // torn outline.
    if (!std::isfinite(x + y + width + height)) return;
    moveTo(x, y);
    lineTo(x + width, y);
    lineTo(x + width, y + height);
    lineTo(x, y + height);
    lineTo(x, y);
}

void Drawing::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                            std::optional<double> ellipseHeight) {
    const Rect box = Rect::between({x, y}, {x + width, y + height});
    // A corner takes at most half of each side: an ellipse of 30 in a box of 40 by 20 gives rx 15
    // and ry 10.
    const double rx = std::min(ellipseWidth, box.width) / 2;
    const double ry = std::min(ellipseHeight.value_or(ellipseWidth), box.height) / 2;
    if (!(rx > 0 && ry > 0 && std::isfinite(x + y + width + height))) return drawRect(x, y, width, height);
    moveTo(box.x + rx, box.y);
    lineTo(box.right() - rx, box.y);
    quarterTo({box.right(), box.y}, {box.right(), box.y + ry});
    lineTo(box.right(), box.bottom() - ry);
    quarterTo(box.bottomRight(), {box.right() - rx, box.bottom()});
    lineTo(box.x + rx, box.bottom());
    quarterTo({box.x, box.bottom()}, {box.x, box.bottom() - ry});
    lineTo(box.x, box.y + ry);
    quarterTo(box.topLeft(), {box.x + rx, box.y});
}

void Drawing::add(const Step& step) {
    // The sum is finite only if every part is; a Move or Line has its controls at 0. A refused
    // step leaves the pen where it was.
    const Point sum = step.end + step.firstControl + step.secondControl;
    if (!std::isfinite(sum.x + sum.y)) return;
    if (step.kind != Step::Kind::Move) {
        // Both figures are extended before the pen moves, because extend takes the old _pen as the
        // start and _penLifted as the sign of a new outline.
        if (_openFill) extend(_figures[*_openFill], step);
        if (_openLine) extend(_figures[*_openLine], step);
        _owner.markDirty();
    }
    _pen = step.end;
    _penLifted = step.kind == Step::Kind::Move;
}

void Drawing::extend(Figure& figure, const Step& step) {
    // A Move is stored only when a line or curve follows, so a stray moveTo adds no steps, and
    // drawRect in a fresh fill yields the five that isFilledRectangle expects.
    if (figure.steps.empty() || _penLifted) figure.steps.push_back({Step::Kind::Move, _pen});
    figure.steps.push_back(step);
    // A curve is a quarter of an upright ellipse, so its ends bound it as those of a line do.
    const double margin = figure.thickness.value_or(0) / 2;
    figure.bounds = figure.bounds.united(Rect::between(_pen, step.end).inflated(margin, margin));
    _bounds = _bounds.united(figure.bounds);
}

bool Drawing::contains(Point point) const {
    return std::ranges::any_of(_figures, [point](const Figure& figure) { return figure.contains(point); });
}

// A picture or a colour of alpha 0 counts too, so the answer says nothing about opacity.
std::optional<Rect> Drawing::asRectangle() const {
    if (_figures.size() != 1 || !_figures[0].isFilledRectangle()) return std::nullopt;
    return _bounds;
}

Rect Drawing::opaqueArea(const Canvas& canvas) const {
    if (_figures.empty() || !canvas.matrix.isUpright()) return {};
    const Figure& lowest = _figures.front();
    // A picture may have transparent pixels, so only a plain colour qualifies. The negated
    // comparison also turns away an alpha that is not a number.
    if (lowest.picture || !(lowest.alpha >= 1) || !lowest.isFilledRectangle()) return {};
    return canvas.matrix.apply(lowest.bounds).rounded();
}

void Drawing::paint(const Canvas& canvas) const {
    for (const Figure& figure : _figures) {
        if (figure.steps.empty() || !(figure.alpha > 0 || canvas.masking)) continue;
        if (figure.picture) figure.picture->showOn(_owner);
        // Each figure needs its own saved state, or the clip that fill sets for a translucent
        // picture would cut off the figures after it.
        const SavedState saved(canvas.context);
        if (figure.thickness) {
            figure.stroke(canvas);
        } else {
            figure.fill(canvas);
        }
    }
}

}  // namespace tw
