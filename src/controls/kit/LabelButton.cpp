/*
 * Turns pointer events into a button state and draws the skin, icon and text format that belong to
 * it. Setters and handlers store what changed and invalidate; draw later works out the look from
 * state() and lays the parts out. mouseEventHandler drives a press, keeping _pressed, the mouse
 * state and the repeat timer in step. cancelPress ends a press that can no longer finish normally,
 * when the button is disabled or leaves the stage.
 */
#include "controls/kit/LabelButton.h"

#include <algorithm>

#include "controls/kit/PlainSkin.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Timer.h"

namespace tw {
namespace {

// In the order of BUTTON_STATES.
constexpr std::array<PlainSkin::Look, BUTTON_STATES.size()> PLAIN_LOOKS = {{
    {0xF0F2F4, 0xA8B1BA},
    {0xFAFBFC, 0x4A8FDB},
    {0xD5DBE1, 0x4A8FDB},
    {0xF3F4F6, 0xD5DAE0},
    {0xC4DDF8, 0x4A8FDB},
    {0xD7E9FC, 0x2F74C0},
    {0xA5C9F1, 0x2F74C0},
    {0xE1EAF5, 0xBCCBDC},
}};
// In the order of MouseState.
constexpr std::array PLAIN_STATES = {ButtonState::Up, ButtonState::Over, ButtonState::Down};
constexpr std::array SELECTED_STATES = {ButtonState::SelectedUp, ButtonState::SelectedOver, ButtonState::SelectedDown};

}  // namespace

void LabelButton::describe(ClassBuilder<LabelButton>& type) {
    type.extends<Control>();
    type.staticMethod("getStyleDefinition", &LabelButton::getStyleDefinition);
    type.property("label", &LabelButton::label, &LabelButton::setLabel);
    type.property("selected", &LabelButton::selected, &LabelButton::setSelected);
    type.property("toggle", &LabelButton::toggle, &LabelButton::setToggle);
    type.property("autoRepeat", &LabelButton::autoRepeat, &LabelButton::setAutoRepeat);
    type.property("mouseState", &LabelButton::mouseState, &LabelButton::setMouseState);
    type.property("mouseStateLocked", &LabelButton::mouseStateLocked, &LabelButton::setMouseStateLocked);
    type.property("cacheSkins", &LabelButton::cacheSkins, &LabelButton::setCacheSkins);
    type.property("textField", &LabelButton::textField);
    type.property("background", &LabelButton::background);
    type.property("icon", &LabelButton::icon);
    type.property("stateName", &LabelButton::stateName);
}

NamedValues LabelButton::getStyleDefinition() {
    NamedValues styles{{"textPadding", 5}, {"repeatDelay", 400}, {"repeatInterval", 50}};
    for (const auto state : STATES) {
        styles.emplace(skinStyleOf(state), PlainSkin::classOfLook(PLAIN_LOOKS.at(static_cast<std::size_t>(state))));
    }
    // merge keeps entries that are already present, so the button's own defaults win over those of
    // Control with the same name.
    styles.merge(Control::getStyleDefinition());
    return styles;
}

void LabelButton::configUI() {
    Control::configUI();
    setMouseChildren(false);
    _textField = getNewTextField();
    _textField->setSelectable(false);
    addChild(_textField);

    for (const auto type :
         {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP}) {
        // The pointer is to a virtual method, so a subclass that overrides mouseEventHandler gets
        // these events without registering again.
        addEventListener(type, {this, &LabelButton::mouseEventHandler});
    }
    // Registered during set-up, ahead of listeners added to the finished button, so those find
    // selected already inverted.
    addEventListener(MouseEvent::CLICK, {this, &LabelButton::onClick});
    // Without this, a button removed in mid-press would keep _pressed and a running repeat timer.
    addEventListener(REMOVED_FROM_STAGE, {this, &LabelButton::cancelPress});
}

Ref<TextField> LabelButton::getNewTextField() {
    return make<TextField>();
}

void LabelButton::setLabel(const std::string& label) {
    if (label == _label) return;
    _label = label;
    _textField->setText(label);
    invalidate(Invalid::Size);
}

void LabelButton::setSelected(bool selected) {
    if (std::exchange(_selected, selected) != selected) invalidate(Invalid::State);
}

void LabelButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    // The press must end here, because mouseEventHandler ignores all events while disabled and
    // would miss the release. Once enabled again, the button starts from Up.
    if (!enabled) cancelPress();
}

void LabelButton::setMouseState(MouseState state) {
    // Recorded even while locked. If a button locked in Down is rolled out of, it still looks
    // pressed, but unlocking gives it Up.
    _requestedMouseState = state;
    if (!_mouseStateLocked && std::exchange(_mouseState, state) != state) invalidate(Invalid::State);
}

void LabelButton::setMouseStateLocked(bool locked) {
    _mouseStateLocked = locked;
    // The flag is already updated, so this applies the pending state on unlocking and changes
    // nothing on locking.
    setMouseState(_requestedMouseState);
}

ButtonState LabelButton::state() const {
    if (!enabled()) return _selected ? ButtonState::SelectedDisabled : ButtonState::Disabled;
    // The value of the mouse state is the index: Down is 2, which gives SelectedDown or Down. Both
    // tables must follow the order of MouseState.
    return (_selected ? SELECTED_STATES : PLAIN_STATES).at(static_cast<std::size_t>(_mouseState));
}

void LabelButton::setCacheSkins(bool cache) {
    _background.setCaching(cache);
    _icon.setCaching(cache);
}

// A change of size alone keeps the skins and only repeats the layout. The order matters: drawIcon
// asks whether there is a background, and drawLayout measures the text in the format just applied.
void LabelButton::draw(Invalid invalid) {
    if (invalid & (Invalid::Styles | Invalid::State)) {
        drawBackground();
        drawIcon();
        drawTextFormat();
    }
    drawLayout();
}

void LabelButton::drawBackground() {
    _background.show(*this, getStyleValue(skinStyleOf(state())));
}

void LabelButton::drawIcon() {
    const Value own = getStyleValue(iconStyleOf(state()));
    // Index 1 puts the icon just above the background; without a background it goes to the bottom.
    // Either way it stays under the label.
    _icon.show(*this, own.isNone() ? getStyleValue("icon") : own, background() ? 1 : 0);
}

void LabelButton::drawTextFormat() {
    applyTextFormat(*_textField, textFormatStyle(enabled() ? "textFormat" : "disabledTextFormat"));
}

// The icon and the label stand side by side, centred together.
void LabelButton::drawLayout() {
    _background.resize(_width, _height);

    const bool labelled = !_label.empty();
    const double padding = numberStyle("textPadding");
    const double iconRoom = icon() ? icon()->width() + (labelled ? padding : 0) : 0;
    // Padding counts at both outer edges, and iconRoom already holds the gap between icon and
    // label. With width 100, padding 5 and a 16 wide icon, iconRoom is 21 and the label may take
    // 69.
    const double labelRoom = std::max(_width - iconRoom - 2 * padding, 0.0);
    _textField->setVisible(labelled);
    _textField->setWidth(labelled ? std::min(_textField->textWidth() + 2 * TextField::GUTTER, labelRoom) : 0);
    _textField->setHeight(labelled ? _textField->textHeight() + 2 * TextField::GUTTER : 0);

    // Continuing with a field 44 wide, left is (100 - 21 - 44) / 2 = 17.5, so the icon goes to 18
    // and the field to 38.5, rounded to 39. Without a label the field is 0 wide and the icon is
    // centred alone.
    const double left = (_width - iconRoom - _textField->width()) / 2;
    const auto place = [this](DisplayObject& part, double x) {
        part.setX(roundHalfUp(x));
        part.setY(roundHalfUp((_height - part.height()) / 2));
    };
    if (icon()) place(*icon(), left);
    place(*_textField, left + iconRoom);
}

void LabelButton::mouseEventHandler(MouseEvent& event) {
    if (!enabled()) return;
    stopRepeating();
    // _pressed stays set, so that rolling back in with the pointer button still held resumes the
    // press.
    if (event.type() == MouseEvent::ROLL_OUT) return setMouseState(MouseState::Up);

    const bool press = event.type() == MouseEvent::MOUSE_DOWN;
    // A drag that began elsewhere finds _pressed false and only gives Over.
    const bool pressReturns = event.type() == MouseEvent::ROLL_OVER && _pressed && event.buttonDown;
    _pressed = press || pressReturns;
    setMouseState(_pressed ? MouseState::Down : MouseState::Over);
    // The wait starts before BUTTON_DOWN is sent, so a listener that disables the button also
    // stops this timer. A press that returns waits the full delay again and sends nothing at once.
    if (_pressed) repeatAfter("repeatDelay");
    if (press) dispatchEvent(Event(BUTTON_DOWN));
}

// A release outside comes this way only.
void LabelButton::handleInput(Event& event) {
    if (event.type() != MouseEvent::MOUSE_UP) return;
    // Otherwise a later drag from elsewhere onto the button would pass for the return of this
    // press. The look needs no change, as rolling out has already set Up.
    _pressed = false;
    stopRepeating();
}

void LabelButton::onClick(MouseEvent& event) {
    if (_toggle && enabled()) toggleSelected(event);
}

void LabelButton::toggleSelected(MouseEvent&) {
    setSelected(!selected());
    dispatchEvent(Event(Event::CHANGE));
}

// Each wait is a single one, so that a button which dies while it is held leaves no timer running.
void LabelButton::repeatAfter(std::string_view delayStyle) {
    // Checked before each wait, so turning autoRepeat off during a hold lets the pending wait send
    // one last BUTTON_DOWN and then ends the series.
    if (!_autoRepeat) return;
    _repeatTimer = make<Timer>(numberStyle(delayStyle), 1);
    _repeatTimer->addEventListener(Event::COMPLETE, {this, &LabelButton::onRepeat});
    _repeatTimer->start();
}

void LabelButton::onRepeat() {
    // The next wait comes first, so that a listener can cancel it. With the default styles,
    // BUTTON_DOWN goes out at the press, then after 400 ms, 450 ms, 500 ms and so on.
    repeatAfter("repeatInterval");
    dispatchEvent(Event(BUTTON_DOWN));
}

void LabelButton::stopRepeating() {
    if (const auto timer = std::exchange(_repeatTimer, nullptr)) timer->stop();
}

void LabelButton::cancelPress() {
    _pressed = false;
    stopRepeating();
    setMouseState(MouseState::Up);
}

}  // namespace tw
