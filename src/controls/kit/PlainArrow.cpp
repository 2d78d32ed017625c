/*
 * Draws a filled triangle, 9 wide and 5 high, once at construction.
 */
#include "controls/kit/PlainArrow.h"

namespace tw {

PlainArrow::PlainArrow(Pointing pointing) {
    constexpr double WIDTH = 9;
    constexpr double HEIGHT = 5;
    // Up puts the base at y 5 and the tip at 0; Down swaps them.
    const double base = pointing == Pointing::Up ? HEIGHT : 0;
    graphics().beginFill(0x57606A);
    graphics().moveTo(0, base);
    graphics().lineTo(WIDTH, base);
    graphics().lineTo(WIDTH / 2, HEIGHT - base);
    graphics().endFill();
}

}  // namespace tw
