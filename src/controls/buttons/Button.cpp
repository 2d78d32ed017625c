/*
 * Gives a label button its skins, text formats, label position and press sound. Assets named by
 * the user are spread over the styles of the states, with gaps filled from similar states. The
 * draw methods later read those styles back under names that constructStyleName builds from the
 * present state. Setters store a value and invalidate, and drawLayout then works out size and
 * position afresh.
 */
#include "controls/buttons/Button.h"

#include <cmath>

#include "controls/buttons/ButtonTextFormat.h"
#include "runtime/Runtime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Filters.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Texts.h"
#include "runtime/sound/Sound.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

struct SharedPressSound {
    Ref<Sound> sound;
};

/// The frame labels that can stand for a state, the best first.
std::vector<std::string_view> frameLabelsOf(ButtonState state) {
    using enum ButtonState;
    const auto labels = [state](std::initializer_list<ButtonState> others) {
        // The state's own name leads. SelectedOver thus tries itself, then SelectedUp, Down and
        // Up, while Over and Disabled go straight from their own name to Up.
        std::vector<std::string_view> names{nameOf(state)};
        for (const auto other : others) names.push_back(nameOf(other));
        return names;
    };
    switch (state) {
        case Down: return labels({Over, Up});
        case SelectedDisabled: return labels({Disabled, SelectedUp, Up});
        case SelectedUp:
        case SelectedOver:
        case SelectedDown: return labels({SelectedUp, Down, Up});
        case Up:
        case Over:
        case Disabled: break;
    }
    return labels({Up});
}

enum class Edge { Start, Centre, End };

Edge edgeOf(std::string_view align, std::string_view start, std::string_view end) {
    if (align == start) return Edge::Start;
    // Matching is exact, so the initial empty text centres as well.
    return align == end ? Edge::End : Edge::Centre;
}

/// One axis of a button, as its label sees it.
struct LabelAxis {
    /// The button's length less the label's.
    double spare;
    // Ignored when the label is centred.
    double margin;
    /// Where the background's bounds begin.
    double origin;

    /// Where the label begins. At the start the background's offset is left out, at the end it counts twice: labels
    /// of skins drawn around their origin have always stood there.
    [[nodiscard]] double place(Edge edge) const {
        // With spare 60, margin 2 and origin 0 the label begins at 2, 30 or 58 for start, centre
        // and end. With origin -5 it begins at 2, 25 or 48.
        switch (edge) {
            case Edge::Start: return margin;
            case Edge::End: return spare - margin + 2 * origin;
            case Edge::Centre: break;
        }
        return spare / 2 + origin;
    }
};

double numberOrZero(const Value& value) {
    const double number = value.toNumber();
    // NaN or infinity in an offset would otherwise carry through to the label's position.
    return std::isfinite(number) ? number : 0;
}

}  // namespace

void Button::describe(ClassBuilder<Button>& type) {
    type.extends<LabelButton>();
    type.staticProperty("defaultSound", &Button::defaultSound, &Button::setDefaultSound);
    type.staticMethod("getStyleDefinition", &Button::getStyleDefinition);
    type.property("alignV", &Button::alignV, &Button::setAlignV);
    type.property("alignH", &Button::alignH, &Button::setAlignH);
    type.property("autosize", &Button::autosize, &Button::setAutosize);
    type.property("frameAccurate", &Button::frameAccurate, &Button::setFrameAccurate);
    type.property("data", &Button::data, &Button::setData);
    type.property("allSkinsName", &Button::allSkinsName, &Button::setAllSkinsName);
    type.property("allTextName", &Button::allTextName, &Button::setAllTextName);
    // Registered without a setter, while the next line exposes the stored field itself.
    type.property("sound", &Button::sound);
    type.field("_sound", &Button::_sound);
    type.property("soundEnabled", &Button::soundEnabled, &Button::setSoundEnabled);
    type.method("setAllSkins", &Button::setAllSkins);
    type.method("setSkin", &Button::setSkin);
    type.method("setTextFields", &Button::setTextFields);
    type.method("setTextConfig", &Button::setTextConfig);
    type.method("saveEnabled", &Button::saveEnabled);
    type.method("restoreEnabled", &Button::restoreEnabled);
}

NamedValues Button::getStyleDefinition() {
    NamedValues styles{{"marginH", 2},
                       {"marginV", 2},
                       {"textFieldOffset", toValue(Point{0, 0})},
                       {"downTextFieldOffset", toValue(Point{1, 1})},
                       {"overTextFieldOffset", toValue(Point{0, 0})}};
    styles.merge(LabelButton::getStyleDefinition());
    return styles;
}

Ref<Sound> Button::defaultSound() {
    return programState<SharedPressSound>().sound;
}

void Button::setDefaultSound(Ref<Sound> sound) {
    programState<SharedPressSound>().sound = std::move(sound);
}

void Button::construct() {
    LabelButton::construct();
    setCacheSkins(true);
}

void Button::setAlignV(const std::string& align) {
    // The exchange stores the new value and yields the old one, so writing the same alignment
    // again causes no new layout.
    if (std::exchange(_alignV, align) != align) invalidate(Invalid::Size);
}

void Button::setAlignH(const std::string& align) {
    if (std::exchange(_alignH, align) != align) invalidate(Invalid::Size);
}

void Button::setAutosize(bool autosize) {
    if (std::exchange(_autosize, autosize) != autosize) invalidate(Invalid::Styles);
}

void Button::setFrameAccurate(bool accurate) {
    if (std::exchange(_frameAccurate, accurate) != accurate) invalidate(Invalid::Styles);
}

void Button::setAllSkinsName(const std::string& name) {
    // A repeated name does not build the skins again, and an empty one does not clear them.
    // Calling setAllSkins directly leaves the remembered name as it was.
    if (name.empty() || name == _allSkinsName) return;
    _allSkinsName = name;
    setAllSkins(name);
}

void Button::setAllTextName(const std::string& name) {
    if (name.empty() || name == _allTextName) return;
    _allTextName = name;
    setTextFields(name);
}

void Button::setAllSkins(const std::string& name) {
    // Each asset is fetched once, and states that share it are handed the same value.
    const auto asset = [&](const char* suffix) -> Value { return getDisplayObjectInstance(name + suffix); };
    Value base = asset("");
    if (base.isNone()) base = asset("_skin");
    const Value up = asset("_upSkin");
    const Value over = asset("_overSkin");
    const Value down = asset("_downSkin");
    const Value disabled = asset("_disabledSkin");

    // With only an up and a down skin, over and disabled take up, and the selected states take
    // down, except for selectedDisabled, which takes up.
    setSkin("upSkin", {up, base});
    setSkin("overSkin", {over, up, base});
    setSkin("downSkin", {down, over, up, base});
    setSkin("disabledSkin", {disabled, up, base});
    setSkin("selectedUpSkin", {asset("_selectedUpSkin"), down, up, base});
    setSkin("selectedOverSkin", {asset("_selectedOverSkin"), down, up, base});
    setSkin("selectedDownSkin", {asset("_selectedDownSkin"), down, up, base});
    // Passes over the down skin, unlike the other selected states, so that a disabled button does
    // not look pressed.
    setSkin("selectedDisabledSkin", {asset("_selectedDisabledSkin"), disabled, up, base});

    const Value icon = asset("_icon");
    setSkin("icon", {icon});
    // One icon serves all states. Without an icon asset these calls change nothing, and icons set
    // before stay.
    for (const auto state : STATES) setSkin(iconStyleOf(state), {icon});
}

void Button::setSkin(std::string_view style, const Values& candidates) {
    for (const Value& candidate : candidates) {
        // No style is cleared when all candidates fail, so a skin from an earlier set of assets
        // can remain.
        if (const auto skin = getDisplayObjectInstance(candidate)) return setStyle(style, skin);
    }
}

void Button::setTextFields(const Value& container) {
    // Anything that does not lead to a container leaves the present formats untouched.
    if (auto fields = as<Container>(getDisplayObjectInstance(container))) {
        applyFormats(TextFieldFormatProvider(std::move(fields)));
    }
}

void Button::setTextConfig(const std::string& path) {
    applyFormats(XMLFormatProvider(path));
}

void Button::applyFormats(const IFormatProvider& provider) {
    // Copies the provider's looks, missing ones too, so the gaps can be filled only afterwards.
    ButtonTextFormat(provider).apply(*this);
    ButtonTextFormat::fillGaps(*this);
}

void Button::setUseHandCursor(bool use) {
    LabelButton::setUseHandCursor(use);
    setButtonMode(use);
}

std::string Button::constructStyleName(std::string_view suffix, bool keepUp) const {
    std::string state = stateName();
    // Only an enabled button at rest loses its state name; a disabled one keeps it. With the
    // suffix "TextFormat" an unselected button at rest gives "TextFormat", whose first letter is
    // then lowered to "textFormat".
    if (!keepUp && enabled() && mouseState() == MouseState::Up) state = selected() ? TWClasses::SKIN_SELECTED : "";
    const std::string name = state + std::string(suffix);
    const std::string_view initial = firstCharacters(name, 1);
    return toLower(initial) + name.substr(initial.size());
}

Point Button::offsetStyle(std::string_view name) const {
    const Value offset = getStyleValue(name);
    if (offset.isText()) {
        const auto parts = split(offset.toString(), ",");
        // The text "3,4" gives (3, 4), and "3" gives (3, 0).
        return {numberOrZero(parts[0]), parts.size() > 1 ? numberOrZero(parts[1]) : 0};
    }
    const auto member = [&](const char* axis) {
        return !offset.isNone() && offset.hasMember(axis) ? numberOrZero(offset.readMember(axis)) : 0;
    };
    return {member("x"), member("y")};
}

Point Button::downOffset() const {
    return selected() || mouseState() == MouseState::Down ? offsetStyle("downTextFieldOffset") : Point{};
}

Point Button::wholePixels(Point place) {
    // 11.96 becomes 12.01 and rounds down to 12, while 11.94 becomes 11.99 and gives 11.
    constexpr double TOLERANCE = 0.05;
    return {std::floor(place.x + TOLERANCE), std::floor(place.y + TOLERANCE)};
}

void Button::drawBackground() {
    LabelButton::drawBackground();
    const auto clip = _frameAccurate ? as<Clip>(background()) : nullptr;
    if (!clip) return;
    // The first label that the clip has wins. If it has none of them, it stays on its present
    // frame.
    for (const auto label : frameLabelsOf(state())) {
        if (const auto frame = clip->frameOf(label)) return clip->gotoAndStop(*frame);
    }
}

void Button::drawTextFormat() {
    textField().setMultiline(true);
    applyTextFormat(textField(), textFormatStyle(constructStyleName("TextFormat")));
    const Value filters = getStyleValue(constructStyleName("LabelFilters"));
    // A style that is no list sets empty filters, so those of the previous state do not linger on
    // the label.
    textField().setFilters(filters.list() ? fromValue<Filters>(filters) : Filters{});
}

void Button::drawLayout() {
    // Must precede the resize, which would otherwise stretch the background to the old size.
    if (_autosize && background()) {
        _width = background()->width();
        _height = background()->height();
    }
    _background.resize(_width, _height);

    TextField& field = textField();
    const bool labelled = !_label.empty();
    field.setVisible(labelled);
    // The field is fitted to its text before alignedLabelPlace runs, because the spare room there
    // is the button's size less the field's.
    field.setWidth(labelled ? field.textWidth() + 2 * TextField::GUTTER : 0);
    field.setHeight(labelled ? field.textHeight() + 2 * TextField::GUTTER : 0);
    if (!labelled) return;

    // Only the aligned place is rounded. A place of 10.5 becomes 10, and a down offset of 1 makes
    // it 11; a fractional offset would keep its fraction.
    const Point place = wholePixels(alignedLabelPlace()) + offsetStyle("textFieldOffset") + downOffset();
    field.setX(place.x);
    field.setY(place.y);
    textFieldUpStatePoint();
}

Point Button::alignedLabelPlace() const {
    // Without a background the origin is zero, and the label is placed by the button's own size.
    const Rect box = background() ? background()->getBounds(*this) : Rect{};
    const LabelAxis across{_width - textField().width(), numberStyle("marginH"), box.x};
    const LabelAxis down{_height - textField().height(), numberStyle("marginV"), box.y};
    return {across.place(edgeOf(_alignH, "left", "right")), down.place(edgeOf(_alignV, "top", "bottom"))};
}

void Button::mouseEventHandler(MouseEvent& event) {
    LabelButton::mouseEventHandler(event);
    if (event.type() != MouseEvent::MOUSE_DOWN || !_soundEnabled) return;
    const auto own = sound();
    // The button's own sound takes precedence over the shared one; with neither, the press is
    // silent. Disabling sound mutes both.
    if (const auto press = own ? own : defaultSound()) press->play();
}

}  // namespace tw
