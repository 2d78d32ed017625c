/*
 * Spreads one skin name over the parts of a combo box: the box's states, the drop-down list, its
 * cells and its text formats. `setSkins` stores the names, applies the skins and then reads the
 * formats from the style sheet into styles. From there `updateTextFormats` picks one of them by
 * whether the box is open, and it runs again after mouse events and redraws. The mouse state is
 * remembered apart from the box's look, because an open box is held pressed.
 */
#include "controls/comboboxes/TWComboBox.h"

#include "components/skins/TWClasses.h"
#include "components/skins/TWSkins.h"
#include "components/styles/TWStyleSheet.h"
#include "controls/comboboxes/ListCellRenderer.h"
#include "controls/comboboxes/TWList.h"
#include "controls/kit/TextInput.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/text/TextField.h"

namespace tw {

void TWComboBox::describe(ClassBuilder<TWComboBox>& type) {
    type.extends<ComboBox>();
    type.property("customSkin", &TWComboBox::customSkin, &TWComboBox::setCustomSkin);
    type.property("classSkinProvider", &TWComboBox::classSkinProvider, &TWComboBox::setClassSkinProvider);
    type.property("classCellRenderer", &TWComboBox::classCellRenderer, &TWComboBox::setClassCellRenderer);
    type.property("textPaddingTop", &TWComboBox::textPaddingTop, &TWComboBox::setTextPaddingTop);
    type.property("textPaddingBottom", &TWComboBox::textPaddingBottom, &TWComboBox::setTextPaddingBottom);
    type.property("textPaddingLeft", &TWComboBox::textPaddingLeft, &TWComboBox::setTextPaddingLeft);
    type.property("textPaddingRight", &TWComboBox::textPaddingRight, &TWComboBox::setTextPaddingRight);
    type.property("scrollBarArrowType", &TWComboBox::scrollBarArrowType, &TWComboBox::setScrollBarArrowType);
    type.property("verticalScrollPolicy", &TWComboBox::verticalScrollPolicy, &TWComboBox::setVerticalScrollPolicy);
    type.property("horizontalScrollPolicy", &TWComboBox::horizontalScrollPolicy,
                  &TWComboBox::setHorizontalScrollPolicy);
    type.method("setSkins", &TWComboBox::setSkins, {""});
    type.method("setBitmapSkins", &TWComboBox::setBitmapSkins, {""});
    type.method("updateTextFormats", &TWComboBox::updateTextFormats);
}

void TWComboBox::construct() {
    ComboBox::construct();
    _classSkinProvider = classFor<ButtonSkinProvider>();
    _classCellRenderer = classFor<ListCellRenderer>();
    _config.emplace(*this);
    // `list` dereferences the pointer that `getListInstance` fills, so this loop relies on the
    // base class having asked for its list by now.
    for (const auto* key :
         {"scrollLeftPadding", "scrollRightPadding", "scrollTopPadding", "scrollBottomPadding", "leftPadding",
          "rightPadding", "topPadding", "bottomPadding", "vScrollWidth", "hScrollHeight"}) {
        list().setStyle(key, _config->getNumber(key));
    }
}

void TWComboBox::configUI() {
    ComboBox::configUI();
    for (const auto type :
         {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP}) {
        // Press and release reach the same handler as the roll events, so the text's format is
        // applied again after each of them.
        background().addEventListener(type, {this, &TWComboBox::mouseEvents});
    }
}

Ref<List> TWComboBox::getListInstance() {
    _skinnedList = make<TWList>();
    return _skinnedList;
}

std::string TWComboBox::scrollBarArrowType() const {
    return list().scrollBarArrowType();
}

void TWComboBox::setScrollBarArrowType(const std::string& type) {
    list().setScrollBarArrowType(type);
}

void TWComboBox::setCustomSkin(const std::string& skin) {
    _customSkin = skin;
    if (!skin.empty() && TWSkins::instance().isSkinExists(skin)) setSkins(skin);
}

void TWComboBox::setSkins(const std::string& skin, const std::string& format) {
    _currentFormat = format.empty() ? skin + std::string(TWClasses::SKIN_TEXT_POSTFIX) : format;
    _currentSkin = skin;
    // Both names are already stored here. For an unknown skin the box keeps its look, but
    // `readTextFormats` still uses the new format once the box reaches the stage.
    if (!TWSkins::instance().isSkinExists(skin)) return;
    if (TWSkins::instance().isBitmapSkin(skin)) {
        setBitmapSkins(skin);
    } else {
        setDisplayObjectSkins(skin);
    }
    readTextFormats();
}

void TWComboBox::setDisplayObjectSkins(const std::string& skin) {
    for (const auto state : LabelButton::STATES) {
        setStyle(skinStyleOf(state), TWSkins::instance().getNotNullObjectSkin(stateSkinOf(skin, state)));
    }
    setListSkin(skin, false);
    // Cells of this kind of skin are always `ListCellRenderer`; `classCellRenderer` counts only
    // for bitmap skins.
    list().setStyle("cellRenderer", classFor<ListCellRenderer>());
    list().setCellRendererSkin(_currentSkin);
    list().setScrollBarSkin(skin + std::string(TWClasses::SKIN_SCROLL_BAR));
}

void TWComboBox::setBitmapSkins(const std::string& skin, const std::string&) {
    // These fixed values overwrite the paddings and button width set before, so a control that
    // needs others must set them after the skin.
    setTextPaddingTop(0);
    setTextPaddingLeft(5);
    setStyle("buttonWidth", 16);
    const auto provider = _classSkinProvider ? fromValue<Ref<ISkinProvider>>(_classSkinProvider->create()) : nullptr;
    // The remaining states are not written, and keep whatever an earlier skin gave them.
    for (const auto state : {ButtonState::Up, ButtonState::Down, ButtonState::Over, ButtonState::Disabled}) {
        setStyle(skinStyleOf(state), TWSkins::instance().getSkin(skin, useSmooth(), nameOf(state), provider));
    }
    setListSkin(skin, useSmooth());
    list().setStyle("cellRenderer", _classCellRenderer);
}

void TWComboBox::setListSkin(const std::string& skin, bool smoothing) {
    TWSkins& skins = TWSkins::instance();
    const std::string name = skin + std::string(TWClasses::SKIN_LIST);
    // Null is written for a missing list skin, so that the list does not keep the one of an
    // earlier skin.
    setStyle("listSkin", skins.isSkinExists(name) ? skins.getSkin(name, smoothing) : nullptr);
}

void TWComboBox::eventListenerAddedToStage(Event& event) {
    ComboBox::eventListenerAddedToStage(event);
    // The formats are read again because a skin set earlier may have found no style sheet, in
    // which case `readTextFormats` returned without a change.
    readTextFormats();
}

void TWComboBox::readTextFormats() {
    const auto styles = styleSheet();
    if (!styles || _currentFormat.empty()) return;
    for (const std::string state : {"selected", "over", "disabled", "up"}) {
        setStyle(state + "TextFormat", styles->getTextFormat(_currentFormat, state));
    }
    // The format "up" doubles as the general one, for the box as well as for its input field.
    const auto up = styles->getTextFormat(_currentFormat, TWClasses::SKIN_STATE_UP);
    setStyle("textFormat", up);
    inputField().setStyle("textFormat", up);
    // Embedded fonts are used only if that format names a font; a missing format or an empty font
    // name turns them off.
    setStyle("embedFonts", up && !up->font.value_or("").empty());
    // The rows get a format object, not a style name. A `ListCellRenderer` with a skin name passes
    // it over for its own style.
    list().setRendererStyle("textFormat", styles->getTextFormat(_currentFormat, TWClasses::DROP_DOWN));
    updateTextFormats();
}

void TWComboBox::updateTextFormats() {
    // Rolling over or out would otherwise change the look of an open box, so the pressed state is
    // set again at each update.
    if (isOpen()) background().setMouseState(MouseState::Down);
    const Value format = getStyleValue(isOpen() ? "selectedTextFormat" : "overTextFormat");
    applyTextFormat(inputField().textField(), format.as<TextFormat>());
}

void TWComboBox::drawTextField() {
    ComboBox::drawTextField();
    // Applied after the base class has drawn, so that the open or closed format has the last word.
    updateTextFormats();
}

void TWComboBox::mouseEvents(MouseEvent& event) {
    // Only rolling changes the remembered state; a press or release merely refreshes the text.
    if (event.type() == MouseEvent::ROLL_OUT) _currentMouseState = MouseState::Up;
    if (event.type() == MouseEvent::ROLL_OVER) _currentMouseState = MouseState::Over;
    updateTextFormats();
}

void TWComboBox::close() {
    ComboBox::close();
    // Opening forced the pressed look, so the remembered state is put back: if the pointer left
    // while the box was open, it returns to `Up`, otherwise to `Over`.
    background().setMouseState(_currentMouseState);
}

}  // namespace tw
