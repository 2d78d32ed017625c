/*
 * Hands four text classes to the registry, each under its qualified name, by which it is known
 * there once registerTextClasses has run.
 */
#include "runtime/text/TextClasses.h"

#include "runtime/object/ClassBuilder.h"
#include "runtime/text/CssSheet.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextField.h"

namespace tw {

void registerTextClasses(ClassRegistry& classes) {
    registerClass<TextFormat>(classes, "runtime.text::TextFormat");
    registerClass<CssSheet>(classes, "runtime.text::CssSheet");
    registerClass<FontAsset>(classes, "runtime.text::FontAsset");
    registerClass<TextField>(classes, "runtime.text::TextField");
}

}  // namespace tw
