/*
 * Gives the display classes, with their filters, bitmap data and context menus, the qualified
 * names under which the registry knows them. The names are spelled out by hand, not derived from
 * the C++ types, so a new or renamed class needs its line changed here as well.
 */
#include "runtime/display/DisplayClasses.h"

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Stage.h"
#include "runtime/display/VectorArt.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {

void registerDisplayClasses(ClassRegistry& classes) {
    registerClass<DisplayObject>(classes, "runtime.display::DisplayObject");
    registerClass<Shape>(classes, "runtime.display::Shape");
    // `DrawnObject`, the C++ base of `Container`, gets no name of its own here.
    registerClass<Container>(classes, "runtime.display::Container");
    registerClass<Clip>(classes, "runtime.display::Clip");
    registerClass<Stage>(classes, "runtime.display::Stage");
    registerClass<BitmapData>(classes, "runtime.display::BitmapData");
    registerClass<Bitmap>(classes, "runtime.display::Bitmap");
    registerClass<VectorArt>(classes, "runtime.display::VectorArt");
    registerClass<Filter>(classes, "runtime.display::Filter");
    registerClass<GlowFilter>(classes, "runtime.display::GlowFilter");
    registerClass<DropShadowFilter>(classes, "runtime.display::DropShadowFilter");
    registerClass<ColorMatrixFilter>(classes, "runtime.display::ColorMatrixFilter");
    registerClass<ContextMenu>(classes, "runtime.display::ContextMenu");
    registerClass<ContextMenuItem>(classes, "runtime.display::ContextMenuItem");
}

}  // namespace tw
