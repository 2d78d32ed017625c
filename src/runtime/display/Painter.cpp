/*
 * Paints the display tree with cairo. For a part of the stage, paintStage flattens the tree into
 * items from back to front, marks those hidden behind opaque ones, and paints the rest. An object
 * with a mask, filter, tint, scroll rectangle, grid or background stays one item with its whole
 * subtree. That one passes through paintAlone, then masking, filtering and slicing, and
 * paintFamily starts the same path for each child. The Canvas handed down carries the matrix,
 * alpha and pixel window, and extents computed here bound what is drawn.
 */
#include "runtime/display/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/display/Filters.h"
#include "runtime/display/Raster.h"
#include "runtime/display/Stage.h"
#include "runtime/object/Numbers.h"

namespace tw {

/// An object's picture after its filters, kept until the object changes or moves by other than whole pixels.
struct FilteredLayer {
    FilteredLayer(const Matrix& matrix, const Rect& size)
        : matrix(matrix), size(size), raster(toInt32(size.width), toInt32(size.height)) {}

    // Relative to the layer's own corner, so a move by whole pixels leaves it equal.
    Matrix matrix;
    Rect size;
    Raster raster;
};

namespace {

/// Room for lines and pictures that move to meet whole pixels.
constexpr double SNAP_MARGIN = 1;

Point reachOf(const Filters& filters) {
    Point reach;
    // Reaches add up, since each filter works on the result of the one before: reaches of 4 and 6
    // pixels need 10.
    for (const auto& filter : filters) reach = reach + filter->reach();
    return reach;
}

/// One axis of a nine-slice grid: the four edges in the object's coordinates, and the whole pixels that they go to.
struct Slices {
    // Dividing by the object's own scale keeps the corners at their size. Edges 0, 10, 90, 100
    // with an own scale and scale of 2 and no shift give kept = 0.5, inner edges 5 and 95, and
    // pixels 0, 10, 190, 200: the corners stay 10 wide and the middle goes from 80 to 180.
    Slices(const std::array<double, 4>& edges, double ownScale, double scale, double shift) : from(edges), to(edges) {
        const double before = edges[1] - edges[0];
        const double after = edges[3] - edges[2];
        // When the object is smaller than its corners, they shrink until they meet.
        const double kept = std::min(1 / std::abs(ownScale), (edges[3] - edges[0]) / (before + after));
        to[1] = edges[0] + before * kept;
        to[2] = edges[3] - after * kept;
        for (double& edge : to) edge = roundHalfUp(edge * scale + shift);
    }

    [[nodiscard]] double scale(int cell) const { return (to[cell + 1] - to[cell]) / (from[cell + 1] - from[cell]); }
    // Chosen so that the cell's first edge lands exactly on its pixel; with the scale, its second
    // edge does too, and neighbouring cells meet without a gap.
    [[nodiscard]] double shift(int cell) const { return to[cell] - from[cell] * scale(cell); }

    std::array<double, 4> from;
    std::array<double, 4> to;
};

/// Clips to a rectangle that the matrix places: to whole pixels, which is sharp and fast, if it stays upright.
void clipToPlaced(const Canvas& canvas, const Rect& rect, const Matrix& matrix) {
    if (matrix.isUpright() || !setTransform(canvas.context, matrix)) {
        clipTo(canvas.context, matrix.apply(rect).rounded().intersection(canvas.window));
    } else {
        clipTo(canvas.context, rect);
        // Cairo holds a clip in device space, so it survives the return to pixel coordinates that
        // later steps count on.
        cairo_identity_matrix(canvas.context);
    }
}

}  // namespace

struct Painter::Item {
    const DisplayObject* object;
    Canvas canvas;
    // The pixels of the repainted part that the item may touch.
    Rect area;
    bool covered = false;
};

void Painter::paintStage(const Stage& stage, const Canvas& canvas, const Rect& part) {
    std::vector<Item> items;
    collect(stage, canvasFor(stage, canvas), part, items);

    std::vector<Rect> covers;
    const auto isCovered = [&](const Rect& area) {
        return std::ranges::any_of(covers, [&](const Rect& cover) { return cover.contains(area); });
    };
    // Runs from front to back, so covers holds only what lies in front of the item being tested.
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        item->covered = isCovered(item->area);
        // A translucent or composite item may be hidden by others but is never taken as a cover
        // itself.
        if (item->covered || item->canvas.alpha < 1 || isComposite(*item->object)) continue;
        if (const Rect cover = item->object->opaqueArea(item->canvas); !cover.isEmpty()) covers.push_back(cover);
    }

    const SavedState saved(canvas.context);
    clipTo(canvas.context, part);
    // All covers are known now. If one of them fills the part, the stage colour would not show and
    // is not painted.
    if (!isCovered(part)) {
        setColor(canvas.context, stage.color(), 1);
        cairo_paint(canvas.context);
    }
    for (const Item& item : items) {
        // A composite brings its descendants along; a plain object paints only its own content,
        // because its children are items of their own.
        if (!item.covered) (isComposite(*item.object) ? paintAlone : paintContent)(*item.object, item.canvas);
    }
}

void Painter::collect(const DisplayObject& object, const Canvas& canvas, const Rect& part, std::vector<Item>& items) {
    // The walk stops here: paintAlone reaches the children, and collecting them too would paint
    // them twice.
    if (isComposite(object)) return items.push_back({&object, canvas, object._drawnArea.intersection(part)});
    const Rect area = contentExtent(object, canvas.matrix).intersection(part);
    if (!area.isEmpty()) items.push_back({&object, canvas, area});
    for (const auto& child : object.childList()) {
        // Depends on up-to-date drawn areas. Visibility is not asked, so a hidden child is left
        // out only if its area misses the part.
        if (child->_drawnArea.intersects(part)) collect(*child, canvasFor(*child, canvas), part, items);
    }
}

Canvas Painter::canvasFor(const DisplayObject& child, const Canvas& parent) {
    Canvas canvas = parent;
    canvas.matrix = child.placement().then(parent.matrix);
    // A mask counts by its shape, so the alphas of its descendants are ignored and the stencil's 1
    // is passed on.
    if (!canvas.masking) canvas.alpha = std::clamp(parent.alpha * child.alpha(), 0.0, 1.0);
    return canvas;
}

bool Painter::isComposite(const DisplayObject& object) {
    return !object._filters.empty() || object._mask || object._scrollRect || object._scale9Grid ||
           object._opaqueBackground || object._colorTransform.tints();
}

Rect Painter::contentExtent(const DisplayObject& object, const Matrix& matrix) {
    const Rect bounds = object.contentBounds();
    // Only bounds without any size are empty; a level line has no height but still needs its
    // pixels.
    if (bounds.width == 0 && bounds.height == 0) return {};
    return matrix.apply(bounds).roundedOut().inflated(SNAP_MARGIN, SNAP_MARGIN);
}

Rect Painter::extent(const DisplayObject& object, const Matrix& matrix) {
    // Slicing moves the children anywhere within the bounds, and a background fills those.
    const bool fillsBounds = object._scale9Grid || object._opaqueBackground;
    Rect area = contentExtent(object, matrix);
    if (fillsBounds) area = area.united(matrix.apply(object.bounds()).roundedOut());
    for (const auto& child : object.childList()) {
        if (child->isShown()) area = area.united(extent(*child, child->placement().then(matrix)));
    }
    if (area.isEmpty()) return {};
    // The order matters: filters spread the united picture of the whole family, and the scroll
    // rectangle then cuts the filtered result, as paintAlone does with its clip.
    const Point reach = reachOf(object._filters);
    area = area.inflated(reach.x, reach.y);
    return object._scrollRect ? area.intersection(matrix.apply(*object._scrollRect).roundedOut()) : area;
}

void Painter::paintAlone(const DisplayObject& object, const Canvas& canvas) {
    // Written this way round so that an alpha that is not a number is turned away as well.
    if (!(canvas.alpha > 0)) return;
    const SavedState saved(canvas.context);
    if (object._scrollRect) clipToPlaced(canvas, *object._scrollRect, canvas.matrix);
    // Inside a stencil an object's own mask, filters and tint are passed over; only its shape is
    // wanted.
    if (canvas.masking) {
        paintSliced(object, canvas);
    } else if (object._mask) {
        paintMasked(object, canvas);
    } else {
        paintFiltered(object, canvas);
    }
}

void Painter::paintMasked(const DisplayObject& object, const Canvas& canvas) {
    const DisplayObject& mask = *object._mask;
    const Canvas stencil{canvas.context, object.maskPlacement().then(canvas.matrix), 1, canvas.window, false, true};
    const auto* drawn = dynamic_cast<const DrawnObject*>(&mask);
    // A lone rectangle needs no stencil: a clip does the same without the two groups below.
    if (drawn && mask.childList().empty() && drawn->graphics().asRectangle()) {
        clipToPlaced(canvas, *drawn->graphics().asRectangle(), stencil.matrix);
        return paintFiltered(object, canvas);
    }
    const Rect area = extent(mask, stencil.matrix).intersection(canvas.window);
    // A mask that covers no visible pixel hides the object altogether.
    if (area.isEmpty()) return;
    clipTo(canvas.context, area);
    cairo_push_group_with_content(canvas.context, CAIRO_CONTENT_ALPHA);
    paintAlone(mask, stencil);
    // Popping a group hands over a reference, which the pointer releases even if painting the
    // object throws.
    const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> shape(cairo_pop_group(canvas.context),
                                                                                   cairo_pattern_destroy);
    cairo_push_group(canvas.context);
    paintFiltered(object, canvas);
    cairo_pop_group_to_source(canvas.context);
    cairo_mask(canvas.context, shape.get());
}

void Painter::paintFiltered(const DisplayObject& object, const Canvas& canvas) {
    ColorTransform tint = object._colorTransform;
    if (object._filters.empty() && !tint.tints()) return paintSliced(object, canvas);

    const Point reach = reachOf(object._filters);
    // Pixels just outside the window can be spread into it by a filter, so they are painted as
    // well.
    const Rect window = canvas.window.inflated(reach.x, reach.y);
    const Rect area = extent(object, canvas.matrix).intersection(window);
    if (area.isEmpty()) return;
    const Matrix matrix = canvas.matrix.then(Matrix::translation(-area.x, -area.y));
    const Rect size{0, 0, area.width, area.height};
    auto layer = object._layer;
    // Only presence, matrix and size are compared, so whatever changes the object's look has to
    // drop _layer. If an object and its area move 3 pixels right, the shift by -area.x cancels
    // that and the layer is reused.
    if (!layer || layer->matrix != matrix || layer->size != size) {
        layer = std::make_shared<FilteredLayer>(matrix, size);
        layer->raster.paint(area.topLeft(), [&](cairo_t* context) {
            // Painted at full alpha, with the canvas's alpha left to the blit, so fading an object
            // does not force its filters to run again.
            paintSliced(object, {context, canvas.matrix, 1, window, canvas.sliced});
        });
        for (const auto& filter : object._filters) filter->apply(layer->raster.pixels());
        // Alpha must not go into the kept pixels; only the remaining colour changes are applied,
        // after the filters.
        tint.alphaMultiplier = 1;
        if (tint.tints()) ColorMatrixFilter(tint).apply(layer->raster.pixels());
        object._layer = layer;
    }
    layer->raster.blit(canvas.context, area.topLeft(), canvas.alpha);
}

void Painter::paintSliced(const DisplayObject& object, const Canvas& canvas) {
    const Matrix& matrix = canvas.matrix;
    if (object._opaqueBackground) {
        const SavedState saved(canvas.context);
        clipToPlaced(canvas, object.bounds(), matrix);
        setColor(canvas.context, *object._opaqueBackground, canvas.alpha);
        cairo_paint(canvas.context);
    }
    // Slices are upright pixel rectangles, so under a rotated matrix the grid is disregarded and
    // the object is painted whole.
    if (!object._scale9Grid || !matrix.isUpright()) return paintFamily(object, canvas);
    const Rect bounds = object.bounds();
    const Rect grid = object._scale9Grid->intersection(bounds);
    if (grid.isEmpty()) return paintFamily(object, canvas);

    const Slices across({bounds.x, grid.x, grid.right(), bounds.right()}, object._scaleX, matrix.a, matrix.tx);
    const Slices down({bounds.y, grid.y, grid.bottom(), bounds.bottom()}, object._scaleY, matrix.d, matrix.ty);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Canvas cell = canvas;
            cell.sliced = true;
            // Replaces the whole matrix, not just the object's scale: the slices were computed
            // from the full placement.
            cell.matrix = {across.scale(column), 0, 0, down.scale(row), across.shift(column), down.shift(row)};
            cell.window = Rect::between({across.to[column], down.to[row]}, {across.to[column + 1], down.to[row + 1]})
                              .intersection(canvas.window);
            // A grid edge on the bounds makes a cell of no width or height, whose scale is zero
            // divided by zero. It must not reach paintFamily.
            if (cell.window.isEmpty()) continue;
            const SavedState saved(canvas.context);
            clipTo(canvas.context, cell.window);
            paintFamily(object, cell);
        }
    }
}

void Painter::paintFamily(const DisplayObject& object, const Canvas& canvas) {
    paintContent(object, canvas);
    for (const auto& child : object.childList()) {
        // Children go through paintAlone even when plain, since here they have no items of their
        // own.
        if (child->isShown()) paintAlone(*child, canvasFor(*child, canvas));
    }
}

void Painter::paintContent(const DisplayObject& object, const Canvas& canvas) {
    const Rect area = contentExtent(object, canvas.matrix).intersection(canvas.window);
    // A matrix without an inverse, such as one with a scale of 0, shows nothing and would put the
    // cairo context into an error state.
    if (area.isEmpty() || !canvas.matrix.inverse()) return;
    const SavedState saved(canvas.context);
    // Whatever strayed outside the extent would never be wiped away.
    clipTo(canvas.context, area);
    // Fading each stroke by itself would let overlaps show: two shapes at 0.5 would give 0.75
    // where they cross. The group is painted opaque and faded once.
    const bool grouped = canvas.alpha < 1 && !object.fadesItself();
    Canvas own = canvas;
    if (grouped) {
        own.alpha = 1;
        cairo_push_group(canvas.context);
    }
    setTransform(canvas.context, canvas.matrix);
    object.paint(own);
    // Cairo's saved state does not include the path, so a leftover would run into the next
    // object's drawing.
    cairo_new_path(canvas.context);
    if (grouped) {
        cairo_pop_group_to_source(canvas.context);
        cairo_paint_with_alpha(canvas.context, canvas.alpha);
    }
}

}  // namespace tw
