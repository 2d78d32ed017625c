/*
 * Swaps the child that shows a style value, and does nothing while the value is unchanged and its
 * skin still in place. Skins made from classes can be cached and shown again.
 */
#include "controls/kit/SkinSlot.h"

#include <algorithm>

#include "controls/kit/Control.h"

namespace tw {

void SkinSlot::show(Container& owner, const Value& source, int index) {
    if (source == _shown.source && (!skin() || skin()->parent() == &owner)) return;
    // Made before the old skin is removed, so an exception here leaves the slot as it was.
    Entry next{source, skinOf(source)};
    if (skin() && skin()->parent() == &owner) owner.removeChild(skin());
    _shown = std::move(next);
    // The index is capped, since a container with few children may not reach it.
    if (skin()) owner.addChildAt(skin(), std::min(index, owner.numChildren()));
}

void SkinSlot::resize(double width, double height) const {
    if (!skin()) return;
    if (skin()->width() != width) skin()->setWidth(width);
    if (skin()->height() != height) skin()->setHeight(height);
}

void SkinSlot::setCaching(bool caching) {
    _caching = caching;
    if (!caching) _cache.clear();
}

Ref<DisplayObject> SkinSlot::skinOf(const Value& source) {
    for (const Entry& entry : _cache) {
        if (entry.source == source) return entry.skin;
    }
    auto made = Control::getDisplayObjectInstance(source);
    // A ready-made object is its own skin, so caching it would gain nothing.
    if (_caching && made && !source.object()) _cache.push_back({source, made});
    return made;
}

}  // namespace tw
