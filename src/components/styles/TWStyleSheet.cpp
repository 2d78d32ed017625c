/*
 * Turns a text-format document into named formats and hands them to text fields, as a CSS sheet or
 * as a default format. `setConfig` fills `_formats`, which the lookups search by selector. Formats
 * that don't resize share one sheet, while the resizable ones use two that trade places: a rescale
 * fills the newly active sheet at the new scale and then tells the listeners. A field moves to
 * that sheet when `updateTextField` is called for it again.
 */
#include "components/styles/TWStyleSheet.h"

#include <algorithm>

#include "components/styles/CSSTextFormat.h"
#include "components/styles/TWTextFieldProperties.h"
#include "components/styles/TWTextFormat.h"
#include "components/styles/TextSelection.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Texts.h"
#include "runtime/time/Loop.h"
#include "runtime/xml/Xml.h"
#include "services/time/TimeTracer.h"

namespace tw {
namespace {

constexpr int RESCALE_STOPWATCH = 7;

// The three sheets start with the same underlined links, so links look alike whichever one a field
// gets.
Ref<CssSheet> newSheet() {
    auto sheet = make<CssSheet>();
    for (const auto* link : {"a:active", "a:hover", "a:link"}) sheet->setStyle(link, {{"textDecoration", "underline"}});
    return sheet;
}

bool takesSheet(const TextField& field, bool useStyleSheet) {
    return useStyleSheet && field.type() != TextFieldType::Input;
}

void makeDefault(const TextFormat& format, TextField& field) {
    field.setStyleSheet(nullptr);
    field.setDefaultTextFormat(format);
}

}  // namespace

TWStyleSheet::TWStyleSheet() {
    reset();
}

void TWStyleSheet::describe(ClassBuilder<TWStyleSheet>& type) {
    type.extends<EventDispatcher>();
    type.staticMethod("getStyleName", &TWStyleSheet::getStyleName);
    type.staticMethod("getByFormat", &TWStyleSheet::getByFormat);
    type.staticMethod("getStylePath", &TWStyleSheet::getStylePath);
    type.staticMethod("getStylePathByFormat", &TWStyleSheet::getStylePathByFormat);
    type.staticMethod("formatByStyle", &TWStyleSheet::formatByStyle);
    type.property("config", &TWStyleSheet::config, &TWStyleSheet::setConfig);
    type.property("resizeEnabled", &TWStyleSheet::resizeEnabled, &TWStyleSheet::setResizeEnabled);
    type.property("scale", &TWStyleSheet::scale, &TWStyleSheet::setScale);
    type.property("css", &TWStyleSheet::css);
    type.method("destructor", &TWStyleSheet::destructor);
    // A member pointer carries no default arguments, so the null default of `sheet` is given again
    // here.
    type.method("updateTextField", &TWStyleSheet::updateTextField, {nullptr});
    type.method("hasStyle", &TWStyleSheet::hasStyle);
    type.method("hasFormat", &TWStyleSheet::hasFormat);
    type.method("isResizableFormat", &TWStyleSheet::isResizableFormat);
    type.method("getTextFormat", &TWStyleSheet::getTextFormat);
    type.method("getTextFormatByFormat", &TWStyleSheet::getTextFormatByFormat);
    type.method("getTextFieldProps", &TWStyleSheet::getTextFieldProps);
    type.method("getStyle", &TWStyleSheet::getStyle);
}

std::string TWStyleSheet::getStyleName(std::string_view style, std::string_view format) {
    return std::string(style) + "_" + std::string(format);
}

std::string TWStyleSheet::getByFormat(std::string_view address) {
    // "ChordName.name" gives "ChordName_name", while "ChordName" and "ChordName." both give
    // "ChordName_text". Parts after a second dot are ignored.
    const auto parts = split(address, ".");
    return getStyleName(parts[0], parts.size() > 1 && !parts[1].empty() ? parts[1] : "text");
}

std::string TWStyleSheet::getStylePath(std::string_view style, std::string_view format) {
    return "." + getStyleName(style, format);
}

std::string TWStyleSheet::getStylePathByFormat(std::string_view address) {
    return "." + getByFormat(address);
}

std::string TWStyleSheet::formatByStyle(std::string_view text, std::string_view style, std::string_view format) {
    return CSSTextFormat::format(getStyleName(style, format), text);
}

void TWStyleSheet::destructor() {
    reset();
}

void TWStyleSheet::setConfig(Xml config) {
    if (!config) throw Error("The style sheet needs a text-format document");
    // The new document replaces the old one for `hasStyle`, but formats defined from earlier
    // documents stay in `_formats`.
    _config = std::move(config);
    for (const Xml& style : _config->elements("style")) {
        for (const Xml& format : style->elements("format")) {
            define(getStylePath(style->attribute("id"), format->attribute("id")), format);
        }
    }
}

void TWStyleSheet::setScale(double scale) {
    if (scale == _scale) return;
    // The scale is stored even while resizing is off. Turning resizing on doesn't catch up, and
    // setting the same scale again returns early, so the formats follow at the next different
    // scale.
    _scale = scale;
    TimeTracer::dropCalculate(RESCALE_STOPWATCH);
    TimeTracer::calculateStart(RESCALE_STOPWATCH);
    if (_resizeEnabled) rescale();
    TimeTracer::calculateStop(RESCALE_STOPWATCH);
}

void TWStyleSheet::updateTextField(TextField& field, std::string_view address, bool useStyleSheet,
                                   const Ref<CssSheet>& sheet) const {
    const auto format = address.empty() ? nullptr : getTextFormatByFormat(address);
    if (!format) return;

    // The settings may change the field's type, which decides between a sheet and a default format.
    format->updateTextField(field);
    if (!takesSheet(field, useStyleSheet)) {
        makeDefault(*format->format(), field);
        TextSelection::keep(field, format->format()->color);
    } else if (format->resizable()) {
        // The format may have been scaled, or made resizable, on its own since the last rescale.
        if (!sheet) format->updateStyleSheet(*_activeSheet);
        // A given sheet is used as it is: the format's style isn't written into it here, so it has
        // to hold that style already.
        field.setStyleSheet(sheet ? sheet : _activeSheet);
    } else {
        field.setStyleSheet(_staticSheet);
    }
}

// Asks the document and not `_formats`, so the answer can still be yes after `destructor` has
// dropped the formats.
bool TWStyleSheet::hasStyle(std::string_view style) const {
    if (!_config) return false;
    return std::any_of(_config->children().begin(), _config->children().end(), [style](const Xml& child) {
        return child->hasAttribute("id") && child->attribute("id") == style;
    });
}

bool TWStyleSheet::hasFormat(std::string_view style, std::string_view format) const {
    return _formats.contains(getStylePath(style, format));
}

bool TWStyleSheet::isResizableFormat(std::string_view address) const {
    const auto format = getTextFormatByFormat(address);
    return format && format->resizable();
}

Ref<TextFormat> TWStyleSheet::getTextFormat(std::string_view style, std::string_view format) const {
    const auto found = find(getStylePath(style, format));
    return found ? found->format() : nullptr;
}

Ref<TWTextFormat> TWStyleSheet::getTextFormatByFormat(std::string_view address) const {
    return find(getStylePathByFormat(address));
}

Ref<TWTextFieldProperties> TWStyleSheet::getTextFieldProps(std::string_view style, std::string_view format) const {
    const auto found = find(getStylePath(style, format));
    return found ? found->field() : nullptr;
}

CssStyle TWStyleSheet::getStyle(std::string_view selector) const {
    return _activeSheet->getStyle(selector);
}

void TWStyleSheet::notify(const Listener& listener, Event& event) {
    loop().guard([&] { listener(event); });
}

Ref<TWTextFormat> TWStyleSheet::find(std::string_view path) const {
    const auto found = _formats.find(path);
    return found == _formats.end() ? nullptr : found->second;
}

void TWStyleSheet::define(const std::string& path, const Xml& element) {
    if (_formats.contains(path)) return;
    const auto format = make<TWTextFormat>(path, element);
    // The style goes into one sheet under the same path as in the map. For a resizable format the
    // spare sheet gets it at the next rescale, when it becomes the active one.
    format->updateStyleSheet(format->resizable() ? *_activeSheet : *_staticSheet);
    _formats.emplace(path, format);
}

void TWStyleSheet::rescale() {
    // The swap comes first, so the new styles go into the sheet that was not active. Fields that
    // hold the other sheet keep the styles of the previous scale until they are updated.
    std::swap(_activeSheet, _spareSheet);
    for (const auto& [path, format] : _formats) {
        // A format that doesn't resize takes note of the scale but computes nothing.
        format->setScale(_scale);
        if (format->resizable()) format->updateStyleSheet(*_activeSheet);
    }
    // Sent last, because a listener may read the formats or update its fields at once and must
    // find them at the new scale.
    dispatchEvent(Event(Event::CHANGE));
}

// The constructor runs this too, so the sheet pointers are never null and are used unchecked
// elsewhere. The old sheets are replaced, not emptied, so a field that holds one keeps its styles.
void TWStyleSheet::reset() {
    _formats.clear();
    _staticSheet = newSheet();
    _activeSheet = newSheet();
    _spareSheet = newSheet();
}

}  // namespace tw
