/*
 * Gives overlays their common look, with text and panel corners sized by an em that follows the
 * stage's height.
 */
#include "hosts/desktop/Overlay.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "runtime/object/Numbers.h"
#include "runtime/text/TextField.h"

namespace tw::overlay {

double em() {
    // A height of 1080 gives 19; 720 would give 13 and is raised to 14.
    return std::max(14.0, roundHalfUp(stage().stageHeight() / 56.0));
}

Ref<TextField> label(const std::string& text, double maxWidth) {
    auto field = make<TextField>();
    field->setDefaultTextFormat(*make<TextFormat>(TextAttributes{.size = em(), .color = 0xF2F2F2}));
    field->setMouseEnabled(false);
    field->setAutoSize(TextAutoSize::Left);
    field->setText(text);
    // The width is first that of the unwrapped text, so a short label stays narrow and only a
    // longer one wraps.
    if (field->width() > maxWidth) {
        field->setWordWrap(true);
        field->setWidth(maxWidth);
    }
    return field;
}

void drawPanel(Drawing& drawing, const Rect& area) {
    const auto fill = [&](const Rect& shape, std::uint32_t color, double corner) {
        drawing.beginFill(color);
        drawing.drawRoundRect(shape.x, shape.y, shape.width, shape.height, corner);
        drawing.endFill();
    };
    fill(area.rounded(), EDGE_COLOR, em());
    // Covers all but a rim of 1 of the fill below, which stays visible as the edge.
    fill(area.rounded().inflated(-1, -1), PANEL_COLOR, em() - 2);
}

}  // namespace tw::overlay
