/*
 * Unpacks, repacks and blends pixels held as one 32-bit integer, with alpha in the top byte.
 * Blending works on premultiplied pixels, whose colour channels are already scaled by alpha, so
 * straight colours go through the premultiplying step first and come back through its inverse.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/display/Screen.h"

/// Arithmetic on pixels 0xAARRGGBB.
namespace tw {

inline constexpr std::uint32_t OPAQUE_BLACK = 0xFF000000;

[[nodiscard]] constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}
[[nodiscard]] constexpr std::uint32_t redOf(std::uint32_t pixel) {
    return pixel >> 16 & 0xFF;
}
[[nodiscard]] constexpr std::uint32_t greenOf(std::uint32_t pixel) {
    return pixel >> 8 & 0xFF;
}
[[nodiscard]] constexpr std::uint32_t blueOf(std::uint32_t pixel) {
    return pixel & 0xFF;
}

[[nodiscard]] constexpr std::uint32_t pixelOf(std::uint32_t alpha, std::uint32_t red, std::uint32_t green,
                                              std::uint32_t blue) {
    return alpha << 24 | red << 16 | green << 8 | blue;
}

/// All four channels times `share` / 255.
[[nodiscard]] constexpr std::uint32_t faded(std::uint32_t pixel, std::uint32_t share) {
    // Adding 127 rounds to the nearest step: 255 at share 128 gives 32767 / 255 = 128.
    const auto scale = [share](std::uint32_t channel) { return (channel * share + 127) / 255; };
    return pixelOf(scale(alphaOf(pixel)), scale(redOf(pixel)), scale(greenOf(pixel)), scale(blueOf(pixel)));
}

[[nodiscard]] constexpr std::uint32_t premultiplied(std::uint32_t pixel) {
    // Alpha is forced to 255 first, so that scaling yields the alpha itself, not its square:
    // 0x80FF0000 becomes 0x80800000.
    return alphaOf(pixel) == 255 ? pixel : faded(pixel | OPAQUE_BLACK, alphaOf(pixel));
}

[[nodiscard]] constexpr std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = alphaOf(pixel);
    if (alpha == 0 || alpha == 255) return pixel;
    // The cap keeps a channel larger than its alpha from spilling into the next one.
    const auto scale = [alpha](std::uint32_t channel) { return std::min((channel * 255 + alpha / 2) / alpha, 255U); };
    return pixelOf(alpha, scale(redOf(pixel)), scale(greenOf(pixel)), scale(blueOf(pixel)));
}

/// One premultiplied pixel laid over another.
[[nodiscard]] constexpr std::uint32_t over(std::uint32_t top, std::uint32_t bottom) {
    // The plain sum can't carry between channels as long as no channel of `top` exceeds its alpha.
    return top + faded(bottom, 255 - alphaOf(top));
}

// Rows may be padded, so the offset uses the stride while the span ends at the width.
[[nodiscard]] inline std::span<std::uint32_t> rowOf(const PixelBuffer& buffer, int y) {
    return {buffer.pixels + static_cast<std::ptrdiff_t>(y) * buffer.stride, static_cast<std::size_t>(buffer.width)};
}

}  // namespace tw
