#pragma once

#include <array>

#include "components/skins/TWClasses.h"
#include "controls/kit/Control.h"
#include "controls/kit/SkinSlot.h"
#include "runtime/display/InputEvents.h"

namespace tw {

class Timer;

enum class MouseState { Up, Over, Down };
constexpr auto namesOf(MouseState) {
    return std::array{"up", "over", "down"};
}

/// A button with a background, an icon and a label. It is itself the target of all pointer events on it.
///
/// Its styles are a state's name followed by "Skin" or "Icon", "icon" for the states without one, "textFormat",
/// "disabledTextFormat", "embedFonts", "textPadding", and "repeatDelay" and "repeatInterval" in milliseconds.
class LabelButton : public Control {
public:
    /// Sent on a press and, with `autoRepeat`, again and again while the press is held on the button.
    static constexpr std::string_view BUTTON_DOWN = "button_down";
    static constexpr auto STATES = BUTTON_STATES;

    static void describe(ClassBuilder<LabelButton>& type);
    [[nodiscard]] static NamedValues getStyleDefinition();

    [[nodiscard]] const std::string& label() const { return _label; }
    virtual void setLabel(const std::string& label);

    [[nodiscard]] virtual bool selected() const { return _selected; }
    virtual void setSelected(bool selected);
    /// A click on a toggle button inverts `selected` and sends `Event::CHANGE`, before any other click listener runs.
    [[nodiscard]] bool toggle() const { return _toggle; }
    void setToggle(bool toggle) { _toggle = toggle; }
    [[nodiscard]] bool autoRepeat() const { return _autoRepeat; }
    void setAutoRepeat(bool repeat) { _autoRepeat = repeat; }
    void setEnabled(bool enabled) override;

    [[nodiscard]] MouseState mouseState() const { return _mouseState; }
    void setMouseState(MouseState state);
    /// A locked button keeps its look; on unlocking it takes the state that it was given last.
    [[nodiscard]] bool mouseStateLocked() const { return _mouseStateLocked; }
    void setMouseStateLocked(bool locked);
    /// The present one of `STATES`, and its name.
    [[nodiscard]] ButtonState state() const;
    [[nodiscard]] std::string stateName() const { return std::string(nameOf(state())); }

    /// Whether skins made from classes are kept from one change of state to the next.
    [[nodiscard]] bool cacheSkins() const { return _background.caching(); }
    void setCacheSkins(bool cache);

    [[nodiscard]] TextField& textField() const { return *_textField; }
    /// As of the last redraw; null for none.
    [[nodiscard]] const Ref<DisplayObject>& background() const { return _background.skin(); }
    [[nodiscard]] const Ref<DisplayObject>& icon() const { return _icon.skin(); }

protected:
    NamedValues styleDefinition() const override { return getStyleDefinition(); }
    void configUI() override;
    /// Makes the label's field.
    [[nodiscard]] virtual Ref<TextField> getNewTextField();

    void draw(Invalid invalid) override;
    virtual void drawBackground();
    virtual void drawIcon();
    virtual void drawTextFormat();
    virtual void drawLayout();

    /// Gets roll-over, roll-out, press and release.
    virtual void mouseEventHandler(MouseEvent& event);
    /// Gets the clicks on a toggle button.
    virtual void toggleSelected(MouseEvent& event);
    void handleInput(Event& event) override;

    std::string _label;
    SkinSlot _background;

private:
    void onClick(MouseEvent& event);
    void onRepeat();
    void repeatAfter(std::string_view delayStyle);
    void stopRepeating();
    void cancelPress();

    Ref<TextField> _textField;
    SkinSlot _icon;
    Ref<Timer> _repeatTimer;
    MouseState _mouseState = MouseState::Up;
    MouseState _requestedMouseState = MouseState::Up;
    bool _mouseStateLocked = false;
    bool _pressed = false;
    bool _selected = false;
    bool _toggle = false;
    bool _autoRepeat = false;
};

}  // namespace tw
