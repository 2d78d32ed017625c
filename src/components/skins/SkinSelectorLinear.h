#pragma once

#include <vector>

#include "runtime/object/Object.h"
#include "services/tools/Size.h"

namespace tw {

/// Chooses among the natural sizes of one picture.
class ISkinSelector {
public:
    virtual ~ISkinSelector() = default;

    /// The index of the size to show. `compareType` is "w" for widths or "h" for heights.
    [[nodiscard]] virtual int selectSkin(const std::vector<Size>& sizes, Size requested,
                                         std::string_view compareType = "w") const = 0;
};

/// Takes the first of the sizes nearest to the requested one times a coefficient; 0 when there is nothing to compare.
class SkinSelectorLinear : public Object, public ISkinSelector {
public:
    explicit SkinSelectorLinear(double coef = 1) : _coef(coef) {}
    static void describe(ClassBuilder<SkinSelectorLinear>& type);

    int selectSkin(const std::vector<Size>& sizes, Size requested, std::string_view compareType = "w") const override;

private:
    double _coef;
};

}  // namespace tw
