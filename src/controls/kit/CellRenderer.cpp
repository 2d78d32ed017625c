/*
 * Draws one row of a list as a flat coloured button and lays its label out at the left, centred in
 * height. Its plain skins are default styles, so a style set on the cell itself goes before them.
 * A change of label is announced with an event once the base has taken it.
 */
#include "controls/kit/CellRenderer.h"

#include <algorithm>

#include "controls/kit/ComponentEvent.h"
#include "controls/kit/PlainSkin.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

constexpr std::pair<const char*, std::uint32_t> PLAIN_FILLS[] = {
    {"overSkin", 0xEAF2FC},         {"downSkin", 0xD5E5F8},         {"selectedUpSkin", 0xC4DDF8},
    {"selectedOverSkin", 0xB5D4F6}, {"selectedDownSkin", 0xA5C9F1}, {"selectedDisabledSkin", 0xE1EAF5}};

}  // namespace

void CellRenderer::describe(ClassBuilder<CellRenderer>& type) {
    type.extends<LabelButton>();
}

NamedValues CellRenderer::getStyleDefinition() {
    // At rest a row lets the list's background through.
    NamedValues styles{{"upSkin", classFor<Shape>()}, {"disabledSkin", classFor<Shape>()}};
    for (const auto& [style, fill] : PLAIN_FILLS) styles.emplace(style, PlainSkin::classOfLook({fill, fill, 0}));
    // merge keeps entries that are already there, so the row's skins win over those of the button.
    styles.merge(LabelButton::getStyleDefinition());
    return styles;
}

void CellRenderer::setLabel(const std::string& label) {
    // An unchanged label returns here, so listeners hear of real changes only.
    if (label == _label) return;
    LabelButton::setLabel(label);
    dispatchEvent(ComponentEvent(ComponentEvent::LABEL_CHANGE));
}

void CellRenderer::drawLayout() {
    _background.resize(_width, _height);
    TextField& field = textField();
    const double padding = numberStyle("textPadding");
    field.setHeight(field.textHeight() + 2 * TextField::GUTTER);
    // Two paddings of 5 in a row 8 wide would leave -2, which becomes 0.
    field.setWidth(std::max(_width - 2 * padding, 0.0));
    field.setX(padding);
    // Reads the height set above, so it must follow it: a field 18 high in a row of 22 stands at
    // 2.
    field.setY(roundHalfUp((_height - field.height()) / 2));
}

}  // namespace tw
