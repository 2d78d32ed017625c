/*
 * Checks the choice of grips and their fingers against known guitar practice. Repertoire is asked
 * for the grips of a root and bass, and the first of a type must be the familiar one; Hand must
 * find the fingers for given frets; ChordBook must reject entries that contradict themselves.
 * Grips are written as six frets from the lowest string, then the fingers of the pressed strings:
 * in "x32010 321" finger 3 is at fret 3, 2 at fret 2 and 1 at fret 1.
 */
#include <gtest/gtest.h>

#include <map>

#include "tools/chordgen/Repertoire.h"

namespace tw::tools {
namespace {

TEST(Repertoire, OpensEachChordAsBooksDo) {
    const struct {
        const char* root;
        const char* type;
        const char* grip;
    } cases[] = {
        {"C", "", "x32010 321"},    {"D", "", "xx0232 132"},      {"E", "", "022100 231"},
        {"F", "", "133211 134211"}, {"G", "", "320003 213"},      {"A", "", "x02220 123"},
        {"Bb", "", "x13331 12341"}, {"Ab", "", "466544 134211"},  {"A", "m", "x02210 231"},
        {"B", "m", "x24432 13421"}, {"C", "m", "x35543 13421"},   {"D", "m", "xx0231 231"},
        {"E", "m", "022000 23"},    {"F#", "m", "244222 134111"}, {"G", "m", "355333 134111"},
        {"B", "7", "x21202 2134"},  {"C", "7", "x32310 3241"},    {"G", "7", "320001 321"},
        {"A", "m7", "x02010 21"},   {"F", "+7", "xx3210 321"},    {"D", "sus4", "xx0233 134"},
        {"A", "sus2", "x02200 12"}, {"G", "5", "355xxx 134"},     {"C", "9", "x32333 21333"},
        {"C", "/9", "x32030 213"},  {"B", "m7-5", "x2323x 1324"}, {"D", "dim", "xx0101 12"},
    };
    Repertoire repertoire;
    std::map<int, GripsByType> byRoot;
    for (const auto& c : cases) {
        const int root = noteNamed(c.root);
        // The grips for all types of a root come from one call, so later cases with that root only
        // look theirs up.
        if (!byRoot.contains(root)) byRoot[root] = repertoire.choose(root, root, Coverage::AllTypes, 500);
        // The reference from chordType points into the table of chordTypes, so the difference of
        // the addresses is the type's index in the result.
        EXPECT_EQ(byRoot[root].at(&chordType(c.type) - chordTypes().data()).at(0).text(), c.grip) << c.root << c.type;
    }
}

TEST(Repertoire, OpensSlashChordsAsBooksDo) {
    const struct {
        const char* root;
        const char* bass;
        const char* grip;
    } cases[] = {
        {"C", "G", "332010 3421"}, {"C", "E", "032010 321"},   {"D", "F#", "200232 1243"},
        {"G", "B", "x20003 12"},   {"F", "C", "x33211 34211"}, {"A", "G", "3x222x 2111"},
    };
    Repertoire repertoire;
    for (const auto& c : cases) {
        const auto grips = repertoire.choose(noteNamed(c.root), noteNamed(c.bass), Coverage::MajorOnly, 3);
        EXPECT_EQ(grips.at(0).at(0).text(), c.grip) << c.root << '/' << c.bass;
    }
}

TEST(Repertoire, RefusesAnAmountThatTheGuitarCannotGive) {
    EXPECT_THROW((void)Repertoire().choose(0, 0, Coverage::MajorOnly, 100000), std::runtime_error);
}

TEST(Hand, FingersAShapeAsATeacherWould) {
    Hand hand;
    for (const std::string grip : {"x32010 321", "xx0232 132", "133211 134211", "x24432 13421", "x21202 2134",
                                   "3x343x 1243", "x5454x 2131", "xx5787 1243"}) {
        // The hand is given the frets alone and has to arrive at the fingers that follow them in
        // the text.
        const Shape shape = Shape::parse(grip.substr(0, STRING_COUNT));
        EXPECT_EQ((Grip{shape, hand.finger(shape).value().fingers}.text()), grip);
    }
    // A barre joining the two notes at fret 2 would also stop the open string between them, so the
    // five pressed strings need a finger each.
    EXPECT_FALSE(hand.finger(Shape::parse("123402"))) << "five fingers";
}

TEST(ChordBook, RefusesAFaultyEntry) {
    // The entries fail for different reasons. For example, x32011 puts an F in a C chord, 032010
    // has E as its lowest note, and "32" gives two fingers for three pressed strings.
    for (const char* entry : {"C x32011 3211", "C 032010 321", "C x32010 123", "C x32010 32", "G 320003 212",
                              "H x24442 12341", "577655 134211, 133211 134211"}) {
        const BookPage pages[] = {{"", entry, ""}};
        EXPECT_THROW(ChordBook{pages}, std::invalid_argument) << entry;
    }
}

}  // namespace
}  // namespace tw::tools
