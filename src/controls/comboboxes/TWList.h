#pragma once

#include "controls/kit/List.h"

namespace tw {

/// The list of a `TWComboBox`: its bars are `TWScrollBar`s, and it hands a skin name to its `ListCellRenderer`s.
class TWList : public List {
public:
    static void describe(ClassBuilder<TWList>& type);

    /// Skins and initialises both bars.
    void setScrollBarSkin(const std::string& skin);
    /// A `TWScrollBarArrowType`, which takes effect at the next `setScrollBarSkin`.
    [[nodiscard]] std::string scrollBarArrowType() const;
    void setScrollBarArrowType(const std::string& type);
    [[nodiscard]] const std::string& cellRendererSkin() const { return _cellRendererSkin; }
    void setCellRendererSkin(const std::string& skin);

protected:
    void configUI() override;
    virtual void setScrollBarClass();
    void setRendererSkin(CellRenderer& cell) override;

private:
    std::string _cellRendererSkin;
};

}  // namespace tw
