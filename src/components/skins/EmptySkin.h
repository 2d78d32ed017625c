#pragma once

#include "components/core/TWComponentContainer.h"

namespace tw {

/// One rectangle of a single colour that lets the pointer through. It fits no layout and sends no `TWEvent::RESIZE`.
class EmptySkin : public TWComponentContainer {
public:
    explicit EmptySkin(double color = 0, double alpha = 0, const std::string& name = {});
    static void describe(ClassBuilder<EmptySkin>& type);

    void setWidth(double width) override;
    void setHeight(double height) override;

    /// Only the low 24 bits show; what is not a number shows as black.
    [[nodiscard]] double color() const { return _color; }
    void setColor(double color);
    /// The colour as a text: written in decimal or as "0xffffff", read in decimal.
    [[nodiscard]] std::string skinColor() const;
    void setSkinColor(std::string_view color);
    /// The opacity of the fill.
    [[nodiscard]] double skinAlpha() const { return _skinAlpha; }
    void setSkinAlpha(double alpha);

protected:
    void drawLayout() override;
    /// What any other component does in `drawLayout`.
    void superDrawLayout() { TWComponentContainer::drawLayout(); }

private:
    double _color;
    double _skinAlpha;
};

}  // namespace tw
