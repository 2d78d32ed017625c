#pragma once

#include <string>
#include <string_view>

#include "runtime/object/Bytes.h"

namespace tw {

/// The fonts that the program brings with it. Glyphs that they lack, and all other families, come from the system.
class Fonts {
public:
    /// Makes a TrueType or OpenType face known under a family name of the caller's choosing, for text that is laid out
    /// from now on. A family may have several faces: the nearest in slant and weight is used. Throws when the bytes
    /// are no font.
    static void registerFont(std::string_view family, const Bytes& bytes);
};

/// The direct base of the class of an embedded font.
class FontAsset : public Object {
public:
    explicit FontAsset(std::string fontName) : _fontName(std::move(fontName)) {}
    static void describe(ClassBuilder<FontAsset>& type);

    [[nodiscard]] const std::string& fontName() const { return _fontName; }

private:
    std::string _fontName;
};

/// Registers an embedded font under `family` and gives its class, which the running program knows by its qualified
/// name from then on.
ClassRef defineFontAsset(std::string qualifiedName, const std::string& family, const Bytes& bytes);

}  // namespace tw
