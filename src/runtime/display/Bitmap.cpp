/*
 * Paints the raster of a bitmap data, and asks to be drawn again when the data or the smoothing is
 * replaced. Changes within the data reach it another way: each paint registers the object as a
 * viewer, which the data marks dirty at its next change.
 */
#include "runtime/display/Bitmap.h"

#include <cairo.h>

#include "runtime/display/Raster.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {

Bitmap::Bitmap(Ref<BitmapData> data, bool smoothing) : _data(std::move(data)), _smoothing(smoothing) {
    DisplayObject::setMouseEnabled(false);
}

void Bitmap::describe(ClassBuilder<Bitmap>& type) {
    type.extends<DisplayObject>();
    type.constructor<Ref<BitmapData>, bool>({nullptr, false});
    type.property("bitmapData", &Bitmap::bitmapData, &Bitmap::setBitmapData);
    type.property("smoothing", &Bitmap::smoothing, &Bitmap::setSmoothing);
}

void Bitmap::setBitmapData(Ref<BitmapData> data) {
    _data = std::move(data);
    markDirty();
}

void Bitmap::setSmoothing(bool smoothing) {
    _smoothing = smoothing;
    markDirty();
}

Rect Bitmap::contentBounds() const {
    return _data && !_data->isDisposed() ? _data->rect() : Rect{};
}

void Bitmap::paint(const Canvas& canvas) const {
    const Rect area = Bitmap::contentBounds();
    // Null and disposed data have empty bounds, so this also guards the uses of the data below.
    if (area.isEmpty()) return;
    // Repeated at each paint because the data forgets its viewers once it has told them.
    _data->showOn(*this);
    if (!canvas.sliced) setTransform(canvas.context, snapped(canvas.matrix, area));
    clipTo(canvas.context, area);
    setPicture(canvas.context, *_data->raster(), false, _smoothing);
    cairo_paint_with_alpha(canvas.context, canvas.alpha);
}

}  // namespace tw
