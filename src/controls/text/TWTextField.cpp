/*
 * Turns a label into drawn text in a format of the style sheet, and ends it in "..." when it is
 * wider than its box. Writing a label translates and cases it into `_realLabel`, and later changes
 * of format, type or size redraw from that copy. `invalidate` is the step they share: it draws the
 * whole label, then measures and cuts it. The style sheet is looked up when the field first
 * reaches the stage; until then a format is only remembered.
 */
#include "controls/text/TWTextField.h"

#include <algorithm>

#include "components/styles/CSSTextFormat.h"
#include "components/styles/TWStyleSheet.h"
#include "components/styles/TWTextFormat.h"
#include "runtime/display/InputEvents.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/object/Error.h"
#include "runtime/object/Texts.h"
#include "runtime/text/Html.h"
#include "services/locale/Lang.h"
#include "services/resolution/Resolution.h"

namespace tw {
namespace {

constexpr int CHARACTERS_UNDER_ELLIPSIS = 2;

}  // namespace

void TWTextField::describe(ClassBuilder<TWTextField>& type) {
    type.extends<TextField>();
    type.property("label", &TWTextField::label, &TWTextField::setLabel);
    type.property("realLabel", &TWTextField::realLabel);
    type.property("shownText", &TWTextField::shownText);
    type.property("defaultLabel", &TWTextField::defaultLabel, &TWTextField::setDefaultLabel);
    type.property("uppercase", &TWTextField::uppercase, &TWTextField::setUppercase);
    type.property("useTranslation", &TWTextField::useTranslation, &TWTextField::setUseTranslation);
    type.property("format", &TWTextField::format, &TWTextField::setFormat);
    type.property("useStyleSheet", &TWTextField::useStyleSheet, &TWTextField::setUseStyleSheet);
    type.property("cutOffText", &TWTextField::cutOffText);
    type.property("fullTextWidth", &TWTextField::fullTextWidth);
    type.property("useCutOff", &TWTextField::useCutOff, &TWTextField::setUseCutOff);
    type.property("mouseEnableCutOff", &TWTextField::mouseEnableCutOff, &TWTextField::setMouseEnableCutOff);
    type.property("useTextHint", &TWTextField::useTextHint, &TWTextField::setUseTextHint);
    type.property("tooltip", &TWTextField::tooltip, &TWTextField::setTooltip);
    type.property("toolTipText", &TWTextField::toolTipText);
    type.method("clear", &TWTextField::clear);
    type.method("setScale", &TWTextField::setScale, {true});
    type.method("invalidate", &TWTextField::invalidate);
    type.method("removeEvents", &TWTextField::removeEvents);
    type.method("destructor", &TWTextField::destructor);
}

void TWTextField::construct() {
    TextField::construct();
    addEventListener(ADDED_TO_STAGE, {this, &TWTextField::onAddedToStage});
    addEventListener(Event::CHANGE, {this, &TWTextField::onEdit});
}

// The listener on the style sheet belongs to another object, so `removeEvents` does not reach it.
// Emptying `_styles` also leaves `applyFormat` with nothing to do from here on.
void TWTextField::destructor() {
    removeEvents();
    if (const auto styles = std::exchange(_styles, {}).lock()) {
        styles->removeEventListener(Event::CHANGE, {this, &TWTextField::onRescale});
    }
}

void TWTextField::setLabel(const std::string& label) {
    if (label == _label) return;
    // Worked out before any member is written, so if the lookup throws, the old label stays whole.
    const std::string text = _useTranslation ? translated(label) : label;
    _label = label;
    _realLabel = _uppercase ? toUpper(text) : text;
    invalidate();
}

// With a default label, that is the key and the label holds its values: "3|7" is passed on as "3"
// and "7". Otherwise the label is its own key. An empty result gives the label itself back.
std::string TWTextField::translated(const std::string& label) const {
    std::string entry;
    if (!_defaultLabel.empty()) {
        entry = Lang::lang(_defaultLabel, toValue(split(label, "|")));
    } else if (Lang::instance()) {
        entry = Lang::lang(label);
    }
    return entry.empty() ? label : entry;
}

// Typed characters become both labels as they are, neither translated nor cased, and need no
// redraw because they are already shown.
void TWTextField::onEdit() {
    _label = _realLabel = shownText();
}

void TWTextField::setFormat(const std::string& format) {
    if (format == _format) return;
    _format = format;
    applyFormat();
    invalidate();
}

void TWTextField::onAddedToStage() {
    removeEventListener(ADDED_TO_STAGE, {this, &TWTextField::onAddedToStage});
    if (const auto resolution = Resolution::instance(*stage())) _styles = as<TWStyleSheet>(resolution->styleSheet());
    applyFormat();
    invalidate();
}

void TWTextField::onRescale() {
    applyFormat();
    invalidate();
}

void TWTextField::applyFormat() {
    const auto styles = _styles.lock();
    if (!styles) return;
    styles->updateTextField(*this, _format, _useStyleSheet);
    // Run at each change of format, so moving to one that cannot be resized also takes the
    // listener off again.
    styles->switchEventListener(Event::CHANGE, {this, &TWTextField::onRescale},
                                !_format.empty() && styles->isResizableFormat(_format));
}

void TWTextField::setScale(double scale, bool viaStyle) {
    if (!viaStyle) {
        setScaleX(scale);
        setScaleY(scale);
        return;
    }
    const auto styles = _styles.lock();
    const auto shared = styles ? styles->getTextFormatByFormat(_format) : nullptr;
    if (!shared) throw Error("The text field " + name() + " has no style sheet with the format " + _format);
    // The order matters: the CSS takes the new scale from the format, the field takes its look
    // from the CSS, and `invalidate` then measures the result.
    shared->setResizable(true);
    shared->setScale(scale);
    shared->updateStyleSheet(*styles->css());
    styles->updateTextField(*this, _format, _useStyleSheet, styles->css());
    invalidate();
}

void TWTextField::setWidth(double width) {
    const double before = TextField::width();
    TextField::setWidth(width);
    const double after = TextField::width();
    // A label that fits still fits after growing, so an uncut field going from 100 to 120 is left
    // alone, while one going from 120 to 100 is laid out again.
    if (_useCutOff && (after < before || (after > before && _cutOffText))) invalidate();
}

// Of several lines, the height decides which one is cut.
void TWTextField::setHeight(double height) {
    const double before = TextField::height();
    TextField::setHeight(height);
    if (_useCutOff && _cutOffText && TextField::height() != before) invalidate();
}

void TWTextField::setType(TextFieldType type) {
    if (type == TextField::type()) return;
    TextField::setType(type);
    // Through a CSS sheet, what the user types would be read as markup at the next redraw.
    if (type == TextFieldType::Input && styleSheet()) applyFormat();
    // `drawLayout` goes by the type: a field made editable gets its whole label back, and one that
    // no longer is may be cut.
    invalidate();
}

void TWTextField::setUseCutOff(bool use) {
    if (std::exchange(_useCutOff, use) != use) _cutOffText = false;
}

void TWTextField::setUseTextHint(bool use) {
    _useTextHint = use;
    if (!use) listenForHints(false);
}

void TWTextField::setTooltip(const std::string& tooltip) {
    _tooltip = tooltip;
    if (!tooltip.empty()) listenForHints(true);
}

std::string TWTextField::toolTipText() const {
    if (!_cutOffText) return _tooltip;
    // For a label of line breaks alone the search gives `npos`, which `min` turns into the size,
    // so `substr` returns an empty text instead of throwing.
    return _realLabel.substr(std::min(_realLabel.find_first_not_of("\r\n"), _realLabel.size()));
}

void TWTextField::listenForHints(bool listen) {
    switchEventListener(MouseEvent::ROLL_OVER, {this, &TWTextField::onOver}, listen);
    switchEventListener(MouseEvent::ROLL_OUT, {this, &TWTextField::onOut}, listen);
}

// Drawing comes first because it undoes an earlier cut; otherwise `drawLayout` would measure the
// shortened text and find that it fits.
void TWTextField::invalidate() {
    drawLabel();
    drawLayout();
}

void TWTextField::drawLabel() {
    if (_format.empty()) return;
    showText(_realLabel);
}

void TWTextField::showMarkup(std::string_view markup) {
    // The base's setter, because this class's own sets the label and would end up here again
    // through `invalidate`.
    TextField::setHtmlText(CSSTextFormat::format(TWStyleSheet::getByFormat(_format), markup));
}

// Cutting what the user can edit would make the cut text the label at the next keystroke. Without a format the label
// is never drawn again, so a cut could not be undone.
void TWTextField::drawLayout() {
    const bool mayBeCut = type() != TextFieldType::Input && !_format.empty();
    _fullTextWidth = textWidth();
    _cutOffText = mayBeCut && contentBounds().width < _fullTextWidth + 2 * GUTTER;
    if (!_useCutOff) return;
    if (_cutOffText) showCutText();
    listenForHints(_cutOffText && _useTextHint);
    if (_mouseEnableCutOff) setMouseEnabled(_cutOffText || type() == TextFieldType::Input);
}

// The characters that are drawn are cut, not the label, in which markup would shift their indexes.
void TWTextField::showCutText() {
    setScrollH(0);
    const std::string cut = getCutoffText(shownText());
    // These are drawn characters, so a "<" among them has to be escaped before a CSS sheet reads
    // it as markup.
    showText(cut, escapeHtml(cut));
}

void TWTextField::showText(const std::string& text, std::string_view markup) {
    if (styleSheet()) {
        showMarkup(markup);
    } else {
        TextField::setText(text);
    }
}

// Steps left from the box's right edge, one unit at a time, until a point meets a character after
// the first. In a box 100 wide where character 12 is first met at 97, the first 10 are kept before
// the dots. If none is met, the result is "..." alone.
std::string TWTextField::getCutoffText(const std::string& text) const {
    if (text.empty()) return text;
    const Rect box = contentBounds();
    // Text starts at the top, so the middle of a tall field lies below it.
    const double middle = std::min(box.height, textHeight() + 2 * GUTTER) / 2;
    int atEdge = 0;
    for (int x = toInt32(box.width); x > 0 && atEdge <= 0; --x) atEdge = getCharIndexAtPoint(x, middle);
    return std::string(firstCharacters(text, std::max(atEdge - CHARACTERS_UNDER_ELLIPSIS, 0))) + "...";
}

}  // namespace tw
