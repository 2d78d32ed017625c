#pragma once

#include "builder/ControlsConfigurator.h"
#include "controls/kit/ComboBox.h"
#include "controls/kit/LabelButton.h"

namespace tw {

class TWList;

/// The framework's combo box. A skin named "Combo" gives the box its states, the list the skin "ComboList", the cells
/// "ComboCells", the bars "ComboScrollBar" and the text the style "ComboText".
///
/// The text has that style's format "selected" while the box is open and "over" at all other times; where the style
/// lacks one, it keeps the look that it has. The list's gaps and its bars' thicknesses are per-control defaults.
class TWComboBox : public ComboBox {
public:
    static void describe(ClassBuilder<TWComboBox>& type);

    /// Writing a name that the skin registry knows runs `setSkins`.
    [[nodiscard]] const std::string& customSkin() const { return _customSkin; }
    void setCustomSkin(const std::string& skin);
    /// `format` is a style of the style sheet; by default the skin's name followed by "Text".
    void setSkins(const std::string& skin, const std::string& format = {});
    /// Cuts the box's four states out of a sheet; the cells and the bars stay plain. The format is not read.
    void setBitmapSkins(const std::string& skin, const std::string& format = {});
    /// What cuts such a sheet, and the cells that go with it; `ButtonSkinProvider` and `ListCellRenderer` at first.
    [[nodiscard]] const ClassRef& classSkinProvider() const { return _classSkinProvider; }
    void setClassSkinProvider(ClassRef type) { _classSkinProvider = std::move(type); }
    [[nodiscard]] const ClassRef& classCellRenderer() const { return _classCellRenderer; }
    void setClassCellRenderer(ClassRef type) { _classCellRenderer = std::move(type); }

    /// The styles of the same names.
    [[nodiscard]] double textPaddingTop() const { return numberStyle("textPaddingTop"); }
    void setTextPaddingTop(double padding) { setStyle("textPaddingTop", padding); }
    [[nodiscard]] double textPaddingBottom() const { return numberStyle("textPaddingBottom"); }
    void setTextPaddingBottom(double padding) { setStyle("textPaddingBottom", padding); }
    [[nodiscard]] double textPaddingLeft() const { return numberStyle("textPaddingLeft"); }
    void setTextPaddingLeft(double padding) { setStyle("textPaddingLeft", padding); }
    [[nodiscard]] double textPaddingRight() const { return numberStyle("textPaddingRight"); }
    void setTextPaddingRight(double padding) { setStyle("textPaddingRight", padding); }

    /// The list's. The arrow type must be set before the skin.
    [[nodiscard]] std::string scrollBarArrowType() const;
    void setScrollBarArrowType(const std::string& type);
    [[nodiscard]] ScrollPolicy verticalScrollPolicy() const { return dropdown().verticalScrollPolicy(); }
    void setVerticalScrollPolicy(ScrollPolicy policy) { dropdown().setVerticalScrollPolicy(policy); }
    [[nodiscard]] ScrollPolicy horizontalScrollPolicy() const { return dropdown().horizontalScrollPolicy(); }
    void setHorizontalScrollPolicy(ScrollPolicy policy) { dropdown().setHorizontalScrollPolicy(policy); }

    void close() override;
    /// Applies the present state's format to the text again.
    void updateTextFormats();

protected:
    void construct() override;
    void configUI() override;
    Ref<List> getListInstance() final;
    void eventListenerAddedToStage(Event& event) override;
    void drawTextFormat() override { updateTextFormats(); }
    void drawTextField() override;

    void setDisplayObjectSkins(const std::string& skin);
    void mouseEvents(MouseEvent& event);
    [[nodiscard]] bool useSmooth() const { return _config->getBoolean("smoothing"); }

private:
    /// The kit's `dropdown`.
    [[nodiscard]] TWList& list() const { return *_skinnedList; }
    void setListSkin(const std::string& skin, bool smoothing);
    void readTextFormats();

    Ref<TWList> _skinnedList;
    std::optional<ControlsConfigurator> _config;
    std::string _customSkin;
    std::string _currentSkin;
    std::string _currentFormat;
    MouseState _currentMouseState = MouseState::Up;
    ClassRef _classSkinProvider;
    ClassRef _classCellRenderer;
};

}  // namespace tw
