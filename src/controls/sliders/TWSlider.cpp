/*
 * Joins a kit slider, two range labels and a number field into one control. The kit's slider holds
 * the value and the range; the getters read them from there. An edit of the field runs through
 * currentTextChangeHandler to the slider, a move of the thumb runs through sliderHandler to the
 * field, and both end in announce. Writes by the program go through the setters, which end in
 * afterWrite rather than announce. The remembered _currentValue ties the two paths together, since
 * sliderHandler drops an event that repeats it. The slider must exist before any getter or setter
 * runs.
 */
#include "controls/sliders/TWSlider.h"

#include <algorithm>
#include <cmath>

#include "builder/ControlsConfigurator.h"
#include "components/skins/TWClasses.h"
#include "components/skins/TWSkins.h"
#include "controls/kit/Slider.h"
#include "controls/text/TWInput.h"
#include "controls/text/TWTextField.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "services/resources/ClassLibrary.h"
#include "treelayout/XMLTreeLayout.h"

namespace tw {
namespace {

// Drops every character but digits and dots before parsing, so "1,200.5" reads as 1200.5 and "12
// px" as 12. Callers must be ready for a result that is not a number.
double typedNumber(std::string text) {
    std::erase_if(text, [](char c) { return c != '.' && (c < '0' || c > '9'); });
    return parseNumber(text);
}

// The name has to be set here, before the part is used: the layout finds the parts by name, and
// initTextFieldFormats builds a label's format from it.
template <class Part>
Ref<Part> makeNamed(const std::string& name) {
    auto part = make<Part>();
    part->setName(name);
    return part;
}

}  // namespace

void TWSlider::describe(ClassBuilder<TWSlider>& type) {
    type.extends<TWComponentContainer>();
    type.property("slider", &TWSlider::slider);
    type.property("minTxt", &TWSlider::minTxt);
    type.property("maxTxt", &TWSlider::maxTxt);
    type.property("currentTxt", &TWSlider::currentTxt);
    type.property("value", &TWSlider::value, &TWSlider::setValue);
    type.property("minimum", &TWSlider::minimum, &TWSlider::setMinimum);
    type.property("maximum", &TWSlider::maximum, &TWSlider::setMaximum);
    type.property("snapInterval", &TWSlider::snapInterval, &TWSlider::setSnapInterval);
    type.property("tickInterval", &TWSlider::tickInterval, &TWSlider::setTickInterval);
    type.property("snapTick", &TWSlider::snapTick, &TWSlider::setSnapTick);
    type.property("tickVerticalAlignment", &TWSlider::tickVerticalAlignment, &TWSlider::setTickVerticalAlignment);
    type.writeOnly("snapInput", &TWSlider::setSnapInput);
    type.property("isTextValueCorrect", &TWSlider::isTextValueCorrect);
    type.property("customSkin", &TWSlider::customSkin, &TWSlider::setCustomSkin);
    type.method("setSkins", &TWSlider::setSkins);
    type.method("setInputFieldSize", &TWSlider::setInputFieldSize);
}

NamedValues TWSlider::getDefaultStyles() {
    return {{"thumbUpSkin", "SliderThumb_upSkin"},
            {"thumbOverSkin", "SliderThumb_overSkin"},
            {"thumbDownSkin", "SliderThumb_downSkin"},
            {"thumbDisabledSkin", "SliderThumb_disabledSkin"},
            {"sliderTrackUpSkin", "SliderTrack_upSkin"},
            {"sliderTrackOverSkin", "SliderTrack_overSkin"},
            {"sliderTrackDownSkin", "SliderTrack_downSkin"},
            {"sliderTrackDisabledSkin", "SliderTrack_disabledSkin"},
            {"tickSkin", "SliderTick_skin"},
            {"focusRectSkin", nullptr},
            {"focusRectPadding", nullptr}};
}

// On the right stand the slider's own style names, the same ones that skinThumbAndTrack writes. A
// name changed here must change there and in getDefaultStyles too.
NamedValues TWSlider::getTrackStyles() const {
    return {{"upSkin", "sliderTrackUpSkin"},
            {"overSkin", "sliderTrackOverSkin"},
            {"downSkin", "sliderTrackDownSkin"},
            {"disabledSkin", "sliderTrackDisabledSkin"}};
}

void TWSlider::construct() {
    TWComponentContainer::construct();
    initialize();
}

// The order matters. The texts come first because the range setters called in createSlider fill
// them. The skin and the enabled state follow because both are applied to the finished parts.
void TWSlider::initialize() {
    _layout = nullptr;  // it places the parts that are about to go
    const ControlsConfigurator config(*this);
    if (config.getBoolean("useMinMax", true)) createTexts(config);
    createSlider(config);
    setCustomSkin(_customSkin);
    setEnabled(_enabled);
    _initialized = true;

    // A layout is built at once when the control is already on the stage, as on a second run;
    // otherwise the build waits for the event.
    if (stage()) return createLayout();
    addEventListener(ADDED_TO_STAGE, {this, &TWSlider::createLayout});
}

void TWSlider::createTexts(const ControlsConfigurator& config) {
    addChild(_minTxt = makeNamed<TWTextField>("minTxt"));
    addChild(_maxTxt = makeNamed<TWTextField>("maxTxt"));

    _currentTxt = makeNamed<TWInput>("currentTxt");
    _currentTxt->setCustomSkin(config.getString("customInputSkin"));
    _currentTxt->setRestrict(config.getString("restrict", "0-9."));
    _currentTxt->setMaxChars(toInt32(config.getNumber("maxChars", _currentTxt->maxChars())));
    _currentTxt->addEventListener(Event::CHANGE, {this, &TWSlider::currentTextChangeHandler});
    addChild(_currentTxt);
}

// The slider is assigned first because each setter below writes to it. The present value of each
// property serves as the fallback, so a default that is not configured leaves the kit's own
// setting.
void TWSlider::createSlider(const ControlsConfigurator& config) {
    _slider = makeNamed<Slider>("slider");
    _slider->setDefaultStyles(getDefaultStyles());
    _slider->setTrackStyles(getTrackStyles());

    setMinimum(config.getNumber("minimum", minimum()));
    setMaximum(config.getNumber("maximum", maximum()));
    setSnapInterval(config.getNumber("snapInterval", snapInterval()));
    setTickInterval(config.getNumber("tickInterval", tickInterval()));
    setSnapTick(config.getBoolean("snapTick", snapTick()));
    setTickVerticalAlignment(config.getString("tickVerticalAlignment", tickVerticalAlignment()));
    // A range that reaches below zero would otherwise leave the thumb on 0 while the field shows the minimum.
    _slider->setValue(minimum());
    if (const auto size = config.getSize("thumbSize")) _slider->setThumbSize(*size);
    if (const auto size = config.getSize("trackSize")) _slider->setTrackSize(*size);

    // Listening starts after the set-up, so the writes above cannot reach sliderHandler and
    // announce a value.
    _slider->addEventListener(Event::CHANGE, {this, &TWSlider::sliderHandler});
    _slider->addEventListener(SliderEvent::THUMB_DRAG, {this, &TWSlider::sliderHandler});
    addChild(_slider);
}

// Taking the listener off keeps a later return to the stage from building a second layout. A
// control named "volume" asks for the layout "TWSlider_volume", so the name must be set before
// this runs.
void TWSlider::createLayout() {
    removeEventListener(ADDED_TO_STAGE, {this, &TWSlider::createLayout});
    attempt([this] {
        const std::string id = classOf()->shortName() + "_" + name();
        auto layout = XMLTreeLayout::create(std::string_view(id), share(*this));
        layout->build();
        // Stored after the build, so a layout whose build throws never becomes the current one.
        _layout = std::move(layout);
    });
}

double TWSlider::value() const {
    return _slider->value();
}

// The field gets the number as passed in, not the one read back from the slider. This method does
// not call announce itself.
void TWSlider::setValue(double value) {
    _slider->setValue(value);
    const std::string text = formatNumber(value);
    if (_currentTxt && _currentTxt->text() != text) _currentTxt->setText(text);
    afterWrite();
}

double TWSlider::minimum() const {
    return _slider->minimum();
}

void TWSlider::setMinimum(double minimum) {
    _slider->setMinimum(minimum);
    // An empty field takes the minimum, which gives a new control its first text: with a minimum
    // of 5 it starts on "5". A field that already holds text keeps it.
    if (_currentTxt && _currentTxt->text().empty()) _currentTxt->setText(formatNumber(minimum));
    if (_minTxt) _minTxt->setLabel(formatNumber(minimum));
    afterWrite();
}

double TWSlider::maximum() const {
    return _slider->maximum();
}

void TWSlider::setMaximum(double maximum) {
    _slider->setMaximum(maximum);
    if (_maxTxt) _maxTxt->setLabel(formatNumber(maximum));
    afterWrite();
}

// Suppose 5 was announced last and the program then writes 8. The thumb no longer stands on 5, so
// the memory is cleared, and a drag back to 5 is announced because nothing equals NaN. The layout
// is drawn again after each write.
void TWSlider::afterWrite() {
    // Otherwise a move back to the value announced last would reach neither the field nor the listeners.
    if (value() != _currentValue) _currentValue = NOT_A_NUMBER;
    drawLayout();
}

double TWSlider::snapInterval() const {
    return _slider->snapInterval();
}

// This setter and those for the ticks and snapping pass straight to the kit's slider. They skip
// afterWrite, so they neither clear _currentValue nor draw the layout.
void TWSlider::setSnapInterval(double interval) {
    _slider->setSnapInterval(interval);
}

double TWSlider::tickInterval() const {
    return _slider->tickInterval();
}

void TWSlider::setTickInterval(double interval) {
    _slider->setTickInterval(interval);
}

bool TWSlider::snapTick() const {
    return _slider->snapTick();
}

void TWSlider::setSnapTick(bool snap) {
    _slider->setSnapTick(snap);
}

const std::string& TWSlider::tickVerticalAlignment() const {
    return _slider->tickVerticalAlignment();
}

void TWSlider::setTickVerticalAlignment(const std::string& alignment) {
    _slider->setTickVerticalAlignment(alignment);
}

void TWSlider::setSnapInput(double interval) {
    _slider->setSnapInput(interval);
}

// With a range of 10 to 50, a typed "7" stays in the field and gives false here, although the
// handler has already passed it to the slider. NaN fails both comparisons and also gives false.
bool TWSlider::isTextValueCorrect() const {
    const double number = _currentTxt ? typedNumber(_currentTxt->text()) : value();
    return minimum() <= number && number <= maximum();
}

void TWSlider::setInputFieldSize(double width, double height) {
    if (_currentTxt) _currentTxt->setSize(width, height);
}

// The slider is used without a null test, unlike the field, so this must not be called before
// createSlider has run.
void TWSlider::setEnabled(bool enabled) {
    TWComponentContainer::setEnabled(enabled);
    _slider->setEnabled(enabled);
    if (_currentTxt) _currentTxt->setEnabled(enabled);
}

// The name is kept even when the library does not have the class yet. As initialize passes the
// stored name in again, such a skin can still take effect on a later run.
void TWSlider::setCustomSkin(const std::string& skin) {
    _customSkin = skin;
    if (!skin.empty() && ClassLibrary::hasClassDefinition(skin)) setSkins(skin);
}

// For a skin "Blue" the labels get the formats "BlueText.minTxt" and "BlueText.maxTxt". This
// happens even when the thumb and track are left alone.
void TWSlider::setSkins(const std::string& skin) {
    const TWSkins& skins = TWSkins::instance();
    if (skins.isSkinExists(skin) && !skins.isBitmapSkin(skin)) skinThumbAndTrack(skin);

    _currentFormat = skin + std::string(TWClasses::SKIN_TEXT_POSTFIX);
    if (_minTxt) initTextFieldFormats(*_minTxt, formatNumber(minimum()));
    if (_maxTxt) initTextFieldFormats(*_maxTxt, formatNumber(maximum()));
}

// Each path is made of skin, part and state, such as "Blue.skinThumb.up". The track's over and
// down styles use its up state on purpose of the table, so it looks the same under the pointer;
// the thumb has a piece for each state.
void TWSlider::skinThumbAndTrack(const std::string& skin) {
    constexpr struct {
        std::string_view style, part, state;
    } PIECES[] = {
        {"thumbUpSkin", TWClasses::SKIN_THUMB, TWClasses::SKIN_STATE_UP},
        {"thumbOverSkin", TWClasses::SKIN_THUMB, TWClasses::SKIN_STATE_OVER},
        {"thumbDownSkin", TWClasses::SKIN_THUMB, TWClasses::SKIN_STATE_DOWN},
        {"thumbDisabledSkin", TWClasses::SKIN_THUMB, TWClasses::SKIN_STATE_DISABLED},
        {"sliderTrackUpSkin", TWClasses::SKIN_TRACK, TWClasses::SKIN_STATE_UP},
        {"sliderTrackOverSkin", TWClasses::SKIN_TRACK, TWClasses::SKIN_STATE_UP},
        {"sliderTrackDownSkin", TWClasses::SKIN_TRACK, TWClasses::SKIN_STATE_UP},
        {"sliderTrackDisabledSkin", TWClasses::SKIN_TRACK, TWClasses::SKIN_STATE_DISABLED},
    };
    for (const auto& piece : PIECES) {
        const std::string path = skin + "." + std::string(piece.part) + "." + std::string(piece.state);
        _slider->setStyle(piece.style, TWSkins::instance().getNotNullObjectSkin(path));
    }
    // Ticks are not taken from the skin; they go back to the default class each time.
    _slider->setStyle("tickSkin", getDefaultStyles().at("tickSkin"));
    _slider->drawNow();
}

// The text is written again after the format. Being virtual, this is where a subclass can change
// how both labels are set up.
void TWSlider::initTextFieldFormats(TWTextField& label, const std::string& text) {
    label.setFormat(_currentFormat + "." + label.name());
    label.setLabel(text);
}

// With a range of 10 to 50, typing "80" turns the field into "50", while "7" stays as typed. Input
// that parses to NaN is replaced by the slider's present value. What is announced is the value
// read back from the slider, which may differ from the text, and it is sent even if it equals the
// last one.
void TWSlider::currentTextChangeHandler() {
    const double typed = typedNumber(_currentTxt->text());
    // A number below the minimum stays in the field: it may be the first digits of one within the range.
    const double shown = std::isnan(typed) ? value() : std::min(typed, maximum());
    const std::string text = formatNumber(shown);
    if (_currentTxt->text() != text) _currentTxt->setText(text);
    _slider->setValue(shown);
    announce(value());
}

void TWSlider::sliderHandler(SliderEvent& event) {
    // The slider's change and drag events both arrive here, so a second event with the same value
    // stops at this test. The initial NaN equals nothing, which lets the first event through.
    if (event.value() == _currentValue) return;
    if (_currentTxt) _currentTxt->setText(formatNumber(event.value()));
    announce(event.value());
}

// The value is stored before the event goes out. A listener may call setValue, whose afterWrite
// clears _currentValue; storing it afterwards would undo that.
void TWSlider::announce(double value) {
    _currentValue = value;
    dispatchEvent(ExtendedSliderEvent(ExtendedSliderEvent::VALUE_CHANGED, value));
}

}  // namespace tw
