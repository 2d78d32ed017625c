/*
 * Dresses the kit's text input by name: a skin name selects the background styles, and a format
 * name selects the text and selection colours. The kit obtains its field from getNewTextField,
 * which also keeps a typed reference for the formatting code. setSkins sets the format name first,
 * then the skins, and finally redraws the format and selection from that name.
 */
#include "controls/text/TWInput.h"

#include "components/skins/TWClasses.h"
#include "components/skins/TWSkins.h"
#include "components/styles/TWStyleSheet.h"
#include "components/styles/TextSelection.h"
#include "controls/text/TWTextField.h"
#include "runtime/object/ClassBuilder.h"
#include "services/resources/ClassLibrary.h"

namespace tw {

void TWInput::describe(ClassBuilder<TWInput>& type) {
    type.extends<TextInput>();
    type.property("customSkin", &TWInput::customSkin, &TWInput::setCustomSkin);
    type.property("textFormatName", &TWInput::textFormatName, &TWInput::setTextFormatName);
    type.property("defaultLabel", &TWInput::defaultLabel, &TWInput::setDefaultLabel);
    type.property("labelField", &TWInput::labelField);
    type.method("setSkins", &TWInput::setSkins, {""});
}

// useSmooth reads _config without a test, so setSkins must not meet a bitmap skin before this has
// finished.
void TWInput::construct() {
    TextInput::construct();
    _config.emplace(*this);
}

Ref<TextField> TWInput::getNewTextField() {
    _labelField = make<TWTextField>();
    // Disabled, it would otherwise get a CSS sheet, and read what the user typed as markup.
    _labelField->setUseStyleSheet(false);
    return _labelField;
}

// A known class runs setSkins with its default format, which replaces any textFormatName set
// earlier.
void TWInput::setCustomSkin(const std::string& skin) {
    _customSkin = skin;
    if (!skin.empty() && ClassLibrary::hasClassDefinition(skin)) setSkins(skin);
}

void TWInput::setSkins(const std::string& skin, const std::optional<std::string>& format) {
    if (format) _textFormatName = format->empty() ? skin + std::string(TWClasses::SKIN_TEXT_POSTFIX) : *format;
    TWSkins& skins = TWSkins::instance();
    // A bitmap skin serves both states with one sheet, whereas an object skin supplies a separate
    // child for each.
    if (skins.isBitmapSkin(skin)) {
        const auto sheet = skins.getSkin(skin, useSmooth());
        setStyle("upSkin", sheet);
        setStyle("disabledSkin", sheet);
    } else {
        setStyle("upSkin", skins.getNotNullObjectSkin(skin + ".up"));
        setStyle("disabledSkin", skins.getNotNullObjectSkin(skin + ".disabled"));
    }
    setStyle("textPadding", 0);
    drawTextFormat();
    applyTextSelection();
}

void TWInput::setTextFormatName(const std::string& name) {
    _textFormatName = name;
    drawTextFormat();
}

void TWInput::eventListenerAddedToStage(Event& event) {
    TextInput::eventListenerAddedToStage(event);
    applyTextSelection();
}

void TWInput::drawTextFormat() {
    if (!_textFormatName.empty()) labelField().setFormat(_textFormatName + (enabled() ? ".up" : ".disabled"));
}

// Does nothing unless the style sheet has both the selection and the up format. A format without a
// colour counts as 0, which is black.
void TWInput::applyTextSelection() {
    const auto styles = styleSheet();
    if (!styles) return;
    const auto selection = styles->getTextFormat(_textFormatName, TWClasses::SKIN_SELECTION_COLOR);
    const auto up = styles->getTextFormat(_textFormatName, TWClasses::SKIN_STATE_UP);
    if (!selection || !up) return;
    const std::uint32_t color = up->color.value_or(0);
    TextSelection::apply(textField(), color, selection->color.value_or(0), color);

    // Comes after the general colours because it applies to a disabled input alone, and then only
    // if a disabled format exists.
    const auto disabled = styles->getTextFormat(_textFormatName, TWClasses::SKIN_STATE_DISABLED);
    if (!enabled() && disabled) TextSelection::keep(textField(), disabled->color);
}

}  // namespace tw
