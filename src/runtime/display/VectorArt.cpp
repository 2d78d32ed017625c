#include "runtime/display/VectorArt.h"

#include <cairo.h>

#include <algorithm>

#include "runtime/Runtime.h"
#include "runtime/display/ArtCache.h"
#include "runtime/display/Raster.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

/// Up to this many pixels, one more or less would show as a circle out of round.
constexpr double SMALL_ART = 96;

struct PlacedPicture {
    ArtCache::Picture picture;
    Point origin;
};

/// Large art has each edge at the nearest pixel, so that neighbours meet; small art has one size wherever it stands.
Rect onWholePixels(const Rect& exact) {
    if (exact.width > SMALL_ART && exact.height > SMALL_ART) return exact.rounded();
    const double width = std::max(roundHalfUp(exact.width), 1.0);
    const double height = std::max(roundHalfUp(exact.height), 1.0);
    return {roundHalfUp(exact.center().x - width / 2), roundHalfUp(exact.center().y - height / 2), width, height};
}

PlacedPicture pictureOf(const Ref<const SvgDocument>& document, const Rect& bounds, const Canvas& canvas) {
    Matrix matrix = Matrix::mapping({0, 0, 1, 1}, bounds).then(canvas.matrix);
    const Rect exact = canvas.matrix.apply(bounds);
    if (!exact.intersects(canvas.window) || !matrix.inverse()) return {};
    Rect area = exact.roundedOut();
    if (matrix.isUpright() && !canvas.sliced) {
        area = onWholePixels(exact);
        matrix = matrix.then(Matrix::mapping(exact, area));
    }
    // Art that merely slides over the edge keeps its raster.
    const bool oversized = area.width > 1.25 * canvas.window.width || area.height > 1.25 * canvas.window.height;
    if (canvas.sliced || oversized) area = area.intersection(canvas.window);
    if (area.isEmpty()) return {};
    return {programState<ArtCache>().picture(document, matrix, area), area.topLeft()};
}

}  // namespace

VectorArt::VectorArt(Ref<const SvgDocument> document, const Rect& bounds)
    : _document(std::move(document)), _bounds(bounds) {
    if (!_document) throw Error("Vector art needs a document");
    DisplayObject::setMouseEnabled(false);
}

void VectorArt::describe(ClassBuilder<VectorArt>& type) {
    type.extends<DisplayObject>();
}

void VectorArt::paint(const Canvas& canvas) const {
    const auto [picture, origin] = pictureOf(_document, _bounds, canvas);
    if (!picture.raster) return;
    const Rect ink = picture.ink.translated(origin);
    cairo_identity_matrix(canvas.context);
    clipTo(canvas.context, ink);
    for (int x = 0; x < ink.width; x += picture.raster->pixels().width)
        picture.raster->blit(canvas.context, {ink.x + x, ink.y}, canvas.alpha);
}

Rect VectorArt::opaqueArea(const Canvas& canvas) const {
    const auto [picture, origin] = pictureOf(_document, _bounds, canvas);
    return picture.opaque.translated(origin);
}

}  // namespace tw
