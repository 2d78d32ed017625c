/*
 * Follows a ChordsList over the shipped library: what it loads and when, how it names notes, and
 * how stored edits replace built-in fingerings. The list fills a tone in place when it is chosen,
 * but puts a new tone in its slot when the bass changes, so references held from before behave
 * differently in the two cases.
 */
#include "ChordsTest.h"

namespace tw::chords {
namespace {

using ChordsListTest = ShippedChordsTest;

TEST_F(ChordsListTest, LoadsOnlyTheFirstToneUntilAnotherIsChosen) {
    const auto list = newList(Spelling::Sharp);
    ASSERT_EQ(list->tones().size(), 12U);
    EXPECT_EQ(list->toneAt(0)->typeAt(0)->fingeringAt(0)->notes(), (Fingering::Row{1, 5, 4, 2, 3, 2}));

    const auto tone = list->toneAt(1);
    EXPECT_EQ(tone->bass(), "C#");
    ASSERT_EQ(tone->types().size(), 40U);
    EXPECT_EQ(tone->typeAt(39)->typeName(), "m11");
    EXPECT_TRUE(tone->typeAt(0)->fingerings().empty());

    list->setCurrentChord(1);
    // The tone is still the same object, so a reference taken before the choice now sees the
    // fingerings too.
    EXPECT_EQ(list->toneAt(1), tone);
    EXPECT_FALSE(tone->typeAt(0)->fingerings().empty());
}

TEST_F(ChordsListTest, NamesNotesInItsSpelling) {
    // A text that names no spelling gives flats, as the names below show.
    const auto list = newList(spellingOf("x"));
    EXPECT_EQ(list->toneAt(1)->toneName(), "Db");
    EXPECT_EQ(list->toneAt(11)->realName(), "B(H)");
    // Strings count from the lowest here: 3 is G, so its first fret is Ab. Strings run to 5 and
    // frets to 24, and anything beyond has no name.
    EXPECT_EQ(list->noteName(3, 1), "Ab");
    EXPECT_EQ(list->noteName(0, 24), "E");
    EXPECT_EQ(list->noteName(0, 25), std::nullopt);
    EXPECT_EQ(list->noteName(6, 0), std::nullopt);
    EXPECT_EQ(ChordsList::getMajorName("Eb"), "D#");
    EXPECT_EQ(ChordsList::getMajorName("B"), "B");
}

TEST_F(ChordsListTest, AnotherBassIsANewToneAndAFailedLoadChangesNothing) {
    const auto list = newList(Spelling::Flat);
    const auto plain = list->toneAt(0);
    list->changeBass(0, Spelling::Flat, "Eb");
    EXPECT_EQ(list->toneAt(0)->bass(), "D#");
    EXPECT_EQ(plain->bass(), "C");
    list->changeBass(0, Spelling::Flat);
    EXPECT_EQ(list->toneAt(0)->bass(), "C");

    const auto tones = list->tones();
    // The document's name is made from the flat root and the sharp form of the bass, and the
    // library has none of that name.
    EXPECT_EQ(errorOf([&] { list->changeBass(1, Spelling::Flat, "C#"); }), "Resource chord_Db_Cmajor does not exist");
    EXPECT_THROW(list->setCurrentChord(12), Error);
    EXPECT_EQ(list->tones(), tones);
}

TEST_F(ChordsListTest, AStoredEditStandsInForABuiltInFingeringUntilItIsReverted) {
    const auto list = newList(Spelling::Sharp);
    const auto builtIn = list->toneAt(0)->typeAt(0)->fingeringAt(0);
    const auto draft = builtIn->editableCopy();
    draft->setData(9, draft->uses(), draft->notes(), draft->fingers());
    draft->setUserChanged(true);
    changed->changeFingering(draft);
    changed->saveAndReload();

    // This writes the stored edit into the fingering that is already loaded. The change of bass
    // below loads the tone anew and must arrive at the same first fret.
    list->checkUserChanges(*list->toneAt(0));
    EXPECT_EQ(builtIn->firstFret(), 9);
    EXPECT_TRUE(builtIn->userChanged());
    list->changeBass(0, Spelling::Sharp);
    EXPECT_EQ(list->toneAt(0)->typeAt(0)->fingeringAt(0)->firstFret(), 9);

    changed->revertFingering(*builtIn);
    changed->saveAndReload();
    // Reverting takes the edit out of the store; restoring then brings the loaded fingering itself
    // from fret 9 back to 1.
    builtIn->restoreData();
    EXPECT_EQ(builtIn->firstFret(), 1);
    EXPECT_FALSE(builtIn->userChanged());
    EXPECT_FALSE(changed->isChordChanged(builtIn->id()));
}

}  // namespace
}  // namespace tw::chords
