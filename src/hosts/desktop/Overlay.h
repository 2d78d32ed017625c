#pragma once

#include <cstdint>
#include <string>

#include "runtime/display/Geometry.h"
#include "runtime/object/Object.h"

namespace tw {
class Drawing;
class TextField;
}  // namespace tw

/// The look of what the desktop host itself shows over the stage.
namespace tw::overlay {

inline constexpr std::uint32_t PANEL_COLOR = 0x26282C;
inline constexpr std::uint32_t EDGE_COLOR = 0x55595F;
inline constexpr std::uint32_t HIGHLIGHT_COLOR = 0x3A66B0;

/// The height of the type in whole pixels, and the measure of everything else. It grows with the stage.
[[nodiscard]] double em();

/// Text that takes no input and is as large as it needs to be, wrapped to `maxWidth` if it is longer.
[[nodiscard]] Ref<TextField> label(const std::string& text, double maxWidth);

void drawPanel(Drawing& drawing, const Rect& area);

}  // namespace tw::overlay
