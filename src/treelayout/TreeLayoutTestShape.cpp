/*
 * Draws a 100 by 100 outline with a faint filling and attaches it to a container, using one colour
 * shared by the whole program.
 */
#include "treelayout/TreeLayoutTestShape.h"

#include "runtime/Runtime.h"
#include "runtime/display/Container.h"

namespace tw {
namespace {

struct OutlineStyle {
    std::uint32_t color = 0;
};

}  // namespace

std::uint32_t TreeLayoutTestShape::color() {
    return programState<OutlineStyle>().color;
}

void TreeLayoutTestShape::setColor(std::uint32_t color) {
    programState<OutlineStyle>().color = color;
}

void TreeLayoutTestShape::create() {
    // The side bars start at 1 and are 98 high, ending where the bottom bar begins at 99, so no
    // corner is painted twice.
    constexpr Rect BARS[] = {{0, 0, 100, 1}, {99, 1, 1, 98}, {0, 99, 100, 1}, {0, 1, 1, 98}};
    constexpr Rect INSIDE{1, 1, 98, 98};
    const auto fill = [this](const Rect& area, double alpha) {
        graphics().beginFill(color(), alpha);
        graphics().drawRect(area.x, area.y, area.width, area.height);
        graphics().endFill();
    };

    graphics().clear();
    for (const auto& bar : BARS) fill(bar, 1);
    fill(INSIDE, 0.1);
    setScale9Grid(INSIDE);
    if (const auto home = container()) home->addChild(share(*this));
}

void TreeLayoutTestShape::destroy() {
    graphics().clear();
    // The container may have died, or the shape may have moved to another parent, which then keeps
    // it.
    if (const auto home = container(); home && parent() == home.get()) home->removeChild(share(*this));
}

}  // namespace tw
