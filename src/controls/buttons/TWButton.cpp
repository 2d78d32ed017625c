/*
 * Turns a skin name, per-control defaults and a label into a drawn button. Setting a skin reads
 * the defaults again, settles the text format, writes the states' skins as styles and then redraws
 * the label. Drawing runs in two steps that share the label field: the text and its format first,
 * then the layout, which measures the field and places background, icon and label. The format name
 * is settled again on the stage, where the layout is also marked for another pass.
 */
#include "controls/buttons/TWButton.h"

#include <algorithm>

#include "components/skins/ResizableSkin.h"
#include "components/skins/TWClasses.h"
#include "components/skins/TWSkins.h"
#include "components/styles/TWStyleSheet.h"
#include "controls/text/TWTextField.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Texts.h"
#include "runtime/sound/Sound.h"
#include "services/locale/Lang.h"
#include "services/resolution/Resolution.h"
#include "services/resources/ClassLibrary.h"
#include "services/sounds/TWSound.h"

namespace tw {
namespace {

constexpr double GUTTERS = 2 * TextField::GUTTER;
constexpr double DEVICE_FONT_ROOM = 2;

}  // namespace

void TWButton::describe(ClassBuilder<TWButton>& type) {
    type.extends<Button>();
    type.property("xmlConfig", &TWButton::xmlConfig, &TWButton::setXmlConfig);
    type.property("customSkin", &TWButton::customSkin, &TWButton::setCustomSkin);
    type.property("currentSkin", &TWButton::currentSkin);
    type.property("currentFormat", &TWButton::currentFormat);
    type.property("classSkinProvider", &TWButton::classSkinProvider, &TWButton::setClassSkinProvider);
    type.property("defaultLabel", &TWButton::defaultLabel, &TWButton::setDefaultLabel);
    type.property("minWidth", &TWButton::minWidth, &TWButton::setMinWidth);
    type.property("maxWidth", &TWButton::maxWidth, &TWButton::setMaxWidth);
    type.property("show", &TWButton::show, &TWButton::setShow);
    type.property("buttonSound", &TWButton::buttonSound, &TWButton::setButtonSound);
    type.property("labelField", &TWButton::labelField);
    type.method("setSkins", &TWButton::setSkins, {""});
    // These defaults repeat those of the C++ declarations; changed in one place only, the two ways
    // of calling would differ.
    type.method("setIconsSkins", &TWButton::setIconsSkins, {false, 2, "h", true});
}

void TWButton::construct() {
    Button::construct();
    _classSkinProvider = classFor<ButtonSkinProvider>();
    setStyle("downTextFieldOffset", toValue(Point{}));
    setStyle("autoSizePadding", 0);
    // The configuration has to exist before any skin is set, since `xmlConfig` dereferences the
    // optional and the skin code reads its flags.
    setXmlConfig(ControlsConfigurator(*this));
    setCustomSkin(xmlConfig().getString("customSkin"));
}

Ref<TextField> TWButton::getNewTextField() {
    _labelField = make<TWTextField>();
    return _labelField;
}

void TWButton::setXmlConfig(ControlsConfigurator config) {
    _xmlConfig = std::move(config);
    for (const auto* offset : {"textFieldOffset", "downTextFieldOffset", "overTextFieldOffset"}) {
        if (const auto text = xmlConfig().getString(offset); !text.empty()) setStyle(offset, text);
    }
    // The fallback of -1 marks a missing key, so a configured 0 still counts and resets the
    // padding.
    if (const double padding = xmlConfig().getNumber("autoSizePadding", -1); padding > -1) {
        setStyle("autoSizePadding", padding);
    }
    // The present sound serves as the fallback, so a missing key keeps it.
    _buttonSound = xmlConfig().getString("buttonSound", _buttonSound);
    invalidate();
}

void TWButton::setCustomSkin(const std::string& skin) {
    _customSkin = skin;
    if (!skin.empty() && TWSkins::instance().isSkinExists(skin)) setSkins(skin);
}

void TWButton::setSkins(const std::string& skin, const std::string& format) {
    setXmlConfig(ControlsConfigurator(*this, name()));
    // An empty format is replaced by the derived name; the locale's variant is then sought for
    // either kind.
    _currentFormat = format.empty() ? skin + std::string(TWClasses::SKIN_TEXT_POSTFIX) : format;
    _currentSkin = skin;
    chooseLanguageStyle();
    const TWSkins& skins = TWSkins::instance();
    // An unknown name skips only the skins: its format is already stored, and the label is still
    // redrawn with it.
    if (skins.isSkinExists(skin)) {
        if (skins.isBitmapSkin(skin)) {
            setBitmapSkins(skin);
        } else {
            setDisplayObjectSkins(skin);
        }
    }
    drawLabelNow();
}

void TWButton::setBitmapSkins(const std::string& skin) {
    // One provider serves all the states of this call, and the next call creates another.
    const auto provider = getSkinProvider();
    for (const auto state : STATES) {
        setStyle(skinStyleOf(state), TWSkins::instance().getSkin(skin, useSmooth(), nameOf(state), provider));
    }
}

void TWButton::setDisplayObjectSkins(const std::string& skin) {
    const auto part = [&](std::string_view name) {
        return TWSkins::instance().getNotNullObjectSkin(skin + "." + std::string(name));
    };
    for (const auto state : STATES) {
        setStyle(skinStyleOf(state), part(nameOf(state)));
        // The icon's name does not depend on the state, so every state gets the same part.
        setStyle(iconStyleOf(state), part(TWClasses::SKIN_ICON));
    }
}

Ref<ISkinProvider> TWButton::getSkinProvider() const {
    return _classSkinProvider ? fromValue<Ref<ISkinProvider>>(_classSkinProvider->create()) : nullptr;
}

void TWButton::setAllSkins(const std::string& name) {
    for (const auto state : STATES) setStyle(skinStyleOf(state), findClass(name + "_" + skinStyleOf(state)));
    for (const std::string text :
         {"text", "overText", "downText", "selectedText", "overSelectedText", "downSelectedText", "disabledText"}) {
        const std::string asset = name + "_" + text;
        // For the name "Play", the text "over" is sought as "Play_overText" and lands in the style
        // "overTextFormat". A missing asset writes null, so a format from an earlier skin does not
        // linger.
        setStyle(text + "Format",
                 ClassLibrary::hasClassDefinition(asset) ? ClassLibrary::getTextFormat(asset) : nullptr);
    }
}

void TWButton::setIconsSkins(const std::string& name, bool smooth, int defaultSkin, const std::string& compareType,
                             bool steps) {
    const auto provider = make<IconSkinProvider>();
    provider->setDefaultSkin(defaultSkin);
    provider->setCompareType(compareType);
    provider->setSteps(steps);
    for (const auto state : STATES) {
        setStyle(iconStyleOf(state), TWSkins::instance().getSkin(name, smooth, nameOf(state), provider));
    }
    drawLabelNow();
}

// The label takes its real size on the stage, and a new one at each rescale; both times it must be centred again.
void TWButton::eventListenerAddedToStage(Event& event) {
    Button::eventListenerAddedToStage(event);
    // The style sheet may have been out of reach when the skin was set, so the locale's style is
    // sought again.
    chooseLanguageStyle();
    if (const auto styles = styleSheet()) styles->addEventListener(Event::CHANGE, {this, &TWButton::onRescale});
    drawTextFormat();
    invalidate(Invalid::Size);
}

void TWButton::chooseLanguageStyle() {
    const auto styles = _currentFormat.empty() ? nullptr : styleSheet();
    // "MainText" under the locale "en" becomes "MainText_en". A second run looks for
    // "MainText_en_en" and, not finding it, keeps the name, so repeated calls do no harm.
    const std::string own = _currentFormat + "_" + Lang::locale();
    if (styles && styles->hasStyle(own)) _currentFormat = own;
}

void TWButton::setLabel(const std::string& label) {
    std::string text = translated(label);
    // The case is changed after the translation, since a key in another case might not be found.
    // Upper case wins when both are configured.
    if (useUpperCase()) {
        text = toUpper(text);
    } else if (useLowerCase()) {
        text = toLower(text);
    }
    // The finished text is compared, not the argument, so two keys with the same translation cause
    // no redraw.
    if (text == _label) return;
    _label = std::move(text);
    drawLabelNow();
}

std::string TWButton::translated(std::string text) const {
    if (!Lang::instance()) return text;
    // With a default label, the text "3,10" fills the template with the parts "3" and "10". The
    // result is then looked up as a key itself, and an empty entry leaves it as it is.
    if (!_defaultLabel.empty()) text = Lang::lang(_defaultLabel, toValue(split(text, ",")));
    const std::string entry = Lang::lang(text);
    return entry.empty() ? text : entry;
}

double TWButton::width() const {
    // A field 80 wide with a padding of 10 gives 100 before the limits apply. When the label is
    // not followed, the stored width is returned without limits; `drawLayout` applies them when it
    // stores it.
    return followsLabel() ? withinLimits(textField().width() + 2 * numberStyle("autoSizePadding")) : _width;
}

double TWButton::withinLimits(double width) const {
    if (_minWidth > 0) width = std::max(width, _minWidth);
    return _maxWidth > 0 ? std::min(width, _maxWidth) : width;
}

void TWButton::setMinWidth(double width) {
    // The exchange stores the new limit and yields the old one, so only a real change costs a
    // layout.
    if (std::exchange(_minWidth, width) != width) drawLayout();
}

void TWButton::setMaxWidth(double width) {
    if (std::exchange(_maxWidth, width) != width) drawLayout();
}

void TWButton::setAutosize(bool autosize) {
    if (autosize == Button::autosize()) return;
    Button::setAutosize(autosize);
    drawLayout();
}

void TWButton::setShow(bool show) {
    setVisible(show);
    setEnabled(show);
}

Ref<Sound> TWButton::sound() const {
    return _buttonSound.empty() ? nullptr : TWSound::getSound(_buttonSound);
}

void TWButton::setHtmlText(TWTextField& field, const std::string& text, std::string_view suffix) const {
    if (_currentFormat.empty()) return;
    // The text is escaped because the field would otherwise take its angle brackets for markup:
    // "a<b" goes in as "a&lt;b". Ampersands stay untouched, so an entity already in the text
    // survives.
    field.setLabel(encodeMessage(text));
    field.setFormat(_currentFormat + "." + getTextClass(suffix));
}

std::string TWButton::getTextClass(std::string_view suffix) const {
    return stateName() + std::string(suffix);
}

std::string TWButton::encodeMessage(std::string_view text) {
    return replaceAll(replaceAll(text, "<", "&lt;"), ">", "&gt;");
}

bool TWButton::isTextFieldAutoSize() const {
    // With a limit of 100 and a padding of 10, the text and its gutters must stay below 80;
    // exactly 80 already counts as too wide. Without a limit the label always fits.
    return !(_maxWidth > 0 && labelField().fullTextWidth() + 2 * numberStyle("autoSizePadding") + GUTTERS >= _maxWidth);
}

void TWButton::drawLabelNow() {
    // The text and format go first because the layout measures the field that they fill.
    drawTextFormat();
    drawLayout();
}

void TWButton::drawTextFormat() {
    TWTextField& field = labelField();
    setHtmlText(field, _label);
    field.setVisible(!_label.empty());
}

void TWButton::drawLayout() {
    TWTextField& field = labelField();
    // The field's sizing mode is set before `width` is read, as that width comes from the field
    // while the label is followed.
    field.setAutoSize(followsLabel() ? TextAutoSize::Left : TextAutoSize::None);
    if (followsLabel() && field.cutOffText()) field.invalidate();

    if (background()) _width = withinLimits(width());
    _background.resize(_width, _height);
    drawLayoutIcon();
    drawLayoutTextField();
    // Sent last, so that listeners find the new size and positions in place.
    if (autosize()) dispatchEvent(EventTreeLayout(EventTreeLayout::DRAW_LAYOUT));
}

void TWButton::drawLayoutIcon() {
    // An icon is placed only while the label is empty. A resizable skin fills the button from its
    // corner; any other is centred, so an icon 20 wide in a button of 100 sits at 40.
    if (!icon() || !_label.empty()) return;
    const auto stepped = as<ResizableSkin>(icon());
    if (stepped) stepped->setSize(width(), _height);
    icon()->setX(stepped ? 0 : (width() - icon()->width()) / 2);
    icon()->setY(stepped ? 0 : (_height - icon()->height()) / 2);
}

void TWButton::drawLayoutTextField() {
    TextField& field = textField();
    // Height and width are settled before the centring below, which reads both back from the
    // field. Fonts that are not embedded get extra room.
    field.setHeight(field.textHeight() + GUTTERS + (field.embedFonts() ? 0 : DEVICE_FONT_ROOM));
    if (!followsLabel()) field.setWidth(_width);
    // A field 61 wide in a button of 100 leaves 19.5 on each side, which rounds up to 20.
    drawTextFieldOffsets(wholePixels({roundHalfUp((_width - field.width()) / 2), (_height - field.height()) / 2}));
}

void TWButton::drawTextFieldOffsets(Point place) {
    Point offset = offsetStyle("textFieldOffset");
    // Only the vertical part of the basic offset follows the resolution: 4 at a scale of 1.5
    // becomes 6. The offsets below are added as they come.
    if (const auto service = scalableOffset() ? resolution() : nullptr) offset.y *= service->scaleY();
    place = place + offset + downOffset();
    // A selected button does not shift under the mouse.
    if (!selected() && mouseState() == MouseState::Over) place = place + offsetStyle("overTextFieldOffset");
    textField().setX(place.x);
    textField().setY(place.y);
}

}  // namespace tw
