#pragma once

#include "builder/ControlsConfigurator.h"
#include "controls/buttons/Button.h"

namespace tw {

class ISkinProvider;
class TWTextField;

/// The framework's button: one name gives it the skins of all its states from `TWSkins`, and the label's formats from
/// the style sheet. Without a skin it shows no label.
///
/// It adds the style "autoSizePadding", the space on each side of an autosized label.
class TWButton : public Button, public ISelectable {
public:
    static void describe(ClassBuilder<TWButton>& type);

    /// Writing applies the offsets, "autoSizePadding" and "buttonSound"; a missing key changes nothing.
    [[nodiscard]] const ControlsConfigurator& xmlConfig() const { return *_xmlConfig; }
    void setXmlConfig(ControlsConfigurator config);

    /// Writing a name that the class library or the skin registry knows runs `setSkins`.
    [[nodiscard]] const std::string& customSkin() const { return _customSkin; }
    void setCustomSkin(const std::string& skin);
    /// `format` is a style of the style sheet; by default the skin's name followed by "Text". Reads the defaults again,
    /// with those for the button's name.
    void setSkins(const std::string& skin, const std::string& format = {});
    [[nodiscard]] const std::string& currentSkin() const { return _currentSkin; }
    /// Ends in "_" and the locale when the style sheet has such a style.
    [[nodiscard]] const std::string& currentFormat() const { return _currentFormat; }
    /// No state falls back on another.
    void setAllSkins(const std::string& name) override;
    /// Cuts the states' icons out of a sheet; the last three are the settings of `IconSkinProvider`.
    void setIconsSkins(const std::string& name, bool smooth = false, int defaultSkin = 2,
                       const std::string& compareType = "h", bool steps = true);
    /// What cuts a bitmap sheet into the states' skins; `ButtonSkinProvider` at first.
    [[nodiscard]] const ClassRef& classSkinProvider() const { return _classSkinProvider; }
    void setClassSkinProvider(ClassRef provider) { _classSkinProvider = std::move(provider); }

    /// Shows the text at once, translated if it is a key of the string table and in the configured case. `label` reads
    /// back the result.
    void setLabel(const std::string& label) override;
    /// The key of a template, which later labels fill with their comma-separated parts.
    [[nodiscard]] const std::string& defaultLabel() const { return _defaultLabel; }
    void setDefaultLabel(const std::string& key) { _defaultLabel = key; }

    double width() const override;
    /// 0 is no limit. The upper limit wins.
    [[nodiscard]] double minWidth() const { return _minWidth; }
    void setMinWidth(double width);
    [[nodiscard]] double maxWidth() const { return _maxWidth; }
    void setMaxWidth(double width);
    /// The width follows the label, and each layout sends `EventTreeLayout::DRAW_LAYOUT`.
    void setAutosize(bool autosize) override;

    /// Writing sets both `visible` and `enabled`.
    [[nodiscard]] bool show() const { return visible(); }
    void setShow(bool show);
    bool selected() const override { return Button::selected(); }
    void setSelected(bool selected) override { Button::setSelected(selected); }

    /// The class name of the press sound.
    [[nodiscard]] const std::string& buttonSound() const { return _buttonSound; }
    void setButtonSound(const std::string& name) { _buttonSound = name; }
    Ref<Sound> sound() const override;

    /// The label's field, which the kit knows as `textField`.
    [[nodiscard]] TWTextField& labelField() const { return *_labelField; }

protected:
    void construct() override;
    Ref<TextField> getNewTextField() final;
    void eventListenerAddedToStage(Event& event) override;

    void setBitmapSkins(const std::string& skin);
    void setDisplayObjectSkins(const std::string& skin);
    [[nodiscard]] Ref<ISkinProvider> getSkinProvider() const;

    /// Shows a text, escaped, in the present state's format.
    void setHtmlText(TWTextField& field, const std::string& text, std::string_view suffix = {}) const;
    [[nodiscard]] std::string getTextClass(std::string_view suffix) const;
    [[nodiscard]] static std::string encodeMessage(std::string_view text);

    /// Shows the label in the format of the present state.
    void drawTextFormat() override;
    void drawLayout() override;
    /// Both, at once rather than at the next redraw.
    void drawLabelNow();
    virtual void drawLayoutIcon();
    virtual void drawLayoutTextField();
    /// Moves the label to a place, shifted by the offsets of the present state.
    virtual void drawTextFieldOffsets(Point place);
    /// Whether the whole label fits within `maxWidth`.
    [[nodiscard]] bool isTextFieldAutoSize() const;

    [[nodiscard]] bool useUpperCase() const { return xmlConfig().getBoolean("uppercase"); }
    [[nodiscard]] bool useLowerCase() const { return xmlConfig().getBoolean("lowercase"); }
    [[nodiscard]] bool useSmooth() const { return xmlConfig().getBoolean("smoothing"); }
    [[nodiscard]] bool scalableOffset() const { return xmlConfig().getBoolean("scalable"); }

private:
    [[nodiscard]] std::string translated(std::string text) const;
    [[nodiscard]] bool followsLabel() const { return autosize() && isTextFieldAutoSize(); }
    [[nodiscard]] double withinLimits(double width) const;
    void chooseLanguageStyle();
    void onRescale() { invalidate(Invalid::Size); }

    Ref<TWTextField> _labelField;
    std::optional<ControlsConfigurator> _xmlConfig;
    ClassRef _classSkinProvider;
    std::string _customSkin;
    std::string _currentSkin;
    std::string _currentFormat;
    std::string _defaultLabel;
    std::string _buttonSound;
    double _minWidth = 0;
    double _maxWidth = 0;
};

}  // namespace tw
