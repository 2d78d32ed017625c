/*
 * Wraps cairo image surfaces and sets up contexts for drawing on them. A raster either has cairo
 * allocate its pixels or borrows those of a screen's picture; drawing goes through a context lent
 * for one call, and the result can be read as pixels or drawn into another context. The free
 * functions change the state of a context, which a saved state puts back when its scope ends.
 */
#include "runtime/display/Raster.h"

#include <cairo.h>

#include <memory>
#include <string>

#include "runtime/display/Pixels.h"
#include "runtime/object/Error.h"

namespace tw {
namespace {

constexpr int PIXEL_BYTES = 4;

}  // namespace

Raster::Raster(int width, int height, bool opaque)
    : _surface(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height)) {
    // Cairo returns a surface object even on failure. It is released here because the destructor
    // doesn't run when a constructor throws.
    if (cairo_surface_status(_surface) == CAIRO_STATUS_SUCCESS) return;
    cairo_surface_destroy(_surface);
    throw Error("Can't make a picture of " + std::to_string(width) + " by " + std::to_string(height) + " pixels");
}

// The pixels stay the caller's and must outlive the raster; cairo wants the stride in bytes.
Raster::Raster(const PixelBuffer& picture)
    : _surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels), CAIRO_FORMAT_RGB24,
                                                   picture.width, picture.height, picture.stride * PIXEL_BYTES)) {}

Raster::~Raster() {
    cairo_surface_destroy(_surface);
}

PixelBuffer Raster::pixels() const {
    // Finishes pending drawing before the memory is accessed directly.
    cairo_surface_flush(_surface);
    cairo_surface_mark_dirty(_surface);
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_surface)),
            cairo_image_surface_get_width(_surface), cairo_image_surface_get_height(_surface),
            cairo_image_surface_get_stride(_surface) / PIXEL_BYTES};
}

void Raster::paint(Point origin, const std::function<void(cairo_t*)>& painting) {
    // With origin (10, 20), a point drawn at (10, 20) lands on pixel (0, 0). The offset is cleared
    // afterwards because cairo also applies it when the surface is a source.
    cairo_surface_set_device_offset(_surface, -origin.x, -origin.y);
    painting(std::unique_ptr<cairo_t, decltype(&cairo_destroy)>(cairo_create(_surface), cairo_destroy).get());
    cairo_surface_set_device_offset(_surface, 0, 0);
    cairo_surface_flush(_surface);
}

void Raster::blit(cairo_t* context, Point origin, double alpha) const {
    const SavedState saved(context);
    // Must precede setting the source, whose position is fixed by the transform in force at that
    // moment.
    cairo_identity_matrix(context);
    cairo_set_source_surface(context, _surface, origin.x, origin.y);
    cairo_paint_with_alpha(context, alpha);
}

SavedState::SavedState(cairo_t* context) : _context(context) {
    cairo_save(context);
}

SavedState::~SavedState() {
    cairo_restore(_context);
}

bool setTransform(cairo_t* context, const Matrix& matrix) {
    // A matrix without an inverse would put the cairo context into a lasting error state.
    if (!matrix.inverse()) return false;
    const cairo_matrix_t converted{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_set_matrix(context, &converted);
    return true;
}

void clipTo(cairo_t* context, const Rect& area) {
    cairo_rectangle(context, area.x, area.y, area.width, area.height);
    // Narrows the present clip; only restoring a saved state widens it again.
    cairo_clip(context);
}

void setColor(cairo_t* context, std::uint32_t color, double alpha) {
    cairo_set_source_rgba(context, redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0, alpha);
}

void setPicture(cairo_t* context, const Raster& picture, bool repeat, bool smooth) {
    cairo_set_source_surface(context, picture.surface(), 0, 0);
    // Extend and filter belong to the source pattern, so they are set after it is installed.
    cairo_pattern_set_extend(cairo_get_source(context), repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(context), smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
}

Matrix snapped(const Matrix& matrix, const Rect& rect) {
    const Rect exact = matrix.apply(rect);
    const Rect whole = exact.rounded();
    // A rectangle that rounds to nothing keeps its exact matrix, since mapping onto an empty one
    // would flatten it.
    return matrix.isUpright() && !whole.isEmpty() ? matrix.then(Matrix::mapping(exact, whole)) : matrix;
}

}  // namespace tw
