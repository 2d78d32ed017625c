/*
 * Dresses a list row: the skin name picks both the states' skins and the style of the label. Names
 * come in through `setSkinName`, which completes them and hands them to `setSkin`; from there a
 * bitmap sheet or separate display objects fill the same skin styles. The label's format is
 * applied at drawing, by the row's present state.
 */
#include "controls/comboboxes/ListCellRenderer.h"

#include "components/skins/TWClasses.h"
#include "components/skins/TWSkins.h"
#include "controls/kit/ComponentEvent.h"
#include "controls/text/TWTextField.h"
#include "runtime/display/BitmapData.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Texts.h"

namespace tw {

void ListCellRenderer::describe(ClassBuilder<ListCellRenderer>& type) {
    type.extends<CellRenderer>();
    type.property("skinName", &ListCellRenderer::skinName, &ListCellRenderer::setSkinName);
}

void ListCellRenderer::construct() {
    CellRenderer::construct();
    setCacheSkins(true);
}

Ref<TextField> ListCellRenderer::getNewTextField() {
    _labelField = make<TWTextField>();
    return _labelField;
}

void ListCellRenderer::setSkinName(const std::string& name) {
    // "Combo" becomes "ComboCells", while a name with "Cells" anywhere in it is kept.
    _skinName = tw::contains(name, TWClasses::SKIN_CELLS) ? name : name + std::string(TWClasses::SKIN_CELLS);
    setSkin(_skinName);
}

void ListCellRenderer::setSkin(const std::string& name) {
    // The format is stored before the skin is looked up, so a name without a skin still changes
    // the label's style.
    _currentFormat = name + std::string(TWClasses::SKIN_TEXT_POSTFIX);
    invalidate(Invalid::Styles);
    if (!TWSkins::instance().isSkinExists(name)) return;
    if (TWSkins::instance().isBitmapSkin(name)) {
        setBitmapSkins(name);
    } else {
        setDisplayObjectSkins(name);
    }
}

void ListCellRenderer::setDisplayObjectSkins(const std::string& name) {
    for (const auto state : STATES) {
        setStyle(skinStyleOf(state), TWSkins::instance().getNotNullObjectSkin(stateSkinOf(name, state)));
    }
}

void ListCellRenderer::setBitmapSkins(const std::string& name) {
    TWSkins& skins = TWSkins::instance();
    const auto provider = make<ButtonSkinProvider>();
    for (const auto state : STATES) setStyle(skinStyleOf(state), skins.getSkin(name, false, nameOf(state), provider));
    // The text is moved in by the width of the sheet's first piece; without pieces the padding
    // stays as it was.
    if (const auto pieces = skins.getBitmaps(name); !pieces.empty()) setStyle("textPadding", pieces.front()->width());
}

void ListCellRenderer::setLabel(const std::string& label) {
    _label = label;
    invalidate(Invalid::Size | Invalid::Styles);
    // The redraw is requested either way, but the field is written and the change announced only
    // for a different text.
    if (labelField().label() == label) return;
    labelField().setLabel(label);
    dispatchEvent(ComponentEvent(ComponentEvent::LABEL_CHANGE));
}

void ListCellRenderer::eventListenerAddedToStage(Event& event) {
    CellRenderer::eventListenerAddedToStage(event);
    drawTextFormat();
    // The label takes its real size only now.
    invalidate(Invalid::Size);
}

void ListCellRenderer::drawTextFormat() {
    const Value shared = getStyleValue("textFormat");
    // The shared style counts as a name only if it is text and the row has no format of its own. A
    // format object leaves the name empty and is left to the base class below.
    const std::string style = _currentFormat.empty() && shared.isText() ? shared.toString() : _currentFormat;
    TWTextField& field = labelField();
    if (!style.empty()) return field.setFormat(style + "." + stateName());
    // Without a format of the style sheet the field does not draw its label by itself.
    field.TextField::setText(field.realLabel());
    CellRenderer::drawTextFormat();
}

}  // namespace tw
