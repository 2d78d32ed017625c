/*
 * Gives the pointer's place in the target's coordinates, or unchanged for a non-display target.
 */
#include "runtime/display/InputEvents.h"

#include "runtime/display/DisplayObject.h"

namespace tw {

Point PointerEvent::localPoint() const {
    const auto* object = dynamic_cast<const DisplayObject*>(target());
    return object ? object->globalToLocal(stagePoint) : stagePoint;
}

}  // namespace tw
