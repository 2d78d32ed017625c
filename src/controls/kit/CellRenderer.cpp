#include "controls/kit/CellRenderer.h"

#include <algorithm>

#include "controls/kit/ComponentEvent.h"
#include "controls/kit/PlainSkin.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

constexpr std::array<std::uint32_t, LabelButton::STATES.size()> PLAIN_FILLS = {
    0xFFFFFF, 0xEAF2FC, 0xD5E5F8, 0xF3F4F6, 0xC4DDF8, 0xB5D4F6, 0xA5C9F1, 0xE1EAF5};

}  // namespace

void CellRenderer::describe(ClassBuilder<CellRenderer>& type) {
    type.extends<LabelButton>();
}

NamedValues CellRenderer::getStyleDefinition() {
    NamedValues styles = LabelButton::getStyleDefinition();
    for (std::size_t i = 0; i < STATES.size(); ++i) {
        styles[std::string(STATES[i]) + "Skin"] = PlainSkin::classOfLook({PLAIN_FILLS[i], PLAIN_FILLS[i], 0});
    }
    return styles;
}

void CellRenderer::setLabel(const std::string& label) {
    if (label == _label) return;
    LabelButton::setLabel(label);
    dispatchEvent(ComponentEvent(ComponentEvent::LABEL_CHANGE));
}

void CellRenderer::drawLayout() {
    _background.resize(_width, _height);
    TextField& field = textField();
    const double padding = numberStyle("textPadding");
    field.setHeight(field.textHeight() + 2 * TextField::GUTTER);
    field.setWidth(std::max(_width - 2 * padding, 0.0));
    field.setX(padding);
    field.setY(roundHalfUp((_height - field.height()) / 2));
}

}  // namespace tw
