/*
 * Enters the component, text and skin classes of this layer in a class registry, each under a
 * fixed qualified name. A single function does it: it has the builder classes registered first and
 * then adds its own, one call per class. Each call ties a C++ type to a string of the form
 * package::Class. The strings are literals of their own, so renaming a C++ type or moving it to
 * another directory leaves its registered name as it was.
 */
#include "components/ComponentClasses.h"

#include "builder/BuilderClasses.h"
#include "components/core/TWComponentContainer.h"
#include "components/skins/BitmapShape.h"
#include "components/skins/BitmapSprites.h"
#include "components/skins/EmptySkin.h"
#include "components/skins/ResizableSkin.h"
#include "components/skins/RowBitmapSplitter.h"
#include "components/skins/TWSkins.h"
#include "components/styles/TWStyleSheet.h"
#include "components/styles/TWTextFieldProperties.h"
#include "components/styles/TWTextFormat.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {

void registerComponentClasses(ClassRegistry& registry) {
    // Callers need no separate call for the builder classes, which are entered before any class of
    // this layer.
    registerBuilderClasses(registry);
    registerClass<TWComponent>(registry, "com.tarnwick.core::TWComponent");
    registerClass<TWComponentContainer>(registry, "com.tarnwick.core::TWComponentContainer");
    registerClass<TWTextFieldProperties>(registry, "com.tarnwick.text::TWTextFieldProperties");
    registerClass<TWTextFormat>(registry, "com.tarnwick.text::TWTextFormat");
    registerClass<TWStyleSheet>(registry, "com.tarnwick.text::TWStyleSheet");
    registerClass<RowBitmapSplitter>(registry, "com.tarnwick.utils.resources.bitmaps::RowBitmapSplitter");
    registerClass<BitmapShape>(registry, "com.tarnwick.utils.resources.bitmaps::BitmapShape");
    registerClass<Scale9GridSkin>(registry, "com.tarnwick.utils.resources.bitmaps::Scale9GridSkin");
    // BitmapSprite and BitmapShapeSprite share the C++ base PixelGridSkin, which gets no entry
    // here. Their `describe` methods name Scale9GridSkin as the base instead, and that one is
    // registered just above.
    registerClass<BitmapSprite>(registry, "com.tarnwick.utils.resources.bitmaps::BitmapSprite");
    registerClass<BitmapSprite2D>(registry, "com.tarnwick.utils.resources.bitmaps::BitmapSprite2D");
    registerClass<BitmapShapeSprite>(registry, "com.tarnwick.utils.resources.bitmaps::BitmapShapeSprite");
    registerClass<SkinSelectorLinear>(registry, "com.tarnwick.utils.resources.resizeskins::SkinSelectorLinear");
    registerClass<ResizableSkin>(registry, "com.tarnwick.utils.resources.resizeskins::ResizableSkin");
    registerClass<VectSkinProvider>(registry, "com.tarnwick.utils.resources.skins::VectSkinProvider");
    registerClass<BitmapSkinProvider>(registry, "com.tarnwick.utils.resources.skins::BitmapSkinProvider");
    registerClass<BitmapShapeProvider>(registry, "com.tarnwick.utils.resources.skins::BitmapShapeProvider");
    registerClass<ButtonSkinProvider>(registry, "com.tarnwick.utils.resources.skins::ButtonSkinProvider");
    registerClass<IconSkinProvider>(registry, "com.tarnwick.utils.resources.skins::IconSkinProvider");
    registerClass<EmptySkin>(registry, "com.tarnwick.utils.resources.skins::EmptySkin");
    registerClass<TWSkins>(registry, "com.tarnwick.utils.resources.skins::TWSkins");
}

}  // namespace tw
