/*
 * Walks the display tree from the front backwards, carrying the point into each child's
 * coordinates by the inverse of its placement. A child that is hidden or cannot be inverted is
 * passed over with its subtree.
 */
#include "runtime/display/HitTest.h"

#include <algorithm>

#include "runtime/display/Container.h"

namespace tw {

DisplayObject* HitTest::target(DisplayObject& object, Point local) {
    return search(object, local).target;
}

bool HitTest::touches(const DisplayObject& object, Point local) {
    if (object._scrollRect && !object._scrollRect->contains(local)) return false;
    return object.hitsContent(local) || std::ranges::any_of(object.childList(), [local](const auto& child) {
               const auto inward = child->placement().inverse();
               return child->isShown() && inward && touches(*child, inward->apply(local));
           });
}

HitTest::Hit HitTest::search(DisplayObject& object, Point local) {
    if (object._scrollRect && !object._scrollRect->contains(local)) return {};
    if (object._mask) {
        const auto inward = object.maskPlacement().inverse();
        // The mask is asked through touches, so its own mask and pointer switches do not count.
        if (!inward || !touches(*object._mask, inward->apply(local))) return {};
    }
    bool touched = false;
    const auto& children = object.childList();
    for (auto place = children.rbegin(); place != children.rend(); ++place) {
        DisplayObject& child = **place;
        const auto inward = child.isShown() ? child.placement().inverse() : std::nullopt;
        if (!inward) continue;
        const Hit hit = search(child, inward->apply(local));
        // With mouseChildren off, a hit inside still counts as touched, so this container becomes
        // the target if its own _mouseEnabled is on.
        if (hit.target && child._parent->mouseChildren()) return hit;
        touched |= hit.touched;
    }
    touched = touched || object.hitsContent(local);
    return {touched, touched && object._mouseEnabled ? &object : nullptr};
}

}  // namespace tw
