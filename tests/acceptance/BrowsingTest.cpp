/*
 * Drives the running program through its controls and checks what it shows and sounds. The
 * Browsing tests choose chords in the dialogs, page through shapes and switch between sharp and
 * flat spelling, comparing the chord's name, labels and diagram after each step. The Playing tests
 * record the sounds caused by an action, with the frame at which each begins. Both run on a
 * simulated host, whose time moves on when a test advances it.
 */
#include <algorithm>

#include "EditionTest.h"
#include "runtime/display/InputEvents.h"
#include "runtime/time/Loop.h"

namespace tw::app {
namespace {

using Browsing = StartedTest;
using Playing = StartedTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Browsing, ChoosesToneTypeAndBass) {
    choose("tone", "B(H)");
    choose("type", "m");
    EXPECT_EQ(chordName(), "Bm");
    EXPECT_EQ(shape(), "x 2 4 4 3 2");

    // The choice of a bass can change the type: the minor chord gives way to the major one, and
    // the type dialog then offers a single enabled key.
    choose("bass", "F#");
    EXPECT_EQ(chordName(), "B/F#") << "only the major chord has this bass";
    EXPECT_EQ(labels(), "B||F#");
    tap("type");
    EXPECT_EQ(std::ranges::count_if(keys(), [](const auto& key) { return key->enabled(); }), 1);
    choose("");

    choose("tone", "C");
    choose("type", "7");
    choose("bass", "E");
    EXPECT_EQ(chordName(), "C7/E");
    // A new tone drops the earlier seventh and bass: the shape is that of the plain G chord, and
    // for B(H) both labels read B.
    choose("tone", "G");
    EXPECT_EQ(shape(), "3 2 0 0 0 3");
    choose("tone", "B(H)");
    EXPECT_EQ(labels(), "B||B");
}

TEST_F(Browsing, TheDialogShowsWhatIsCurrentAndClosesOnlyByAChoice) {
    for (const auto& [role, count] : {std::pair{"tone", 13}, {"type", 40}, {"bass", 12}}) {
        tap(role);
        ASSERT_EQ(keys().size(), count);
        for (const auto& key : keys()) {
            EXPECT_EQ(key->selected(), key == keys().front()) << key->label();
            EXPECT_EQ(key->enabled(), key->label() != "YOUR") << key->label();
        }
        // A tap in the corner, the exit button and the Escape key must leave the dialog open and
        // the program running, even after time has passed.
        host.finger().tap({1, 1});
        tap("exit");
        host.keyboard().press(Key::ESCAPE);
        host.advanceTime(1000);
        ASSERT_EQ(keys().size(), count);
        EXPECT_FALSE(host.device().exitCode);
        host.finger().tap(*keys().front());
        EXPECT_THAT(keys(), IsEmpty());
    }
}

TEST_F(Browsing, PagesAndMovesAlongTheNeck) {
    // Paging back from the first shape stays there instead of wrapping round to the last.
    tap("prev");
    EXPECT_EQ(shape(), OPEN_C);
    tap("down");
    EXPECT_EQ(firstFret(), 3);
    EXPECT_EQ(frameOf("fret4"), 8);
    EXPECT_EQ(shape(), "x 3 5 5 5 3");
    tap("prev");
    EXPECT_EQ(firstFret(), 1);
    EXPECT_FALSE(button("up").enabled());
    tap("next");
    tap("up");
    EXPECT_EQ(shape(), OPEN_C);

    // Far more taps than there are shapes, to reach the end of the list, where next and down are
    // no longer usable.
    tap("next", 200);
    EXPECT_EQ(usable(), "type bass prev up edit");
}

TEST_F(Browsing, TheOtherSpellingKeepsThePlaceAndDropsTheBass) {
    choose("tone", "D#");
    choose("type", "m");
    tap("next", 4);
    // D# minor and Eb minor are the same notes, so the fourth shape after the first must survive
    // the change of name.
    const auto sharpShape = shape();
    tap("bemol");
    EXPECT_EQ(chordName(), "Ebm");
    EXPECT_EQ(shape(), sharpShape);
    for (int position = 0; position < TOTAL_STRINGS; ++position)
        EXPECT_EQ(frameOf("note" + std::to_string(position)), 1);
    EXPECT_TRUE(button("bemol").selected() && !button("bemol").enabled());
    EXPECT_TRUE(!button("major").selected() && button("major").enabled());

    // Going back to sharps drops the bass, so both labels name the tone.
    choose("bass", "Bb");
    tap("major");
    EXPECT_EQ(labels(), "D#||D#");
}

TEST_F(Browsing, NameBassAndDiagramAlwaysAgree) {
    choose("bass", "E");
    tap("add");
    choose("tone", "C");
    EXPECT_EQ(chordName() + " " + labels() + " " + shape(), std::string("C C||C ") + OPEN_C);

    choose("bass", "E");
    addOwn("mine");
    tap("remove");
    EXPECT_EQ(chordName() + " " + labels() + " " + shape(), std::string("C C||C ") + OPEN_C);

    tap("bemol");
    choose("bass", "Eb");
    const auto overEFlat = shape();
    // Choosing the tone that is already current keeps the bass here, and the diagram must stay the
    // one over Eb.
    choose("tone", "C");
    EXPECT_EQ(chordName() + " " + labels() + " " + shape(), "C/Eb C||Eb " + overEFlat);
}

TEST_F(Browsing, AScreenAtRestDrawsNothingAndWakesForNothing) {
    host.screen().setWatched(true);
    tap("next");
    // Lets everything that the tap set off run out before the frames are counted; the same span
    // afterwards must add none.
    host.advanceTime(10'000);
    const int drawn = host.screen().drawnFrames();
    EXPECT_EQ(loop().nextWork(), std::nullopt);
    host.advanceTime(10'000);
    EXPECT_EQ(host.screen().drawnFrames(), drawn);
}

TEST_F(Playing, StartsMutedUntilTheSpeakerIsTapped) {
    // Sounds are still started while muted, so both their own volume and the speaker's are
    // checked.
    for (const auto& sound : host.speaker().take()) EXPECT_EQ(sound.volume, 0);
    EXPECT_EQ(host.speaker().volume(), 0);
    tap("sound");
    EXPECT_EQ(host.speaker().volume(), 1);
    tap("sound");
    EXPECT_EQ(host.speaker().volume(), 0);
}

TEST_F(Playing, StrumsFromTheLowestStringTwoFramesApart) {
    // An entry reads as note, string, fret and starting frame, with string 5 the lowest. A string
    // starts at twice its distance from string 5, so string 4 starts at 2 and string 0 at 10. The
    // C chord leaves string 5 silent, yet its turn still passes.
    EXPECT_THAT(heardAfter([&] { tap("play"); }), ElementsAre("C_4_3@2", "E_3_2@4", "G_2_0@6", "C_1_1@8", "E_0_0@10"));
    tap("bemol");
    choose("tone", "Gb");
    EXPECT_THAT(heardAfter([&] { choose("type", "m"); }), ElementsAre("Fmajor_5_2@0", "Cmajor_4_4@2", "Fmajor_3_4@4",
                                                                      "A_2_2@6", "Cmajor_1_2@8", "Fmajor_0_2@10"));
    // Three strums of six strings give 18 sounds, so a new strum does not cut short the one
    // before.
    EXPECT_EQ(heardAfter([&] { tap("play", 3); }).size(), 18) << "strums overlap";
}

TEST_F(Playing, ATouchOrAFingerEnteringAStringSoundsItOnce) {
    const auto on = [&](int string) { return part("string" + std::to_string(string)).globalBounds().center(); };
    EXPECT_THAT(heardAfter([&] { host.finger().tap(on(2)); }), ElementsAre("G_2_0@0"));
    EXPECT_THAT(heardAfter([&] { tapCell(0, 4); }), ElementsAre("C_1_1@0")) << "under a finger mark";
    // Moving the mouse without pressing it plays nothing.
    EXPECT_THAT(heardAfter([&] { host.mouse().move(on(1)); }), IsEmpty());
    // The drag crosses all six strings, but string 5 is not played in this chord, which leaves
    // five sounds.
    EXPECT_THAT(heardAfter([&] { host.mouse().drag(on(5), on(0), 2); }),
                ElementsAre("C_4_3@0", "E_3_2@0", "G_2_0@0", "C_1_1@0", "E_0_0@0"));

    // While a shape is being edited the strings stay silent under the finger; saving makes them
    // sound again.
    tap("edit");
    EXPECT_THAT(heardAfter([&] { host.finger().drag(on(5), on(0)); }), IsEmpty());
    tap("save");
    EXPECT_THAT(heardAfter([&] { host.finger().tap(on(0)); }), ElementsAre("E_0_0@0"));
}

}  // namespace
}  // namespace tw::app
