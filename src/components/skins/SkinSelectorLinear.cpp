/*
 * Picks the index of the natural size whose width or height lies closest to the scaled request.
 */
#include "components/skins/SkinSelectorLinear.h"

#include <algorithm>
#include <cmath>

#include "runtime/object/ClassBuilder.h"

namespace tw {

void SkinSelectorLinear::describe(ClassBuilder<SkinSelectorLinear>& type) {
    type.constructor<double>({1});
    type.method("selectSkin", &SkinSelectorLinear::selectSkin, {"w"});
}

int SkinSelectorLinear::selectSkin(const std::vector<Size>& sizes, Size requested, std::string_view compareType) const {
    if (compareType != "w" && compareType != "h") return 0;
    const auto side = compareType == "w" ? &Size::width : &Size::height;
    // With a coefficient of 1.5, a request of 20 becomes 30, so of 16 and 32 the second wins.
    const auto distance = [&](const Size& size) { return std::abs(requested.*side * _coef - size.*side); };
    return static_cast<int>(std::ranges::min_element(sizes, {}, distance) - sizes.begin());
}

}  // namespace tw
