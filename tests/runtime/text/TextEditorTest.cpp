/*
 * Drives a field through an offscreen keyboard and mouse as a user would, and checks the text,
 * selection, clipboard, pixels and change events that follow. The fixture makes it an input field,
 * gives it the focus and records its text at each CHANGE event. Many tests compare state(), which
 * puts text and selection into one string. The last test needs no field and asks Restriction about
 * single characters.
 */
#include "runtime/text/Restriction.h"
#include "runtime/time/Loop.h"
#include "text/FieldTest.h"

namespace tw {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;

constexpr Modifiers SHIFT{.shift = true};
constexpr Modifiers CONTROL{.control = true};

class TextEditorTest : public FieldTest {
protected:
    TextEditorTest() {
        field->setType(TextFieldType::Input);
        field->addEventListener(Event::CHANGE, Listener([this](Event&) { changes.push_back(field->text()); }));
        stage().setFocus(field);
    }

    /// The text with the selection in brackets, or with a bar for the caret.
    std::string state() const {
        std::u32string text = toCharacters(field->text());
        const bool selects = field->selectionBeginIndex() != field->selectionEndIndex();
        // The mark at the end goes in first, since one inserted at the beginning would shift the
        // end index. With abc selected from 1 to 3, the steps are abc] and then a[bc].
        text.insert(field->selectionEndIndex(), selects ? U"]" : U"|");
        if (selects) text.insert(field->selectionBeginIndex(), U"[");
        return toUtf8(text);
    }

    // One pixel right of the character's left edge, so that a click there puts the caret before
    // the character and not after it.
    Point before(int index) const { return field->getCharBoundaries(index)->topLeft() + Point{1, 10}; }

    OffscreenKeyboard keyboard;
    OffscreenMouse mouse;
    std::vector<std::string> changes;
};

TEST_F(TextEditorTest, KeysMoveSelectAndErase) {
    // An accent moves with its letter: Left passes e and U+0301 in one step. Right with a
    // selection only collapses it to its end. Enter does nothing here because the field has a
    // single line. Up keeps the column, so the caret after the lone a lands after the first a
    // above.
    const struct {
        const char* text;
        std::vector<std::pair<int, Modifiers>> keys;
        const char* after;
    } cases[] = {
        {"A♯", {{Key::BACKSPACE, {}}}, "A|"},
        {"ae\u0301", {{Key::LEFT, {}}}, "a|e\u0301"},
        {"ab", {{Key::HOME, {}}, {Key::BACKSPACE, {}}, {Key::DELETE, {}}}, "|b"},
        {"abc", {{Key::LEFT, SHIFT}, {Key::LEFT, SHIFT}}, "a[bc]"},
        {"abc", {{Key::HOME, SHIFT}, {Key::RIGHT, {}}}, "abc|"},
        {"my chord", {{Key::LEFT, CONTROL}, {Key::END, SHIFT}}, "my [chord]"},
        {"my chord", {{Key::BACKSPACE, CONTROL}}, "my |"},
        {"abc", {{'A', CONTROL}, {Key::DELETE, {}}}, "|"},
        {"ab", {{Key::ENTER, {}}, {Key::RIGHT, {}}}, "ab|"},
        {"aaa\na", {{Key::UP, {}}}, "a|aa\na"},
        {"a\n\nb", {{Key::HOME, CONTROL}, {Key::DOWN, {}}, {Key::END, {}}}, "a\n|\nb"},
    };
    for (const auto& c : cases) {
        field->setText(c.text);
        // An index beyond the text is clamped, so each case starts with the caret at the end.
        field->setSelection(99, 99);
        for (const auto& [key, modifiers] : c.keys) keyboard.press(key, modifiers);
        EXPECT_EQ(state(), c.after);
    }
}

TEST_F(TextEditorTest, AnnouncesOnlyTheUsersEditsAndOnlyThoseThatChangeSomething) {
    // Text set by the program is not announced, and neither is Delete at the end of the text,
    // which erases nothing.
    field->setText("A");
    field->setMultiline(true);
    keyboard.type("ж");
    keyboard.press(Key::DELETE);
    keyboard.press(Key::ENTER);
    // From here on each input is cancelled. The pasted y must be stopped as well as the typed x,
    // so pasting has to pass through the same event.
    field->addEventListener(TextEvent::TEXT_INPUT, Listener([](Event& event) { event.preventDefault(); }));
    keyboard.type("x");
    host.device().clipboard = "y";
    keyboard.press('V', CONTROL);
    EXPECT_THAT(changes, testing::ElementsAre("Aж", "Aж\n"));
}

TEST_F(TextEditorTest, CutsCopiesAndPastesWithinItsLimits) {
    field->setText("Am7");
    field->setSelection(1, 3);
    keyboard.press('X', CONTROL);
    EXPECT_EQ(host.device().clipboard, "m7");

    // One character is left of the five allowed, so four may come in. The line break turns into a
    // space, the control character is dropped and the 2 is refused, which leaves ♭, a space, 1 and
    // 3 before the limit is reached.
    host.device().clipboard = "♭\r\n1\a23456";
    field->setRestrict("^2");
    field->setMaxChars(5);
    keyboard.press('V', CONTROL);
    EXPECT_EQ(state(), "A♭ 13|");

    // A refused character must not erase the selection. When BC is typed, B takes the place of A
    // and C no longer fits.
    field->setSelection(0, 1);
    keyboard.type("2");
    EXPECT_EQ(state(), "[A]♭ 13");
    keyboard.type("BC");
    EXPECT_EQ(state(), "B|♭ 13");
}

TEST_F(TextEditorTest, APasswordShowsNothingOfItselfAndStaysOffTheClipboard) {
    field->setDisplayAsPassword(true);
    field->setText("WWW");
    // W and i differ in width in this font, so equal widths show that the mask is measured and not
    // the text.
    const double width = field->textWidth();
    field->setText("iii");
    EXPECT_EQ(field->textWidth(), width);
    // Select all comes first, so that copy and cut have something to act on. Both must leave the
    // clipboard and the text alone.
    for (const int key : {'A', 'C', 'X'}) keyboard.press(key, CONTROL);
    EXPECT_EQ(host.device().clipboard, "");
    EXPECT_EQ(state(), "[iii]");
}

TEST_F(TextEditorTest, ThePointerPlacesTheCaretDragsASelectionAndPicksAWord) {
    field->setText("my own chord");
    mouse.tap(before(1));
    EXPECT_EQ(state(), "m|y own chord");
    // The drag ends far outside the field, which extends the selection to the end of the text.
    mouse.drag(before(7), {500, 300});
    EXPECT_EQ(state(), "my own [chord]");
    // Two taps at the same place count as a double click and select the word around them.
    mouse.tap(before(4));
    mouse.tap(before(4));
    EXPECT_EQ(state(), "my [own] chord");
}

TEST_F(TextEditorTest, ADynamicFieldCanBeCopiedButNotEdited) {
    field->setText("Am");
    field->setType(TextFieldType::Dynamic);
    // The change of type takes the focus away, and the tap brings it back so that the keys reach
    // the field.
    EXPECT_FALSE(field->hasFocus());
    mouse.tap(before(0));
    // Without a copy key among them, Am can only reach the clipboard through X, which here copies
    // without cutting. A paste would have left a caret instead of the selection.
    for (const int key : {'A', 'X', 'V'}) keyboard.press(key, CONTROL);
    keyboard.press(Key::BACKSPACE);
    keyboard.type("x");
    EXPECT_EQ(state(), "[Am]");
    EXPECT_EQ(host.device().clipboard, "Am");
}

TEST_F(TextEditorTest, ScrollsToKeepTheCaretInViewAndKeepsItThroughARestyling) {
    keyboard.type("a name that is far too long for the field");
    // The point lies just inside the right edge. Finding the last character there shows that the
    // view has followed the caret.
    EXPECT_EQ(field->getCharIndexAtPoint(196, 10), field->length() - 1);
    keyboard.press(Key::HOME);
    EXPECT_EQ(field->scrollH(), 0);

    setDefaults({.size = 24});
    // Setting the same text again applies the new default size, and the caret must not jump to the
    // end.
    field->setText(field->text());
    EXPECT_EQ(field->caretIndex(), 0);
}

TEST_F(TextEditorTest, TheCaretBlinksOnlyWhileTheUserIsAtWork) {
    // The field is empty, so its caret stands right after the 2 pixel gutter, and black at that
    // pixel means that it is drawn.
    const auto caretShows = [&] { return host.screen().pixel(2, 10) == 0; };
    EXPECT_TRUE(caretShows());
    host.advanceTime(600);
    EXPECT_FALSE(caretShows());
    // After a long idle time the caret stays on and asks for no more work, so the loop can sleep
    // until a key starts the blinking again.
    host.advanceTime(20'000);
    EXPECT_TRUE(caretShows());
    EXPECT_EQ(loop().nextWork(), std::nullopt);

    keyboard.press(Key::HOME);
    EXPECT_NE(loop().nextWork(), std::nullopt);
    stage().setFocus(nullptr);
    host.settle();
    EXPECT_FALSE(caretShows());
    EXPECT_EQ(loop().nextWork(), std::nullopt);
}

TEST_F(TextEditorTest, TheSelectionIsWhiteOnBlackWhileTheFieldHasTheFocus) {
    // colorsIn compares exact colours, so a stroke must cover some pixels fully, which letters of
    // 30 pixels allow. Red in the selected letter would mean that it kept its own colour.
    setDefaults({.size = 30, .color = 0xFF0000});
    field->setText("HH");
    field->setSelection(1, 2);
    const Rect selected = *field->getCharBoundaries(1);
    EXPECT_THAT(colorsIn(selected), AllOf(Contains(0x000000), Contains(0xFFFFFF), Not(Contains(0xFF0000))));
    stage().setFocus(nullptr);
    EXPECT_THAT(colorsIn(selected), AllOf(Contains(0xFF0000), Not(Contains(0x000000))));
}

TEST(Restriction, AdmitsWhatItsPatternAllows) {
    // A hyphen at either end of a pattern, or one after a backslash, stands for itself, and an
    // empty pattern admits nothing.
    const struct {
        const char* pattern;
        std::u32string_view typed, admitted;
    } cases[] = {
        {"0-9.", U"1a.-9", U"1.9"}, {"A-G^C", U"aCcGh", U"AG"},        {"^0-9", U"a1♯", U"a♯"},
        {"", U"a1", U""},           {"\\-\\^\\\\", U"-^\\]", U"-^\\"}, {"-а-я-", U"Ж-z", U"ж-"},
    };
    for (const auto& c : cases) {
        std::u32string admitted;
        for (const char32_t typed : c.typed) {
            // The admitted form may be the other case of what was typed. With A-G^C, a comes back
            // as A, while c and C are both refused.
            if (const auto form = Restriction(c.pattern).admit(typed)) admitted += *form;
        }
        EXPECT_EQ(admitted, c.admitted) << c.pattern;
    }
}

}  // namespace
}  // namespace tw
