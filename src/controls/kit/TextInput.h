#pragma once

#include "controls/kit/Control.h"
#include "controls/kit/SkinSlot.h"
#include "runtime/display/InputEvents.h"

namespace tw {

/// One line of editable text on a background. It sends `Event::CHANGE` after each edit by the user.
///
/// Its styles are "upSkin", "disabledSkin", "textFormat", "disabledTextFormat", "embedFonts" and "textPadding".
class TextInput : public Control {
public:
    static void describe(ClassBuilder<TextInput>& type);
    [[nodiscard]] static NamedValues getStyleDefinition();

    [[nodiscard]] std::string text() const;
    virtual void setText(const std::string& text);
    /// The field's limits on what the user enters.
    [[nodiscard]] const std::optional<std::string>& restrict() const;
    void setRestrict(std::optional<std::string> pattern);
    [[nodiscard]] int maxChars() const;
    void setMaxChars(int count);

    /// The user can edit while the input is both editable, as at first, and enabled.
    [[nodiscard]] bool editable() const { return _editable; }
    void setEditable(bool editable);
    void setEnabled(bool enabled) override;

    [[nodiscard]] TextField& textField() const { return *_textField; }
    /// As of the last redraw; null for none.
    [[nodiscard]] const Ref<DisplayObject>& background() const { return _background.skin(); }

protected:
    NamedValues styleDefinition() const override { return getStyleDefinition(); }
    void configUI() override;
    /// Makes the field.
    [[nodiscard]] virtual Ref<TextField> getNewTextField();

    void draw(Invalid invalid) override;
    virtual void drawBackground();
    virtual void drawTextFormat();
    virtual void drawLayout();

    /// The field's events. Those of typing and of keys bubble to the input's listeners by themselves.
    virtual void handleTextInput(TextEvent&) {}
    virtual void handleKeyDown(KeyboardEvent&) {}
    virtual void handleChange(Event& event);

private:
    void updateFieldType();

    Ref<TextField> _textField;
    SkinSlot _background;
    bool _editable = true;
};

}  // namespace tw
