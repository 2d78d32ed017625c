/*
 * Shows a chosen item in a read-only field over a button, and opens a list that is a child of the
 * stage, not of the box. The box keeps its own selected index beside the list's: browsing moves
 * only the list's, a choice copies it to the box, and closing writes the box's back. Choices by
 * the user go through chooseByUser, which sends the change event, while setSelectedIndex stays
 * silent. Each draw lays out the parts, then the text, then what depends on the text's height, and
 * places the list last if it is open.
 */
#include "controls/kit/ComboBox.h"

#include <algorithm>
#include <cmath>

#include "controls/kit/LabelButton.h"
#include "controls/kit/PlainArrow.h"
#include "controls/kit/TextInput.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassBuilder.h"
#include "runtime/text/TextField.h"

namespace tw {
namespace {

constexpr double DISABLED_ARROW_ALPHA = 0.4;

/// Until the button is unlocked, when it goes back to following the pointer.
void holdDown(LabelButton& button) {
    const MouseState before = button.mouseState();
    button.setMouseState(MouseState::Down);
    // Down has to be set before the lock to be the state that is held; the earlier state is put
    // back only under the lock, ready for its release.
    button.setMouseStateLocked(true);
    button.setMouseState(before);
}

}  // namespace

void ComboBox::describe(ClassBuilder<ComboBox>& type) {
    type.extends<Control>();
    type.property("items", &ComboBox::items, &ComboBox::setItems);
    type.property("selectedIndex", &ComboBox::selectedIndex, &ComboBox::setSelectedIndex);
    type.property("selectedItem", &ComboBox::selectedItem);
    type.property("rowCount", &ComboBox::rowCount, &ComboBox::setRowCount);
    type.property("dropdownWidth", &ComboBox::dropdownWidth, &ComboBox::setDropdownWidth);
    type.property("isOpen", &ComboBox::isOpen);
    type.property("dropdown", &ComboBox::dropdown);
    type.method("addItem", &ComboBox::addItem);
    type.method("open", &ComboBox::open);
    type.method("close", &ComboBox::close);
}

NamedValues ComboBox::getStyleDefinition() {
    NamedValues styles{{"buttonWidth", 22}, {"textPaddingLeft", 5}};
    // merge does not overwrite, so the values above win over the base's.
    styles.merge(Control::getStyleDefinition());
    return styles;
}

void ComboBox::configUI() {
    Control::configUI();
    setTabEnabled(true);
    // The list hangs on the stage, so it would stay behind when the box is removed.
    addEventListener(REMOVED_FROM_STAGE, {this, &ComboBox::dismiss});

    _background = make<LabelButton>();
    _background->addEventListener(LabelButton::BUTTON_DOWN, {this, &ComboBox::onPress});
    addChild(_background);
    _plainArrow = addChild(make<PlainArrow>(PlainArrow::Pointing::Down));

    _input = make<TextInput>();
    _input->setEditable(false);
    // The field lies over the button, and without pointer input of its own it lets presses through
    // to it.
    _input->setMouseEnabled(false);
    _input->setMouseChildren(false);
    // An empty shape draws nothing, so the button's skin shows behind the text.
    _input->setStyle("upSkin", make<Shape>());
    _input->setStyle("textPadding", 0);
    addChild(_input);

    // The list is not added as a child here; open and close put it on the stage and take it off.
    _list = getListInstance();
    _list->addEventListener(List::CHOOSE, {this, &ComboBox::onChoose});
    _list->addEventListener(KeyboardEvent::KEY_DOWN, {this, &ComboBox::onListKey});
    _list->addEventListener(FocusEvent::FOCUS_OUT, {this, &ComboBox::onListFocusOut});
}

Ref<List> ComboBox::getListInstance() {
    return make<List>();
}

TextInput& ComboBox::inputField() const {
    return *_input;
}

LabelButton& ComboBox::background() const {
    return *_background;
}

void ComboBox::setItems(std::vector<ListItem> items) {
    // close writes the box's index back to the list, so it has to run while the old items are
    // still there.
    if (_open) close();
    _list->setItems(std::move(items));
    setSelectedIndex(List::NO_ROW);
}

void ComboBox::addItem(ListItem item) {
    _list->addItem(std::move(item));
    invalidate(Invalid::Data);
}

void ComboBox::setSelectedIndex(int index) {
    _list->setSelectedIndex(index);
    // Read back from the list, so that the box holds the index the list has settled on.
    _selectedIndex = _list->selectedIndex();
    invalidate(Invalid::Data);
}

std::optional<ListItem> ComboBox::selectedItem() const {
    if (_selectedIndex < 0 || _selectedIndex >= _list->length()) return std::nullopt;
    return items()[_selectedIndex];
}

void ComboBox::setRowCount(int count) {
    _rowCount = std::max(count, 1);
    invalidate(Invalid::Size);
}

void ComboBox::setDropdownWidth(std::optional<double> width) {
    _dropdownWidth = width;
    invalidate(Invalid::Size);
}

void ComboBox::setEnabled(bool enabled) {
    // Runs before the flag changes and drops the focus, so that closing does not hand it to a box
    // about to be disabled.
    if (!enabled) dismiss();
    Control::setEnabled(enabled);
    setTabEnabled(enabled);
    _plainArrow->setAlpha(enabled ? 1 : DISABLED_ARROW_ALPHA);
}

void ComboBox::open() {
    if (_open || !enabled() || !stage() || items().empty()) return;
    // Set before drawNow below, because draw places the list only when this is true.
    _open = true;
    holdDown(*_background);
    stage()->addChild(_list);
    stage()->addEventListener(Stage::RESIZE, {this, &ComboBox::close});
    stage()->setFocus(_list);
    invalidate(Invalid::State);
    // The list needs its final size and place before it can scroll to the chosen row, so this does
    // not wait for the posted redraw.
    drawNow();
    _list->scrollToIndex(_selectedIndex);
}

void ComboBox::close() {
    // The flag falls first: moving the focus below can call onListFocusOut, which must then find
    // the list closed.
    if (!std::exchange(_open, false)) return;
    // The program's stage, not the box's own, since the box may be closing because it is leaving.
    Stage& top = tw::stage();
    top.removeEventListener(Stage::RESIZE, {this, &ComboBox::close});
    if (_list->hasFocus()) top.setFocus(share(*this));
    if (_list->parent() == &top) top.removeChild(_list);
    // Drops a row reached by browsing but not chosen.
    _list->setSelectedIndex(_selectedIndex);
    _background->setMouseStateLocked(false);
    invalidate(Invalid::State);
}

void ComboBox::dismiss() {
    // With the focus gone, close does not give it to the box. Losing it may already have closed
    // the list, so the flag is read afterwards.
    if (_list->hasFocus()) tw::stage().setFocus(nullptr);
    if (_open) close();
}

void ComboBox::draw(Invalid invalid) {
    if (invalid & Invalid::Styles) drawSkins();
    drawLayout();
    drawTextFormat();
    drawTextField();
    alignTextAndArrow();
    if (_open) placeList();
}

void ComboBox::drawSkins() {
    for (const auto state : LabelButton::STATES) {
        // A style the box has no value for arrives as none, which lets the button's own default
        // through.
        _background->setStyle(skinStyleOf(state), getStyleValue(skinStyleOf(state)));
    }
    // The plain arrow stands in only while no "upSkin" is given.
    _plainArrow->setVisible(getStyleValue("upSkin").isNone());
    _list->setStyle("skin", getStyleValue("listSkin"));
}

void ComboBox::drawLayout() {
    const double left = numberStyle("textPaddingLeft");
    const double top = numberStyle("textPaddingTop");
    _input->move(left, top);
    // With the default styles and no further padding, a box 100 wide leaves the text 100 - 22 - 5
    // = 73.
    _input->setSize(_width - numberStyle("buttonWidth") - left - numberStyle("textPaddingRight"),
                    _height - top - numberStyle("textPaddingBottom"));
    _input->drawNow();
    // Restores the full width on every draw, since placeList may have narrowed the list to the
    // stage.
    _list->setWidth(_dropdownWidth.value_or(_width));
    _background->setSize(_width, _height);
    _background->setEnabled(enabled());
    _background->drawNow();
}

void ComboBox::drawTextFormat() {
    applyTextFormat(_input->textField(), textFormatStyle(enabled() ? "textFormat" : "disabledTextFormat"));
}

void ComboBox::drawTextField() {
    // With nothing chosen, the label of an empty item clears the field.
    _input->setText(selectedItem().value_or(ListItem{}).label);
}

void ComboBox::alignTextAndArrow() {
    TextField& field = _input->textField();
    // The text's height depends on its format and content, so both must be set before this.
    field.setHeight(field.textHeight() + 2 * TextField::GUTTER);
    field.setY(roundHalfUp((_input->height() - field.height()) / 2));
    // Centres the arrow in the button's room: with a box of 100, a button of 22 and an arrow of 8,
    // x is 100 - 15 = 85, 7 from either edge of that room.
    _plainArrow->setX(roundHalfUp(_width - (numberStyle("buttonWidth") + _plainArrow->width()) / 2));
    _plainArrow->setY(roundHalfUp((_height - _plainArrow->height()) / 2));
}

// Below the box if it fits there, else on the roomier side, with as many rows as fit.
void ComboBox::placeList() {
    const Rect box = Rect::between(localToGlobal({0, 0}), localToGlobal({_width, _height}));
    // An empty box has no scale to work out, and nowhere to hang a list.
    if (box.isEmpty()) return;
    // The list is not inside the box, so it has to be given the box's scale on the stage by hand.
    const Point scale{box.width / _width, box.height / _height};
    const double stageWidth = stage()->stageWidth();
    const double stageHeight = stage()->stageHeight();
    const auto heightOf = [&](int rows) { return _list->heightForRows(rows) * scale.y; };

    int rows = std::min(_rowCount, _list->length());
    const double roomBelow = stageHeight - box.bottom();
    // Say the stage is 200 high, the box runs from 90 to 112 and five rows take 100. Below there
    // is 88 and above 90, so the list goes above; four rows of 80 in all fit, and it starts at 90
    // - 80 = 10. One row is kept even where it does not fit.
    const bool below = heightOf(rows) <= roomBelow || roomBelow >= box.y;
    while (rows > 1 && heightOf(rows) > (below ? roomBelow : box.y)) --rows;

    _list->setScaleX(scale.x);
    _list->setScaleY(scale.y);
    // Sizes are in the list's own units, so the stage's width is divided by the scale.
    _list->setSize(std::min(_list->width(), stageWidth / scale.x), _list->heightForRows(rows));
    const auto within = [](double start, double size, double room) {
        // A list of 100 starting at 550 on a stage of 600 moves back to 500. The lower bound comes
        // last, so one larger than the stage starts at 0.
        return std::floor(std::max(std::min(start, room - size), 0.0));
    };
    _list->move(within(box.x, _list->width() * scale.x, stageWidth),
                within(below ? box.bottom() : box.y - heightOf(rows), heightOf(rows), stageHeight));
}

void ComboBox::handleInput(Event& event) {
    if (event.type() != KeyboardEvent::KEY_DOWN || !enabled() || items().empty()) return;
    const int key = dynamic_cast<KeyboardEvent&>(event).keyCode;
    if (key == Key::ENTER || key == Key::SPACE) {
        open();
    } else if (key == Key::UP || key == Key::DOWN) {
        // Stops at the ends: Down on the last of three items gives 2 again, and chooseByUser then
        // sends nothing.
        chooseByUser(std::clamp(_selectedIndex + (key == Key::UP ? -1 : 1), 0, _list->length() - 1));
    }
}

void ComboBox::chooseByUser(int index) {
    if (index == _selectedIndex) return;
    setSelectedIndex(index);
    dispatchEvent(Event(Event::CHANGE));
}

void ComboBox::onPress() {
    if (_open) {
        close();
    } else {
        open();
    }
}

void ComboBox::onChoose() {
    // Must be read before close, which puts the box's old index back into the list.
    const int index = _list->selectedIndex();
    close();
    chooseByUser(index);
}

void ComboBox::onListKey(KeyboardEvent& event) {
    // Escape is used up here, so that nothing further up also acts on it; Tab travels on.
    if (event.keyCode == Key::ESCAPE) event.stopPropagation();
    if (event.keyCode == Key::ESCAPE || event.keyCode == Key::TAB) close();
}

// A press on the box itself closes the list a moment later; closed now, it would open again.
void ComboBox::onListFocusOut(FocusEvent& event) {
    if (_open && event.relatedObject.get() != this) close();
}

}  // namespace tw
