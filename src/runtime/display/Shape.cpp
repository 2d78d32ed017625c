/*
 * Describes shapes as display objects, with no properties of their own.
 */
#include "runtime/display/Shape.h"

#include "runtime/object/ClassBuilder.h"

namespace tw {

void Shape::describe(ClassBuilder<Shape>& type) {
    type.extends<DisplayObject>();
}

}  // namespace tw
