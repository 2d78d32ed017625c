/*
 * Checks how a Fingering reads its XML record, gives out its lists for editing, writes new values
 * back and undoes them, and how a Type steps between fingerings by first fret. The fixture's openC
 * is built anew for each test, so a test may change it freely. The lists hold codes: a use of 1
 * means pressed, 2 muted and 3 open, while grid rows are frets with one column per string.
 */
#include "ChordsTest.h"

namespace tw::chords {
namespace {

using Row = Fingering::Row;
using Grid = Fingering::Grid;

class FingeringTest : public ChordsTest {
protected:
    // Notes are stored as fret plus 2 and fingers as finger plus 1, so these notes read x 3 2 0 1
    // 0, and the 4 in the third grid row is finger 3.
    const Ref<Fingering> openC = fingeringOf(
        "<Fingering id='17' name='n' typeName='#' current='true'><Tune>1</Tune><Uses>2|1|1|3|1|3</Uses>"
        "<Notes>1|5|4|2|3|2</Notes><Fingers>1,1,1,1,2,1|1,1,3,1,1,1|1,4,1,1,1,1|1,1,1,1,1,1|1,1,1,1,1,1</Fingers>"
        "</Fingering>");

    static Ref<Type> typeWithFirstFrets(const std::vector<int>& frets) {
        std::string records;
        for (const int fret : frets) records += record(fret);
        return make<Type>(parseXml("<Type>" + records + "</Type>"), 0);
    }
};

TEST_F(FingeringTest, ReadsItsRecordAndTakesTheCurrentMarkOffIt) {
    EXPECT_EQ(openC->id(), 17);
    EXPECT_EQ(openC->uses(), (Row{2, 1, 1, 3, 1, 3}));
    EXPECT_EQ(openC->notes(), (Row{1, 5, 4, 2, 3, 2}));
    EXPECT_EQ(openC->getMaxFret(1), 2);
    EXPECT_EQ(openC->getMaxFret(0), -1);
    EXPECT_TRUE(openC->current());
    // Reading strips the mark from the shared record, so a second fingering built on the same data
    // is not current too.
    EXPECT_FALSE(make<Fingering>(openC->data(), 0)->current());
}

TEST_F(FingeringTest, IsBlankUntilItIsDrawn) {
    const auto blank = make<Fingering>(nullptr, 3);
    EXPECT_EQ(blank->id(), Fingering::NO_ID);
    EXPECT_EQ(blank->firstFret(), 0);
    EXPECT_EQ(blank->uses(), Row(6, 2));
    EXPECT_EQ(blank->fingers(), Grid(5, Row(6, 1)));
    EXPECT_THROW(blank->setName("mine"), Error);

    blank->uses()[0] = 3;
    blank->setData(4, blank->uses(), blank->notes(), blank->fingers());
    EXPECT_EQ(blank->getStr("Uses"), "3|2|2|2|2|2");
    // A blank has no id to carry over, so the written record gets no attribute.
    EXPECT_TRUE(blank->data()->attributes().empty());
}

TEST_F(FingeringTest, NewValuesKeepOnlyTheIdAndCanBeUndone) {
    const Xml original = openC->data();
    openC->setData(5, {1, 3}, {7, 2}, {{2, 1}, {1, 1}});
    EXPECT_EQ(openC->data()->markup(), parseXml("<Fingering id='17'><Tune>5</Tune><Uses>1|3</Uses><Notes>7|2</Notes>"
                                                "<Fingers>2,1|1,1</Fingers></Fingering>")
                                           ->markup());
    EXPECT_FALSE(openC->current());

    openC->setUserChanged(true);
    openC->restoreData();
    EXPECT_EQ(openC->data(), original);
    EXPECT_EQ(openC->notes(), (Row{1, 5, 4, 2, 3, 2}));
    EXPECT_FALSE(openC->userChanged());
}

TEST_F(FingeringTest, AnEditOfACopyLeavesNoTrace) {
    const std::string before = openC->data()->markup();
    const auto draft = openC->editableCopy();
    EXPECT_EQ(draft->data()->markup(), before);
    EXPECT_EQ(draft->fingers(), openC->fingers());

    draft->uses()[0] = 3;
    draft->setUserChanged(true);
    EXPECT_EQ(openC->useAt(0), StringUse::Muted);
    EXPECT_EQ(openC->data()->markup(), before);
}

TEST_F(FingeringTest, ADamagedRecordReadsAsMuted) {
    const auto bare = fingeringOf("<Fingering id='x'><Tune>high</Tune></Fingering>");
    EXPECT_EQ(bare->id(), 0);
    EXPECT_EQ(bare->firstFret(), 0);
    EXPECT_EQ(bare->fingers(), Grid{Row{0}});

    // Raw lists may be short, out of range or not numeric, and lookups must bear that. String 0
    // has its 2 in row 1, hence the highest row of 1.
    const auto wild =
        fingeringOf("<Fingering><Uses>3|9|-1</Uses><Notes>2|27|x</Notes><Fingers>1,6|2</Fingers></Fingering>");
    EXPECT_EQ(wild->getMaxFret(0), 1);
    EXPECT_EQ(wild->getMaxFret(-1), -1);
    EXPECT_EQ(wild->fingerAt(-1, 99), Fingering::NO_FINGER);

    const auto draft = wild->editableCopy();
    Grid fingers(5, Row(6, 1));
    fingers[1][0] = 2;
    // The copy is padded to full size and bad values become muted or no finger: uses 9 and -1 turn
    // into 2, notes 27 and x into 1, finger 6 into 1.
    EXPECT_EQ(draft->uses(), (Row{3, 2, 2, 2, 2, 2}));
    EXPECT_EQ(draft->notes(), (Row{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(draft->fingers(), fingers);
}

TEST_F(FingeringTest, ATypeStepsAlongTheNeckByFirstFret) {
    constexpr int HIGHEST = std::numeric_limits<int>::max();
    // Next is the first later index with a higher first fret, or the fingering itself if there is
    // none. Previous is the first of the group with the nearest lower fret: in the third case
    // index 6 (fret 5) goes back to 2, not 4.
    const struct {
        std::vector<int> frets;
        int from, previous, next;
    } cases[] = {
        {{1, 1, 3, 3, 5}, 1, 0, 2},
        {{1, 1, 3, 3, 5}, 4, 2, 4},
        {{1, 1, 3, 3, 3, 5, 5, 7}, 6, 2, 7},
        {{1, 1, 3, 3, 3, 5, 5, 7}, 2, 0, 5},
        {{1, 5, 9}, 2, 1, 2},
        {{1, 1, 1, 7, 12, 1, 19}, 5, 0, 6},
        {{1, 1, 1, 7, 12, 1, 19}, 4, 3, 6},
        {{-HIGHEST - 1, 0, 0}, 2, 0, 2},
        {{1, 2, HIGHEST}, 2, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.frets) + " from " + std::to_string(c.from));
        const auto type = typeWithFirstFrets(c.frets);
        EXPECT_EQ(type->getPrevFingering(type->fingeringAt(c.from))->index(), c.previous);
        EXPECT_EQ(type->getNextFingering(type->fingeringAt(c.from))->index(), c.next);
    }

    const auto empty = typeWithFirstFrets({});
    EXPECT_EQ(empty->getPrevFingering(openC), openC);
    EXPECT_EQ(empty->getNextFingering(nullptr), nullptr);
}

}  // namespace
}  // namespace tw::chords
