/*
 * Gives controls their size, styles, enabled flag and deferred drawing. A setter stores its value
 * and calls invalidate, which gathers the stale kinds in one set of flags and posts at most one
 * redraw to the loop; drawNow then takes the flags and passes them to the subclass's draw. A style
 * is looked up in the control's own values first and then in its defaults, which are filled in
 * before configUI makes the parts. The pointer flags a caller asks for are kept apart from those
 * in force, so that disabling and enabling again brings them back.
 */
#include "controls/kit/Control.h"

#include <algorithm>
#include <cmath>

#include "components/styles/TWStyleSheet.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Loop.h"
#include "services/resolution/Resolution.h"
#include "services/resources/ClassLibrary.h"

namespace tw {
namespace {

// One more pass answers what listeners changed during the first; two parties that never agree must not hang the loop.
constexpr int MAX_DRAW_PASSES = 2;

Value valueOf(const NamedValues& styles, std::string_view name) {
    const auto found = styles.find(name);
    return found == styles.end() ? Value() : found->second;
}

Ref<TextFormat> plainFormat(std::uint32_t color) {
    auto format = make<TextFormat>(TextAttributes::standard());
    format->color = color;
    return format;
}

}  // namespace

void Control::describe(ClassBuilder<Control>& type) {
    type.extends<Container>();
    type.staticMethod("getStyleDefinition", &Control::getStyleDefinition);
    type.staticMethod("getDisplayObjectInstance", &Control::getDisplayObjectInstance);
    type.property("enabled", &Control::enabled, &Control::setEnabled);
    type.property("resolution", &Control::resolution);
    type.property("styleSheet", &Control::styleSheet);
    type.method("setStyle", &Control::setStyle);
    type.method("getStyle", &Control::getStyle);
    type.method("getStyleValue", &Control::getStyleValue);
    type.method("setDefaultStyles", &Control::setDefaultStyles);
    type.method("setSize", &Control::setSize);
    type.method("move", &Control::move);
    type.method("drawNow", &Control::drawNow);
}

NamedValues Control::getStyleDefinition() {
    return {{"defaultTextFormat", plainFormat(0x1F2328)}, {"defaultDisabledTextFormat", plainFormat(0x8C959F)}};
}

ClassRef Control::findClass(std::string_view name) {
    ClassRef found;
    attempt([&] { found = ClassLibrary::getClassDefinition(name); });
    // The library's answer goes first; the program's registry is asked only when that gave none.
    return found ? found : classRegistry().findClass(name);
}

Ref<DisplayObject> Control::getDisplayObjectInstance(const Value& source) {
    const ClassRef type = source.isText() ? findClass(source.toString()) : source.asClass();
    // A text that names no class falls through to the cast, which yields null since a text is no
    // display object.
    return (type ? type->create() : source).as<DisplayObject>();
}

void Control::construct() {
    Container::construct();
    // Has to come before configUI, which may read styles. The call is virtual, so a subclass's
    // definition is the one stored.
    _defaultStyles = styleDefinition();
    addEventListener(ADDED_TO_STAGE, {this, &Control::eventListenerAddedToStage});
    configUI();
    invalidate();
}

void Control::setStyle(std::string_view name, const Value& value) {
    if (getStyle(name) == value) return;
    _styles.insert_or_assign(std::string(name), value);
    invalidate(Invalid::Styles);
}

Value Control::getStyle(std::string_view name) const {
    return valueOf(_styles, name);
}

Value Control::getStyleValue(std::string_view name) const {
    const Value own = getStyle(name);
    // Writing none as an own value thus brings the default back.
    return own.isNone() ? valueOf(_defaultStyles, name) : own;
}

double Control::numberStyle(std::string_view name) const {
    const double number = getStyleValue(name).toNumber();
    // A missing style, or one that gives NaN or infinity, counts as 0, so layout sums stay finite.
    return std::isfinite(number) ? number : 0;
}

void Control::setDefaultStyles(const NamedValues& styles) {
    // Overwrites what is there, unlike the merge used to build the definitions.
    for (const auto& [name, value] : styles) _defaultStyles.insert_or_assign(name, value);
    invalidate(Invalid::Styles);
}

Ref<TextFormat> Control::textFormatStyle(std::string_view name) const {
    if (auto format = getStyleValue(name).as<TextFormat>()) return format;
    // Also reached when the named style holds something other than a format. The result may be
    // null, which applyTextFormat accepts.
    return getStyleValue(_enabled ? "defaultTextFormat" : "defaultDisabledTextFormat").as<TextFormat>();
}

void Control::applyTextFormat(TextField& field, const Ref<TextFormat>& format) const {
    if (format) {
        field.setDefaultTextFormat(*format);
        field.setTextFormat(*format);
    }
    // While the style is unset, the field keeps its own setting.
    if (const Value embed = getStyleValue("embedFonts"); !embed.isNone()) field.setEmbedFonts(embed.toBoolean());
}

void Control::setSize(double width, double height) {
    // A size that is not finite keeps the present one and a negative one becomes 0: NaN by -5
    // leaves the width alone and makes the height 0.
    width = std::isfinite(width) ? std::max(width, 0.0) : _width;
    height = std::isfinite(height) ? std::max(height, 0.0) : _height;
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    invalidate(Invalid::Size);
}

void Control::move(double x, double y) {
    setX(x);
    setY(y);
}

void Control::setEnabled(bool enabled) {
    // A repeated call must stop here, or disabling twice would save the false written below as the
    // children's wanted state.
    if (std::exchange(_enabled, enabled) == enabled) return;
    if (!enabled) _mouseChildrenWhenEnabled = mouseChildren();
    setMouseChildren(enabled && _mouseChildrenWhenEnabled);
    // Applies the remembered wish again, now against the new enabled flag.
    setMouseEnabled(_mouseWhenEnabled);
    invalidate(Invalid::State);
}

void Control::setMouseEnabled(bool enabled) {
    // Remembered even while disabled, and put in force when the control is enabled.
    _mouseWhenEnabled = enabled;
    Container::setMouseEnabled(enabled && _enabled);
}

Ref<Resolution> Control::resolution() const {
    const Stage* onStage = stage();
    return onStage ? Resolution::instance(*onStage) : nullptr;
}

Ref<TWStyleSheet> Control::styleSheet() const {
    const auto service = resolution();
    return service ? as<TWStyleSheet>(service->styleSheet()) : nullptr;
}

void Control::invalidate(Invalid kinds) {
    _invalid = _invalid | kinds;
    // During a draw nothing is posted, because the loop in drawNow looks at the flags again after
    // each pass.
    if (_drawing || std::exchange(_redrawPosted, true)) return;
    // The weak reference lets a control die with a redraw still waiting.
    loop().post([weak = Weak<Control>(share(*this))] {
        if (const auto control = weak.lock()) {
            // Cleared before drawing, so that a later change can post again even if the draw
            // throws.
            control->_redrawPosted = false;
            control->drawNow();
        }
    });
}

void Control::drawNow() {
    // A call from within draw returns at once instead of nesting.
    if (std::exchange(_drawing, true)) return;
    // Holds the control until the end, even if a listener drops the last other reference during
    // the draw.
    const auto alive = share(*this);
    try {
        for (int pass = 0; pass < MAX_DRAW_PASSES && _invalid != Invalid::None; ++pass) {
            // The flags are emptied before draw runs, so a kind marked during it is kept for the
            // next pass.
            draw(std::exchange(_invalid, Invalid::None));
        }
    } catch (...) {
        // Left set, this would turn every later drawNow into a no-op and stop invalidate from
        // posting.
        _drawing = false;
        throw;
    }
    _drawing = false;
}

}  // namespace tw
