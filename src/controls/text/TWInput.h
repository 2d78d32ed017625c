#pragma once

#include "builder/ControlsConfigurator.h"
#include "controls/kit/TextInput.h"

namespace tw {

class TWTextField;

/// The framework's text input: one name gives it its skins from `TWSkins`, and its formats "up", "disabled" and
/// "selectionColor" from the style sheet. A text that is a key of the string table is shown translated, and
/// none is read as markup.
class TWInput : public TextInput {
public:
    static void describe(ClassBuilder<TWInput>& type);

    /// Writing the name of a class of the library runs `setSkins`.
    [[nodiscard]] const std::string& customSkin() const { return _customSkin; }
    void setCustomSkin(const std::string& skin);
    /// An empty format stands for the skin's name followed by "Text"; none keeps the present one.
    void setSkins(const std::string& skin, const std::optional<std::string>& format = "");
    /// A style of the style sheet.
    [[nodiscard]] const std::string& textFormatName() const { return _textFormatName; }
    void setTextFormatName(const std::string& name);

    /// Only stored.
    [[nodiscard]] const std::string& defaultLabel() const { return _defaultLabel; }
    void setDefaultLabel(const std::string& label) { _defaultLabel = label; }

    /// The field, which the kit knows as `textField`.
    [[nodiscard]] TWTextField& labelField() const { return *_labelField; }

protected:
    void construct() override;
    Ref<TextField> getNewTextField() final;
    void eventListenerAddedToStage(Event& event) override;

    void drawTextFormat() override;
    void applyTextSelection();
    [[nodiscard]] bool useSmooth() const { return _config->getBoolean("smoothing"); }

private:
    Ref<TWTextField> _labelField;
    std::optional<ControlsConfigurator> _config;
    std::string _customSkin;
    std::string _textFormatName;
    std::string _defaultLabel;
};

}  // namespace tw
