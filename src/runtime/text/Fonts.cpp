/*
 * Passes font bytes to the program's Typesetter and defines classes for embedded fonts. The face
 * is registered before its class, so bytes that are refused leave no class behind.
 */
#include "runtime/text/Fonts.h"

#include "runtime/Runtime.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/text/Typesetter.h"

namespace tw {

void Fonts::registerFont(std::string_view family, const Bytes& bytes) {
    programState<Typesetter>().addFace(family, bytes.view());
}

void FontAsset::describe(ClassBuilder<FontAsset>& type) {
    type.property("fontName", &FontAsset::fontName);
}

ClassRef defineFontAsset(std::string qualifiedName, const std::string& family, const Bytes& bytes) {
    Fonts::registerFont(family, bytes);
    // The family is captured by copy, since instances are made after this call returns.
    auto type = Class::define(std::move(qualifiedName), classFor<FontAsset>(),
                              [family](const Values&) { return Value(make<FontAsset>(family)); });
    classRegistry().add(type);
    return type;
}

}  // namespace tw
