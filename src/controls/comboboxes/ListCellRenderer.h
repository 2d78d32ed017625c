#pragma once

#include "controls/kit/CellRenderer.h"

namespace tw {

class TWTextField;

/// A row whose skins come from `TWSkins`, and whose translated label takes the format named after its state.
class ListCellRenderer : public CellRenderer {
public:
    static void describe(ClassBuilder<ListCellRenderer>& type);

    /// Writing adds "Cells" to a name that lacks it. The label's style is the result followed by "Text"; a cell without
    /// a skin name takes its style "textFormat", be that such a style's name or a format.
    [[nodiscard]] const std::string& skinName() const { return _skinName; }
    void setSkinName(const std::string& name);
    void setLabel(const std::string& label) override;

    /// The label's field, which the kit knows as `textField`.
    [[nodiscard]] TWTextField& labelField() const { return *_labelField; }

protected:
    void construct() override;
    Ref<TextField> getNewTextField() final;
    void eventListenerAddedToStage(Event& event) override;
    void drawTextFormat() override;

    void setSkin(const std::string& name);
    void setDisplayObjectSkins(const std::string& name);
    void setBitmapSkins(const std::string& name);

private:
    Ref<TWTextField> _labelField;
    std::string _currentFormat;
    std::string _skinName;
};

}  // namespace tw
