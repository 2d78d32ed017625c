#pragma once

#include "runtime/object/Object.h"

namespace tw {

class Container;
class DisplayObject;

/// Duplicates and mirrors display objects.
class DisplayObjectUtils {
public:
    /// A new object of the target's class with its transform, filters, caching flag, background, name and nine-slice
    /// grid, but without its children or pixels; null for null. Throws for a class that needs arguments.
    static Ref<DisplayObject> duplicateDisplayObject(const Ref<DisplayObject>& target, bool addToParent = false);
    /// The duplicate with duplicates of the children; null unless the target is a container.
    static Ref<Container> duplicateAndCopyChildren(const Ref<DisplayObject>& target, bool addToParent = false,
                                                   bool copyProperties = false);
    /// Inserts duplicates of the source's children beneath the destination's own, and gives the destination; null
    /// unless both are containers. `addToParent` has no effect.
    static Ref<Container> copyChildren(const Ref<DisplayObject>& destination, const Ref<DisplayObject>& source,
                                       bool addToParent = false, bool copyProperties = false);

    /// Mirrors the object in its place. The scale along that axis becomes -1, whatever it was.
    static void flipHorizontal(DisplayObject& object);
    static void flipVertical(DisplayObject& object);
};

}  // namespace tw
