/*
 * Turns the flags that display objects set when they change into a short list of screen rectangles
 * to redraw. `visit` walks down the flagged branches, `measure` refreshes the stored areas of a
 * branch that changed as a whole, and `add` clips what they find to the screen and merges it.
 */
#include "runtime/display/DamageSurvey.h"

#include <algorithm>
#include <utility>

#include "runtime/display/Painter.h"

namespace tw {
namespace {

constexpr std::size_t MOST_PARTS = 24;

double pixelsOf(const Rect& rect) {
    return rect.width * rect.height;
}

}  // namespace

void DamageSurvey::visit(DisplayObject& object, const Matrix& outer) {
    if (!object._dirty && !object._dirtyWithin) return;
    // Such an object is redrawn as a whole. Its old area goes in first, because `measure`
    // overwrites it.
    if (object._dirty || !object.leavesInk() || Painter::isComposite(object)) {
        add(object._drawnArea);
        measure(object, outer);
        add(object._drawnArea);
        return;
    }
    const Matrix matrix = object.placement().then(outer);
    add(std::exchange(object._vacatedArea, {}));
    object._dirtyWithin = false;
    object._drawnArea = Painter::contentExtent(object, matrix);
    // Unchanged children return at once, but their stored areas still count in the union.
    for (const auto& child : object.childList()) {
        visit(*child, matrix);
        object._drawnArea = object._drawnArea.united(child->_drawnArea);
    }
}

void DamageSurvey::measure(DisplayObject& object, const Matrix& outer) {
    object._dirty = object._dirtyWithin = false;
    object._drawnArea = object._vacatedArea = {};
    if (!object.leavesInk()) return;
    const Matrix matrix = object.placement().then(outer);
    if (Painter::isComposite(object)) {
        object._drawnArea = Painter::extent(object, matrix);
        return;
    }
    object._drawnArea = Painter::contentExtent(object, matrix);
    for (const auto& child : object.childList()) {
        measure(*child, matrix);
        object._drawnArea = object._drawnArea.united(child->_drawnArea);
    }
}

void DamageSurvey::add(const Rect& area) {
    const Rect part = area.intersection(_screen);
    if (part.isEmpty()) return;
    auto partner = std::ranges::find_if(_parts, [&](const Rect& other) { return other.intersects(part); });
    if (partner == _parts.end()) {
        if (_parts.size() < MOST_PARTS) return _parts.push_back(part);
        // With the list full, the rectangle that grows least takes the part in.
        partner = std::ranges::min_element(
            _parts, {}, [&](const Rect& other) { return pixelsOf(other.united(part)) - pixelsOf(other); });
    }
    const Rect merged = partner->united(part);
    _parts.erase(partner);
    // The merged rectangle may touch others, so it goes round again, with one part fewer each
    // time.
    add(merged);
}

}  // namespace tw
