/*
 * Wraps a text field in a control that adds a skin, padding and an enabled state. Text, limits and
 * scroll position live in the field, and the accessors pass straight through to it, so configUI()
 * must have made it before they are used. Editing depends on two flags, which updateFieldType()
 * combines whenever either is set.
 */
#include "controls/kit/TextInput.h"

#include "controls/kit/PlainSkin.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/text/TextField.h"

namespace tw {

void TextInput::describe(ClassBuilder<TextInput>& type) {
    type.extends<Control>();
    type.staticMethod("getStyleDefinition", &TextInput::getStyleDefinition);
    type.property("text", &TextInput::text, &TextInput::setText);
    type.property("restrict", &TextInput::restrict, &TextInput::setRestrict);
    type.property("maxChars", &TextInput::maxChars, &TextInput::setMaxChars);
    type.property("editable", &TextInput::editable, &TextInput::setEditable);
    type.property("textField", &TextInput::textField);
    type.property("background", &TextInput::background);
}

NamedValues TextInput::getStyleDefinition() {
    NamedValues styles{{"upSkin", PlainSkin::classOfLook({0xFFFFFF, 0xA8B1BA})},
                       {"disabledSkin", PlainSkin::classOfLook({0xF3F4F6, 0xD5DAE0})},
                       {"textPadding", 2}};
    styles.merge(Control::getStyleDefinition());
    return styles;
}

void TextInput::configUI() {
    Control::configUI();
    // Made through a virtual method, so a derived class can supply a field of its own.
    _textField = getNewTextField();
    updateFieldType();
    _textField->addEventListener(TextEvent::TEXT_INPUT, {this, &TextInput::handleTextInput});
    _textField->addEventListener(KeyboardEvent::KEY_DOWN, {this, &TextInput::handleKeyDown});
    _textField->addEventListener(Event::CHANGE, {this, &TextInput::handleChange});
    addChild(_textField);
}

Ref<TextField> TextInput::getNewTextField() {
    return make<TextField>();
}

std::string TextInput::text() const {
    return _textField->text();
}

void TextInput::setText(const std::string& text) {
    _textField->setText(text);
}

const std::optional<std::string>& TextInput::restrict() const {
    return _textField->restrict();
}

void TextInput::setRestrict(std::optional<std::string> pattern) {
    _textField->setRestrict(std::move(pattern));
}

int TextInput::maxChars() const {
    return _textField->maxChars();
}

void TextInput::setMaxChars(int count) {
    _textField->setMaxChars(count);
}

void TextInput::setEditable(bool editable) {
    _editable = editable;
    updateFieldType();
}

void TextInput::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    updateFieldType();
}

void TextInput::updateFieldType() {
    const bool open = _editable && enabled();
    _textField->setType(open ? TextFieldType::Input : TextFieldType::Dynamic);
    _textField->setSelectable(open);
    // A field closed to editing goes back to its start, so that text scrolled sideways while
    // typing shows from its beginning.
    if (!open) _textField->setScrollH(0);
}

void TextInput::draw(Invalid invalid) {
    // State counts here because both the text format and the skin depend on enabled().
    if (invalid & (Invalid::Styles | Invalid::State)) {
        drawTextFormat();
        drawBackground();
    }
    // Runs at each draw, after the background is chosen, so that a new skin also gets the current
    // size.
    drawLayout();
}

void TextInput::drawBackground() {
    _background.show(*this, getStyleValue(enabled() ? "upSkin" : "disabledSkin"));
}

void TextInput::drawTextFormat() {
    applyTextFormat(*_textField, textFormatStyle(enabled() ? "textFormat" : "disabledTextFormat"));
}

void TextInput::drawLayout() {
    _background.resize(_width, _height);
    const double padding = numberStyle("textPadding");
    _textField->setX(padding);
    _textField->setY(padding);
    // The padding is taken off both sides: with 2, an input of 100 by 22 has a field of 96 by 18
    // at (2, 2).
    _textField->setHeight(_height - 2 * padding);
    _textField->setWidth(_width - 2 * padding);
}

void TextInput::handleChange(Event&) {
    // Sends a fresh event from the input itself, so listeners see the input as its source and not
    // the inner field.
    dispatchEvent(Event(Event::CHANGE));
}

}  // namespace tw
