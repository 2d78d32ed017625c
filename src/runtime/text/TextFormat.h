#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/object/EnumNames.h"
#include "runtime/object/Object.h"

namespace tw {

enum class TextAlign { Left, Center, Right, Justify };
constexpr auto namesOf(TextAlign) {
    return std::array{"left", "center", "right", "justify"};
}

/// How text looks. What is unset leaves alone whatever the attributes are applied to. Lengths are in pixels.
struct TextAttributes {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;  ///< 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> url;
    std::optional<std::string> target;
    std::optional<bool> kerning;
    std::optional<double> letterSpacing;

    /// A paragraph takes these from its first character.
    std::optional<TextAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    std::optional<double> leading;  ///< the gap between lines

    /// Every attribute set: small, plain, black text in the system's sans-serif face.
    [[nodiscard]] static TextAttributes standard();

    /// Takes over what is set in `other`.
    void apply(const TextAttributes& other);
    /// Unsets what differs from `other`.
    void keepCommon(const TextAttributes& other);

    bool operator==(const TextAttributes&) const = default;
};

/// Text attributes as an object that styles and documents can share and reach by name. A field copies what it is given.
class TextFormat : public Object, public TextAttributes {
public:
    TextFormat() = default;
    explicit TextFormat(TextAttributes attributes) : TextAttributes(std::move(attributes)) {}
    static void describe(ClassBuilder<TextFormat>& type);
};

}  // namespace tw
