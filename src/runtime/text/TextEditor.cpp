/*
 * Turns mouse, keyboard, text and focus events into changes of the field's selection and text. The
 * mouse and key handlers work out a place in the text and pass it to select or eraseTo. New text
 * comes through offer or straight to enter, is filtered by admitted and ends in edit, as erasing
 * does. The field holds the text, the anchor and the caret, so the editor's own state is just the
 * drag flag and the blink timer. Both select and edit restart the blinking.
 */
#include "runtime/text/TextEditor.h"

#include <algorithm>

#include "runtime/device/SystemServices.h"
#include "runtime/text/Restriction.h"
#include "runtime/text/TextLayout.h"
#include "runtime/time/Timer.h"

namespace tw {
namespace {

constexpr double BLINK_MILLISECONDS = 500;
// An even count: when the user pauses for long the caret stays lit, and the program can sleep.
constexpr int BLINKS = 20;

// The line feed counts as a control character too, so admitted has to deal with it before it asks
// here.
bool isControl(char32_t character) {
    return character < ' ' || (character >= 0x7F && character < 0xA0);
}

TextUnit unitOf(const KeyboardEvent& event) {
    return event.modifiers.control ? TextUnit::Word : TextUnit::Character;
}

}  // namespace

void TextEditor::handle(Event& event) {
    if (const auto* mouse = dynamic_cast<const MouseEvent*>(&event)) return onMouse(*mouse);
    if (event.type() == KeyboardEvent::KEY_DOWN) return onKey(dynamic_cast<const KeyboardEvent&>(event));
    // This text skips offer, which would dispatch the same kind of event a second time.
    if (event.type() == TextEvent::TEXT_INPUT) return enter(dynamic_cast<const TextEvent&>(event).text);
    if (dynamic_cast<const FocusEvent*>(&event)) restartBlinking();
}

// Lit on even counts and before there is a timer, so a caret that has just moved shows at once.
bool TextEditor::caretLit() const {
    return _field.takesText() && _field.hasFocus() && (!_blink || _blink->currentCount() % 2 == 0);
}

void TextEditor::onMouse(const MouseEvent& event) {
    if (event.type() == MouseEvent::MOUSE_DOWN && _field.takesFocus()) {
        press(event);
    } else if (event.type() == MouseEvent::MOUSE_MOVE && _dragging && event.buttonDown) {
        select(_field._anchor, placeAt(event.stagePoint));
    } else if (event.type() == MouseEvent::MOUSE_UP) {
        _dragging = false;
    } else if (event.type() == MouseEvent::MOUSE_WHEEL && _field.mouseWheelEnabled()) {
        _field.setScrollV(_field.scrollV() - event.delta);
    }
}

void TextEditor::press(const MouseEvent& event) {
    const int place = placeAt(event.stagePoint);
    // Only a single click starts a drag; otherwise a small move after a double click would replace
    // the selected word.
    _dragging = event.clickCount == 1;
    if (_dragging) return select(event.modifiers.shift ? _field._anchor : place, place);
    if (event.clickCount > 2) return select(0, _field.length());

    const Point local = _field.globalToLocal(event.stagePoint);
    // The word is chosen by the character under the pointer, as a caret place lies between two
    // characters. Where none shows, the index is -1 and the caret place serves instead.
    const int character = _field.getCharIndexAtPoint(local.x, local.y);
    const TextRange word = breaks().wordAround(character < 0 ? place : character);
    select(word.begin, word.end);
}

int TextEditor::placeAt(Point stagePoint) const {
    const Point point = _field.globalToLocal(stagePoint) - _field.textOrigin();
    const int line = _field.layout().lineAt(point.y);
    return std::min(_field.layout().caretAt(line, point.x), endOfLine(line));
}

void TextEditor::onKey(const KeyboardEvent& event) {
    if (!_field.takesFocus() || event.modifiers.alt) return;
    const int key = event.keyCode;
    const bool shift = event.modifiers.shift;
    // Shift keeps the anchor, so the selection grows or shrinks; without it anchor and caret meet.
    // Fields that are merely selectable get this far too, and the editing calls below check
    // takesText themselves.
    if (const auto place = destinationOf(event)) return select(shift ? _field._anchor : *place, *place);
    if (key == Key::BACKSPACE) return eraseTo(breaks().before(_field.caretIndex(), unitOf(event)));
    if (key == Key::DELETE && shift && !_field.selection().empty()) return cut();
    if (key == Key::DELETE) return eraseTo(breaks().after(_field.caretIndex(), unitOf(event)));
    if (key == Key::INSERT && shift) return offer(Clipboard::text());
    if (key == Key::ENTER && _field.multiline()) return offer("\n");
    if (event.modifiers.control) runShortcut(key);
}

void TextEditor::runShortcut(int key) {
    switch (key) {
        case 'A': return select(0, _field.length());
        case 'C':
        // onKey has already taken Shift+Insert as a paste, so Insert with Control copies.
        case Key::INSERT: return copy();
        case 'X': return cut();
        case 'V': return offer(Clipboard::text());
        default: return;
    }
}

std::optional<int> TextEditor::destinationOf(const KeyboardEvent& event) const {
    const int caret = _field.caretIndex();
    const TextRange selection = _field.selection();
    // With 3 to 7 selected, Left goes to 3 and Right to 7, without a further step. Shift moves on
    // from the caret instead.
    const bool collapses = !selection.empty() && !event.modifiers.shift;
    const int line = _field.layout().lineOf(caret);
    // The number of lines in view at the very bottom: 20 lines with a maxScrollV of 16 make a page
    // of 5.
    const int page = _field.numLines() - _field.maxScrollV() + 1;
    switch (event.keyCode) {
        case Key::LEFT: return collapses ? selection.begin : breaks().before(caret, unitOf(event));
        case Key::RIGHT: return collapses ? selection.end : breaks().after(caret, unitOf(event));
        case Key::HOME: return event.modifiers.control ? 0 : _field.layout().lines()[line].range.begin;
        case Key::END: return event.modifiers.control ? _field.length() : endOfLine(line);
        case Key::UP: return placeLinesAway(-1);
        case Key::DOWN: return placeLinesAway(1);
        case Key::PAGE_UP: return placeLinesAway(-page);
        case Key::PAGE_DOWN: return placeLinesAway(page);
        default: return std::nullopt;
    }
}

int TextEditor::placeLinesAway(int lines) const {
    const TextLayout& layout = _field.layout();
    const int line = layout.lineOf(_field.caretIndex()) + lines;
    if (line < 0) return 0;
    if (line >= _field.numLines()) return _field.length();
    return std::min(layout.caretAt(line, layout.caretX(_field.caretIndex())), endOfLine(line));
}

// The very end of a wrapped line is the beginning of the next, so the caret stops one short of it.
int TextEditor::endOfLine(int line) const {
    // If a line covers 0 to 10 and place 10 belongs to the next line, the caret stops one
    // character before 10.
    const int end = _field.layout().lines()[line].range.end;
    return _field.layout().lineOf(end) == line ? end : breaks().before(end, TextUnit::Character);
}

// The words of a password are a secret too.
TextBreaks TextEditor::breaks() const {
    // The row of x is as long as the text, so places stay valid, and it forms one word, so word
    // steps run to its ends.
    return TextBreaks(_field.displayAsPassword() ? std::u32string(_field.length(), 'x') : _field._content.characters());
}

void TextEditor::copy() const {
    if (_field.selection().empty() || _field.displayAsPassword()) return;
    Clipboard::setText(toUtf8(_field._content.slice(_field.selection())));
}

void TextEditor::cut() {
    // Checked here as well, because copy would return quietly and the text would then be erased
    // without being copied.
    if (_field.displayAsPassword()) return;
    copy();
    eraseTo(_field.caretIndex());
}

void TextEditor::offer(const std::string& text) {
    // Listeners get the unfiltered text. One of them may also change the field's type, which is
    // why enter checks takesText again.
    if (_field.takesText() && !text.empty() && _field.dispatchEvent(TextEvent(TextEvent::TEXT_INPUT, text)))
        enter(text);
}

void TextEditor::enter(const std::string& text) {
    const std::u32string characters = admitted(text);
    if (_field.takesText() && !characters.empty()) edit(characters);
}

std::u32string TextEditor::admitted(const std::string& text) const {
    const Restriction restriction(_field.restrict().value_or("^"));
    // In a single-line field trailing line feeds are dropped and inner ones become spaces, so
    // "ab\ncd\n" is treated as "ab cd".
    std::u32string typed = toCharacters(text);
    while (!_field.multiline() && typed.ends_with('\n')) typed.pop_back();

    std::u32string characters;
    for (char32_t character : typed) {
        if (character == '\t' || (character == '\n' && !_field.multiline())) character = ' ';
        if (character == '\n') {
            characters += character;
        } else if (const auto form = restriction.admit(character); form && !isControl(character)) {
            characters += *form;
        }
    }
    if (_field.maxChars() <= 0) return characters;
    // The selection will be replaced, so its length counts as room: a limit of 10, a length of 9
    // and 3 selected leave 4. The program may have exceeded the limit; without the 0, a negative
    // count would turn into a huge one.
    return characters.substr(0, std::max(_field.maxChars() - _field.length() + _field.selection().length(), 0));
}

void TextEditor::eraseTo(int place) {
    if (!_field.takesText()) return;
    // Moving the anchor selects what is to be erased. At the edge of the text the place equals the
    // caret, so the selection stays empty and no change is sent.
    if (_field.selection().empty()) _field._anchor = place;
    if (!_field.selection().empty()) edit({});
}

void TextEditor::edit(const std::u32string& replacement) {
    _field.replaceSelectedText(toUtf8(replacement));
    restartBlinking();
    // Sent last, so that listeners find the new text and caret in place.
    _field.dispatchEvent(Event(Event::CHANGE));
}

void TextEditor::select(int anchor, int caret) {
    _field.setSelection(anchor, caret);
    restartBlinking();
}

void TextEditor::restartBlinking() {
    _field.markDirty();
    // The reset comes before caretLit, which reads the timer's count. Without focus, or with a
    // selection, the timer is not started again.
    if (_blink) _blink->reset();
    if (!caretLit() || !_field.selection().empty()) return;
    if (!_blink) {
        _blink = make<Timer>(BLINK_MILLISECONDS, BLINKS);
        _blink->addEventListener(Timer::TICK, {this, &TextEditor::onBlink});
    }
    _blink->start();
}

void TextEditor::onBlink() {
    // The timer's count has moved on, and the next painting asks caretLit again.
    _field.markDirty();
}

}  // namespace tw
