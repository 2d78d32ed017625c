/*
 * Turns pointer and key input into a number within a range and draws it as a thumb on a track.
 * Positions and values convert through positionOf() and valueAt(), and a new value passes
 * settled(), which bounds and snaps it, before takeValue() stores it and asks for a redraw.
 * takeValue() sends no event, so its callers decide: written values stay silent, a drag sends
 * THUMB_DRAG, and a release or a key sends CHANGE. The optional drag record joins press, move and
 * release. The parts are made in configUI(), which has to run before setEnabled() or a draw.
 */
#include "controls/kit/Slider.h"

#include <algorithm>
#include <cmath>

#include "controls/kit/LabelButton.h"
#include "controls/kit/PlainSkin.h"
#include "runtime/object/ClassBuilder.h"

namespace tw {
namespace {

constexpr double TRACK_HEIGHT = 6;
constexpr Size TICK_SIZE{2, 5};
constexpr double TICK_MARGIN = 3;
constexpr double LEAST_TICK_SPACING = 2 * TICK_SIZE.width;
constexpr double MOST_TICKS = 1000;
constexpr double TICK_PULL_PIXELS = 3;
/// What a key moves by, as a share of the range, when there are no steps or no ticks.
constexpr double FREE_STEP = 0.01;
constexpr double FREE_PAGE = 0.1;

// Three steps of 0.1 are to read "0.3".
double withoutNoise(double value) {
    // Rounds to nine decimals. Past a million the product would near the limit up to which a
    // double holds whole numbers exactly, so larger values pass unchanged.
    constexpr double PRECISION = 1e9;
    return std::abs(value) < 1e6 ? roundHalfUp(value * PRECISION) / PRECISION : value;
}

// Maps each skin style of a button to the slider's own style name: for "thumb", "upSkin" leads to
// "thumbUpSkin". drawSkins() then looks up the second and sets the first.
NamedValues stateStyles(const std::string& part) {
    return {{"upSkin", part + "UpSkin"},
            {"overSkin", part + "OverSkin"},
            {"downSkin", part + "DownSkin"},
            {"disabledSkin", part + "DisabledSkin"}};
}

void fit(Control& part, const Rect& box) {
    part.move(roundHalfUp(box.x), roundHalfUp(box.y));
    part.setSize(box.width, box.height);
    part.drawNow();
}

}  // namespace

void Slider::describe(ClassBuilder<Slider>& type) {
    type.extends<Control>();
    type.property("value", &Slider::value, &Slider::setValue);
    type.property("minimum", &Slider::minimum, &Slider::setMinimum);
    type.property("maximum", &Slider::maximum, &Slider::setMaximum);
    type.property("snapInterval", &Slider::snapInterval, &Slider::setSnapInterval);
    type.property("snapInput", &Slider::snapInput, &Slider::setSnapInput);
    type.property("tickInterval", &Slider::tickInterval, &Slider::setTickInterval);
    type.property("snapTick", &Slider::snapTick, &Slider::setSnapTick);
    type.property("tickVerticalAlignment", &Slider::tickVerticalAlignment, &Slider::setTickVerticalAlignment);
}

NamedValues Slider::getStyleDefinition() {
    const ClassRef track = PlainSkin::classOfLook({0xD5DBE1, 0xA8B1BA});
    NamedValues styles{{"thumbUpSkin", PlainSkin::classOfLook({0xF0F2F4, 0x8C959F, 8})},
                       {"thumbOverSkin", PlainSkin::classOfLook({0xFAFBFC, 0x4A8FDB, 8})},
                       {"thumbDownSkin", PlainSkin::classOfLook({0xA5C9F1, 0x2F74C0, 8})},
                       {"thumbDisabledSkin", PlainSkin::classOfLook({0xF3F4F6, 0xD5DAE0, 8})},
                       {"sliderTrackUpSkin", track},
                       {"sliderTrackOverSkin", track},
                       {"sliderTrackDownSkin", track},
                       {"sliderTrackDisabledSkin", PlainSkin::classOfLook({0xF3F4F6, 0xD5DAE0})},
                       {"tickSkin", PlainSkin::classOfLook({0xA8B1BA, 0xA8B1BA, 0})}};
    styles.merge(Control::getStyleDefinition());
    return styles;
}

void Slider::configUI() {
    Control::configUI();
    // One target for the pointer, so that a finger need not hit the thin track.
    setMouseChildren(false);
    setTabEnabled(true);
    _trackStyles = stateStyles("sliderTrack");
    // Later children lie on top, so the thumb covers the ticks and the ticks cover the track.
    addChild(_track = make<LabelButton>());
    addChild(_ticks = make<Container>());
    addChild(_thumb = make<LabelButton>());
    // A slider taken off the stage in mid-drag may not get the release, so the drag is dropped
    // here.
    addEventListener(REMOVED_FROM_STAGE, {this, &Slider::releasePointer});
}

void Slider::setValue(double value) {
    // A positive snapInput takes precedence over snapInterval: with 0.5 and 1, writing 3.3 gives
    // 3.5, while a drag to the same place gives 3.
    if (std::isfinite(value)) takeValue(settled(value, _snapInput > 0 ? _snapInput : _snapInterval));
}

void Slider::setMinimum(double minimum) {
    if (!std::isfinite(minimum)) return;
    _minimum = minimum;
    // Steps count from the minimum, so the old value may now be on none: with steps of 1, moving
    // the minimum from 0 to 0.5 turns 3 into 3.5.
    setValue(_value);
    // Needed even when the value stays the same, because the ticks and the thumb's place depend on
    // the range.
    invalidate(Invalid::Size);
}

void Slider::setMaximum(double maximum) {
    if (!std::isfinite(maximum)) return;
    _maximum = maximum;
    setValue(_value);
    invalidate(Invalid::Size);
}

void Slider::setSnapInterval(double interval) {
    _snapInterval = interval;
    setValue(_value);
}

void Slider::setTickInterval(double interval) {
    _tickInterval = interval;
    invalidate(Invalid::Size);
}

void Slider::setTickVerticalAlignment(const std::string& alignment) {
    _tickVerticalAlignment = alignment;
    invalidate(Invalid::Size);
}

void Slider::setThumbSize(const Size& size) {
    _thumbSize = size;
    invalidate(Invalid::Size);
}

void Slider::setTrackSize(const Size& size) {
    _trackSize = size;
    invalidate(Invalid::Size);
}

void Slider::setTrackStyles(NamedValues styles) {
    _trackStyles = std::move(styles);
    invalidate(Invalid::Styles);
}

void Slider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    setTabEnabled(enabled);
    _track->setEnabled(enabled);
    _thumb->setEnabled(enabled);
    // Ends a drag without CHANGE; the value reached so far stays.
    if (!enabled) releasePointer();
}

Rect Slider::trackBox() const {
    const Size size = _trackSize.value_or(Size{_width, TRACK_HEIGHT});
    // Centred both ways: a track 100 wide in a slider 200 wide starts at 50.
    return {(_width - size.width) / 2, (_height - size.height) / 2, size.width, size.height};
}

double Slider::travel() const {
    // The thumb's edges stay within the track, so a 16 wide thumb on a 200 wide track has 184 to
    // move. A thumb wider than the track has 0.
    return std::max(trackBox().width - _thumbSize.width, 0.0);
}

double Slider::lengthOf(double difference) const {
    // An empty or reversed range has no length, which also avoids a division by zero.
    return _maximum > _minimum ? travel() * difference / (_maximum - _minimum) : 0;
}

double Slider::positionOf(double value) const {
    // With a width of 200 and a travel of 184, the minimum stands at 8, and 5 in a range of 0 to
    // 10 at 8 + 92 = 100.
    return (_width - travel()) / 2 + lengthOf(value - _minimum);
}

double Slider::valueAt(double position) const {
    // The inverse of positionOf(). It divides by travel(), so the caller must rule out 0 first, as
    // dragTo() does.
    const double value = _minimum + (_maximum - _minimum) * (position - positionOf(_minimum)) / travel();
    if (_snapTick && _tickInterval > 0) {
        const double tick = settled(value, _tickInterval);
        // The pull is at most a quarter of the tick spacing, so values between close ticks stay
        // within reach: ticks 8 pixels apart pull from 2.
        const double pull = std::min(TICK_PULL_PIXELS, lengthOf(_tickInterval) / 4);
        // The tick is settled again because it may lie on no step: a tick at 2.5 with steps of 1
        // gives 3.
        if (std::abs(lengthOf(tick - value)) <= pull) return settled(tick, _snapInterval);
    }
    return settled(value, _snapInterval);
}

double Slider::settled(double value, double step) const {
    if (value <= _minimum || _maximum <= _minimum) return _minimum;
    if (value >= _maximum) return _maximum;
    if (!(step > 0 && std::isfinite(step))) return value;
    const double nearest = withoutNoise(_minimum + roundHalfUp((value - _minimum) / step) * step);
    // The maximum competes with the nearest step. In 0 to 10 by 4, 9.5 is nearer to 10 than to 8
    // and gives 10, while 8.9 gives 8.
    return _maximum - value < std::abs(nearest - value) ? _maximum : std::clamp(nearest, _minimum, _maximum);
}

bool Slider::takeValue(double value) {
    if (std::exchange(_value, value) == value) return false;
    invalidate(Invalid::Data);
    return true;
}

void Slider::draw(Invalid invalid) {
    if (invalid & Invalid::Styles) drawSkins();
    if (invalid & (Invalid::Styles | Invalid::Size)) {
        drawTicks();
        markDirty();
    }
    // Both parts are placed at each draw, since a new value alone moves the thumb; the ticks are
    // rebuilt only for a change of style or size.
    fit(*_track, trackBox());
    fit(*_thumb, {positionOf(_value) - _thumbSize.width / 2, (_height - _thumbSize.height) / 2, _thumbSize.width,
                  _thumbSize.height});
}

Value Slider::skinStyle(const std::string& name) const {
    Value skin = getStyleValue(name);
    if (!skin.isText()) return skin;
    // Text is taken as a class name. If no class has it, the slider's default for the style is
    // used.
    const ClassRef type = findClass(skin.toString());
    return type ? Value(type) : getStyleDefinition()[name];
}

void Slider::drawSkins() {
    for (const auto& [style, source] : _trackStyles) _track->setStyle(style, skinStyle(source.toString()));
    for (const auto& [style, source] : stateStyles("thumb")) _thumb->setStyle(style, skinStyle(source.toString()));
}

void Slider::drawTicks() {
    _ticks->removeChildren();
    // Without the rounding, 0.3 / 0.1 comes out just below 3 and the last tick would be lost.
    const double intervals = std::floor(withoutNoise((_maximum - _minimum) / _tickInterval));
    // Written as a negated test so that NaN also ends here. An interval of 0 has no length and
    // fails the spacing test, as do ticks 3.68 pixels apart.
    if (!(lengthOf(_tickInterval) >= LEAST_TICK_SPACING && intervals < MOST_TICKS)) return;

    const Rect track = trackBox();
    double top = track.center().y - TICK_SIZE.height / 2;
    if (_tickVerticalAlignment == "top") top = track.y - TICK_MARGIN - TICK_SIZE.height;
    if (_tickVerticalAlignment == "bottom") top = track.bottom() + TICK_MARGIN;

    const Value skin = skinStyle("tickSkin");
    // There is one tick more than there are intervals: 0 to 10 by 5 has ticks at 0, 5 and 10.
    for (int i = 0; i <= intervals; ++i) {
        const auto tick = getDisplayObjectInstance(skin);
        if (!tick) return;
        tick->setWidth(TICK_SIZE.width);
        tick->setHeight(TICK_SIZE.height);
        tick->setX(roundHalfUp(positionOf(_minimum + i * _tickInterval) - TICK_SIZE.width / 2));
        tick->setY(roundHalfUp(top));
        _ticks->addChild(tick);
    }
}

void Slider::showMouseState() {
    const MouseState idle = _hovered ? MouseState::Over : MouseState::Up;
    // A drag outranks hovering, so the parts keep their pressed look when the pointer leaves them.
    for (const auto& part : {_track, _thumb}) part->setMouseState(_drag ? MouseState::Down : idle);
}

void Slider::handleInput(Event& event) {
    if (!enabled()) return;
    if (const auto* mouse = dynamic_cast<const MouseEvent*>(&event)) handleMouse(*mouse);
    if (event.type() == KeyboardEvent::KEY_DOWN) handleKey(dynamic_cast<const KeyboardEvent&>(event));
}

void Slider::handleMouse(const MouseEvent& event) {
    const double x = globalToLocal(event.stagePoint).x;
    if (event.type() == MouseEvent::ROLL_OVER) _hovered = true;
    if (event.type() == MouseEvent::ROLL_OUT) _hovered = false;
    if (event.type() == MouseEvent::MOUSE_DOWN) beginDrag(x);
    // The release moves the thumb too, and does so before endDrag(), so that CHANGE carries the
    // final value.
    if (event.type() == MouseEvent::MOUSE_MOVE || event.type() == MouseEvent::MOUSE_UP) dragTo(x);
    if (event.type() == MouseEvent::MOUSE_UP) endDrag();
    showMouseState();
}

void Slider::handleKey(const KeyboardEvent& event) {
    const double range = _maximum - _minimum;
    const double step = _snapInterval > 0 ? _snapInterval : range * FREE_STEP;
    // A page is never less than a step: ticks every 0.5 with steps of 1 give a page of 1.
    const double page = std::max(_tickInterval > 0 ? _tickInterval : range * FREE_PAGE, step);
    // From a maximum that is on no step, the first step down is a short one.
    const double stepAbove =
        _snapInterval > 0 ? _minimum + std::ceil(withoutNoise((_value - _minimum) / step)) * step : _value;

    double wanted = 0;
    switch (event.keyCode) {
        case Key::LEFT:
        // In 0 to 9 by 4, stepAbove is 12 at the value 9, so this reaches 8. Plain 9 - 4 = 5 would
        // settle on 4 and skip a step.
        case Key::DOWN: wanted = stepAbove - step; break;
        case Key::RIGHT:
        case Key::UP: wanted = _value + step; break;
        case Key::PAGE_DOWN: wanted = _value - page; break;
        case Key::PAGE_UP: wanted = _value + page; break;
        case Key::HOME: wanted = _minimum; break;
        case Key::END: wanted = _maximum; break;
        default: return;
    }
    if (takeValue(settled(withoutNoise(wanted), _snapInterval))) dispatchEvent(SliderEvent(Event::CHANGE, _value));
}

// A press on the thumb holds it where it is; any other fetches it to the pointer.
void Slider::beginDrag(double x) {
    const double grip = x - positionOf(_value);
    const bool onThumb = std::abs(grip) <= _thumbSize.width / 2;
    // On the thumb, lastX is already x, so dragTo() below does nothing and the value cannot jump.
    // Elsewhere it is NaN, which equals no position, so the thumb is fetched.
    _drag = onThumb ? Drag{grip, _value, x} : Drag{0, _value, NOT_A_NUMBER};
    dragTo(x);
}

void Slider::dragTo(double x) {
    // A pointer that stays at the same x changes nothing, so a mere click on the thumb keeps a
    // written value that lies between the drag's steps.
    if (!_drag || travel() == 0 || std::exchange(_drag->lastX, x) == x) return;
    if (takeValue(valueAt(x - _drag->grip))) dispatchEvent(SliderEvent(SliderEvent::THUMB_DRAG, _value));
}

void Slider::endDrag() {
    // The drag is over before listeners run. A thumb dragged away and back to its starting value
    // sends no CHANGE.
    const auto ended = std::exchange(_drag, std::nullopt);
    if (ended && ended->startValue != _value) dispatchEvent(SliderEvent(Event::CHANGE, _value));
}

void Slider::releasePointer() {
    _drag.reset();
    _hovered = false;
    showMouseState();
}

}  // namespace tw
