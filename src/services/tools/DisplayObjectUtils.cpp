#include "services/tools/DisplayObjectUtils.h"

#include "runtime/device/Capabilities.h"
#include "runtime/display/Container.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "services/logging/TWLog.h"
#include "services/tools/ObjectUtils.h"

namespace tw {
namespace {

/// One version of the runtime gives grids in twentieths of a pixel.
Rect inPixels(const Rect& grid) {
    const auto words = split(Capabilities::version(), " ");
    if (words.size() < 2 || words[1] != "9,0,16,0") return grid;
    return {grid.x / 20, grid.y / 20, grid.width / 20, grid.height / 20};
}

void copyLook(const DisplayObject& from, DisplayObject& to) {
    to.setMatrix(from.matrix());
    to.setColorTransform(from.colorTransform());
    to.setFilters(from.filters());
    to.setCacheAsBitmap(from.cacheAsBitmap());
    to.setOpaqueBackground(from.opaqueBackground());
    if (!from.name().empty()) to.setName(from.name());
    if (from.scale9Grid() && !attempt([&] { to.setScale9Grid(inPixels(*from.scale9Grid())); })) {
        TWLog::error("Can't add scale9Grid need add Class linkage", classSender<DisplayObjectUtils>());
    }
}

}  // namespace

Ref<DisplayObject> DisplayObjectUtils::duplicateDisplayObject(const Ref<DisplayObject>& target, bool addToParent) {
    if (!target) return nullptr;
    auto duplicate = target->classOf()->create().as<DisplayObject>();
    if (!duplicate) throw Error("Can not duplicate " + target->toString() + ": its class makes no display object");
    copyLook(*target, *duplicate);
    if (addToParent && target->parent()) target->parent()->addChild(duplicate);
    return duplicate;
}

Ref<Container> DisplayObjectUtils::duplicateAndCopyChildren(const Ref<DisplayObject>& target, bool addToParent,
                                                            bool copyProperties) {
    return copyChildren(duplicateDisplayObject(target, addToParent), target, addToParent, copyProperties);
}

Ref<Container> DisplayObjectUtils::copyChildren(const Ref<DisplayObject>& destination, const Ref<DisplayObject>& source,
                                                bool /*addToParent*/, bool copyProperties) {
    const auto from = as<Container>(source);
    auto to = as<Container>(destination);
    if (!from || !to) return nullptr;

    int index = 0;
    // A copy of the list, since the destination may be the source.
    for (const auto& child : std::vector(from->children())) {
        const auto duplicate = duplicateDisplayObject(child);
        if (const auto nested = as<Container>(duplicate); nested && nested->numChildren() > 0)
            copyChildren(nested, child);
        to->addChildAt(duplicate, index++);
        if (copyProperties) ObjectUtils::copyPropertiesToObject(child, duplicate);
    }
    return to;
}

void DisplayObjectUtils::flipHorizontal(DisplayObject& object) {
    Matrix matrix = object.matrix();
    matrix.a = -1;
    matrix.tx = object.width() + object.x();
    object.setMatrix(matrix);
}

void DisplayObjectUtils::flipVertical(DisplayObject& object) {
    Matrix matrix = object.matrix();
    matrix.d = -1;
    matrix.ty = object.height() + object.y();
    object.setMatrix(matrix);
}

}  // namespace tw
