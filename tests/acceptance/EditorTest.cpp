/*
 * Draws, saves, changes and removes fingerings through the same buttons, cells and markers that a
 * player taps, and reads the result back from the screen and from the stored files. The files
 * outlive a call of start(), so calling it again in the middle of a test stands for a restart and
 * shows what was really saved. Tests on Editor begin with Varolin running, while HighFingering
 * starts it only after putting its own files in place.
 */
#include "EditionTest.h"
#include "controls/text/TWTextField.h"

namespace tw::app {
namespace {

using Editor = StartedTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST_F(Editor, DrawsWithTapsOnCellsAndMarkers) {
    tap("add");
    EXPECT_EQ(chordName() + " " + labels() + " " + shape(), "YOUR YOUR|| x x x x x x");
    EXPECT_EQ(usable(), "type down name");

    EXPECT_THAT(heardAfter([&] { tapCell(0, 4); }), ElementsAre("C_1_1@8"));
    EXPECT_EQ(usable(), "type down save name");
    // The last argument is a number of taps. Each tap on a cell moves it on from no finger through
    // 1, 2, 3 and 4 and back to none, so four taps leave finger 4 here, a fifth one below clears
    // it, and the cell that already has finger 1 needs four more to become empty.
    tapCell(2, 4, 4);
    tapMarker(4);
    tapMarker(5);
    EXPECT_EQ(shape(), "x x x x 3 0") << "the highest finger sounds, and its marker takes no taps";
    EXPECT_EQ(fingers(), "- - - - 4 -");

    tapCell(2, 4);
    tapCell(0, 4, 4);
    tapMarker(5);
    EXPECT_EQ(shape(), "x x x x x x");
    EXPECT_EQ(usable(), "type down name");
}

TEST_F(Editor, MovingTheWindowStartsAgainAndEndsAtFret25) {
    tap("add");
    tapMarker(0);
    // The window shows five frets and its first fret stops at 21, so 30 taps are more than enough
    // and its last row is fret 25. The open string set before the move is gone afterwards, which
    // is why save is not usable.
    tap("down", 30);
    EXPECT_EQ(firstFret(), 21);
    EXPECT_EQ(usable(), "type up name");
    EXPECT_THAT(heardAfter([&] { tapCell(4, 0); }), IsEmpty());
    tap("save");
    start();
    choose("tone", "YOUR");
    EXPECT_EQ(shape(), "25 x x x x x");
}

TEST_F(Editor, OwnFingeringsAreSavedEditedAndRemovedAcrossRestarts) {
    // Quotes, angle brackets and the ampersand test the escaping in the file, the outer spaces
    // test that nothing is trimmed, and the backslash with an n must not turn into a line break.
    const std::string odd = " <b>\"Ля\" & 和弦 \\n, a name far too long for its field ";
    addOwn("high", 7);
    addOwn(odd, 2);
    EXPECT_EQ(chordName(), odd);
    EXPECT_EQ(usable(), "next down edit remove") << "its place follows its first fret";

    start();
    choose("tone", "YOUR");
    EXPECT_EQ(chordName() + labels() + shape(), odd + "YOUR||x x x x 2 x");
    // The fingering at fret 2 comes before the one at fret 7, so next leads to "high", which is
    // renamed below.
    tap("next");
    tap("edit");
    EXPECT_EQ(usable(), "save name");
    tapMarker(0);
    typeName("drone");
    tap("save");
    EXPECT_EQ(chordName(), "drone");

    start();
    choose("tone", "YOUR");
    tap("remove");
    EXPECT_EQ(chordName() + " " + shape(), "drone 0 x x x 7 x");
    tap("remove");
    EXPECT_EQ(chordName(), "C");
    EXPECT_THAT(file(SHARP_FILE), Not(HasSubstr("Fingering")));
}

TEST_F(Editor, ANameThatIsAKeyOfTheStringTableShowsAndStaysAsTyped) {
    addOwn("locale");
    start();
    choose("tone", "YOUR");
    EXPECT_EQ(screen().controls()->chordNameInput()->labelField().shownText(), "locale");
    tap("edit");
    // TAB takes the keyboard to the name and END puts the caret behind its last letter, so the
    // mark is appended instead of replacing the name.
    host.keyboard().press(Key::TAB);
    host.keyboard().press(Key::END);
    host.keyboard().type("!");
    tap("save");
    EXPECT_THAT(file(SHARP_FILE), HasSubstr("name=\"locale!\""));
}

using HighFingering = EditionTest;

TEST_F(HighFingering, KeepsItsFirstFretThroughAnEditBeyondTheAddWindow) {
    // The window starts at 23, beyond the 21 that adding can reach. Only the fifth string is in
    // use, with a finger in the first row, which makes it fret 23.
    const std::string atFret23 = "<Tune>23</Tune><Uses>2|2|2|2|1|2</Uses><Notes>1|1|1|1|25|1</Notes>"
                                 "<Fingers>1,1,1,1,2,1|1,1,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1</Fingers>";
    const struct {
        const char* why;
        const char* file;
        std::string record;
    } cases[] = {
        {"the user's own", SHARP_FILE, R"(<Fingering name="high" typeName="#" user="true">)" + atFret23},
        {"a changed built-in one", CHANGED_FILE,
         R"(<Fingering id="0" name="C" typeName="#" userChanged="true">)" + atFret23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // This compares pointers, not texts. It works because the table takes its pointer from
        // SHARP_FILE itself.
        const bool own = c.file == SHARP_FILE;
        const auto show = [&] {
            start();
            if (own) choose("tone", "YOUR");
        };
        // The files have to be replaced before show(), because its start() is what reads them.
        host.files().contents = {
            {host.storagePath(c.file), "<Tones><Type>" + c.record + "</Fingering></Type></Tones>"}};
        show();
        const std::string stored = file(c.file);
        EXPECT_EQ(shape(), "x x x x 23 x");

        tap("edit");
        tap("save");
        EXPECT_EQ(file(c.file), stored) << "a save without a tap writes the record as it was";
        EXPECT_EQ(shape(), "x x x x 23 x");

        tap("edit");
        // Row 1 of a window that starts at 23 is fret 24. Had the edit pulled the window back to
        // 21, the tap would give 22.
        tapCell(1, 1);
        tap("save");
        show();
        EXPECT_EQ(shape(), "x 24 x x 23 x");
        EXPECT_THAT(file(c.file), HasSubstr("<Tune>23</Tune>"));
    }
}

TEST_F(Editor, ATypedNameOutlastsMovingTheWindowButNotStartingAnew) {
    tap("add");
    typeName("mine");
    tap("down", 2);
    tap("up");
    EXPECT_EQ(chordName(), "mine");
    tap("add");
    EXPECT_EQ(chordName(), "YOUR");
}

TEST_F(Editor, ASecondFingerAndTheKeysCanNotReachTheScreenBehindTheDialog) {
    addOwn("mine");
    const auto stored = host.files().contents;
    OffscreenFinger second(2);
    const Point remove = button("remove").globalBounds().center();
    const Point tone = button("tone").globalBounds().center();
    // The second finger goes down on remove before the dialog exists and comes up after the first
    // finger's release has opened it. That late release must not count as a click, or the
    // fingering would be gone and the tone back at C.
    host.finger().press(tone);
    second.press(remove);
    host.finger().release(tone);
    second.release(remove);
    for (const int key : {Key::TAB, Key::SPACE, Key::ENTER}) host.keyboard().press(key);
    choose("YOUR");
    EXPECT_EQ(chordName(), "mine");
    EXPECT_EQ(host.files().contents, stored);
}

TEST_F(Editor, EachSpellingHasItsOwnFingerings) {
    addOwn("sharp one");
    tap("bemol");
    EXPECT_EQ(chordName(), "C");
    addOwn("flat one");
    tap("major");
    EXPECT_EQ(chordName(), "sharp one");
    EXPECT_THAT(file(FLAT_FILE), HasSubstr("flat one"));
    EXPECT_THAT(file(SHARP_FILE), Not(HasSubstr("flat one")));
}

TEST_F(Editor, AChangedBuiltInFingeringStaysUntilItIsReverted) {
    tap("edit");
    EXPECT_EQ(usable(), "type bass save");
    tapCell(2, 5, 4);
    // Muting leaves finger 3 drawn on this string, so shape() and fingers() have to be checked
    // separately: the one says x where the other says 3.
    tapMarker(1);
    tap("save");
    EXPECT_EQ(fingers(), "- 3 2 - 1 4") << "muting a fretted string leaves its finger";

    start();
    EXPECT_EQ(chordName() + " " + shape(), "C x x 2 0 1 3");
    EXPECT_EQ(usable(), "type bass next down edit revert");
    tap("next");
    EXPECT_FALSE(button("revert").enabled());
    tap("prev");
    tap("revert");
    EXPECT_EQ(shape(), OPEN_C);
    EXPECT_EQ(usable(), "type bass next down edit");
    start();
    EXPECT_EQ(shape(), OPEN_C);
}

TEST_F(Editor, RevertingWhileEditingGoesOnEditingTheOriginal) {
    tap("edit");
    tapMarker(0);
    tap("save");
    tap("edit");
    tapMarker(5);
    tap("revert");
    EXPECT_EQ(shape(), OPEN_C);
    EXPECT_EQ(usable(), "type bass save");
    // Saving after the revert stores the original as a change of its own, so revert is offered
    // again although the shape is the built-in one.
    tap("save");
    EXPECT_EQ(usable(), "type bass next down edit revert");
}

TEST_F(Editor, LeavingWithoutSavingDiscardsTheDrawing) {
    const auto stored = host.files().contents;
    // Each key is the one already chosen, so OPEN_C can come back only by dropping the drawing,
    // not by moving to another chord.
    for (const auto& [dialog, key] : {std::pair{"tone", "C"}, {"type", ""}, {"bass", "C"}}) {
        tap("edit");
        tapMarker(0);
        choose(dialog, key);
        EXPECT_EQ(shape(), OPEN_C) << dialog;
        EXPECT_EQ(usable(), "type bass next down edit") << dialog;
    }
    EXPECT_EQ(host.files().contents, stored);
}

TEST_F(Editor, ChoosingTheTypeWhileAddingShowsTheFirstFingeringThereIs) {
    tap("add");
    choose("type", "");
    EXPECT_EQ(chordName() + " " + shape(), std::string("C ") + OPEN_C);
    addOwn("mine");
    tap("add");
    choose("type", "");
    EXPECT_EQ(chordName(), "mine");
}

}  // namespace
}  // namespace tw::app
