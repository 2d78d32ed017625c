#pragma once

#include "controls/kit/LabelButton.h"

namespace tw {

/// One visible row of a list: a button whose label stands at the left, "textPadding" from either end.
class CellRenderer : public LabelButton {
public:
    static void describe(ClassBuilder<CellRenderer>& type);
    [[nodiscard]] static NamedValues getStyleDefinition();

    /// Sends `ComponentEvent::LABEL_CHANGE` for a new label.
    void setLabel(const std::string& label) override;

protected:
    NamedValues styleDefinition() const override { return getStyleDefinition(); }
    void drawLayout() override;
    /// The whole row takes the pointer, however little its skin draws.
    bool hitsContent(Point local) const override { return Rect{0, 0, _width, _height}.contains(local); }
};

}  // namespace tw
