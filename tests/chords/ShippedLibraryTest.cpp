/*
 * Holds the shipped chord library against rules of music and of the hand. The main test walks
 * twelve roots over twelve basses, loads each document through changeBass and passes it to check,
 * which runs the fault functions on each fingering and gathers faults and ids in the fixture.
 * These are judged once at the end, so one run reports the broken fingerings together. Two smaller
 * tests compare well-known opening shapes and the table of note names.
 */
#include <algorithm>
#include <map>
#include <set>

#include "ChordsTest.h"
#include "runtime/object/Texts.h"
#include "services/xpath/XPath.h"

// The music and the hand are stated here afresh, so that a mistake in the generator can not vouch for itself.
namespace tw::chords {
namespace {

/// Semitones above the root; a negative one may be left out.
const std::map<std::string, std::vector<int>> INTERVALS{
    {"", {4, 7}},
    {"5", {7}},
    {"m", {3, 7}},
    {"6", {4, -7, 9}},
    {"m6", {3, -7, 9}},
    {"7", {4, -7, 10}},
    {"m7", {3, -7, 10}},
    {"+7", {4, -7, 11}},
    {"m+7", {3, -7, 11}},
    {"sus2", {2, 7}},
    {"sus4", {5, 7}},
    {"7sus2", {2, -7, 10}},
    {"7sus4", {5, -7, 10}},
    {"+5", {4, 8}},
    {"m+5", {3, 8}},
    {"-5", {4, 6}},
    {"m-5", {3, 6}},
    {"6-5", {4, 6, 9}},
    {"dim", {3, 6, 9}},
    {"7-5", {4, 6, 10}},
    {"m7-5", {3, 6, 10}},
    {"7+5", {4, 8, 10}},
    {"m7+5", {3, 8, 10}},
    {"/9", {4, -7, 14}},
    {"m/9", {3, -7, 14}},
    {"9", {4, -7, 10, 14}},
    {"m9", {3, -7, 10, 14}},
    {"/-9", {4, -7, 13}},
    {"m/-9", {3, -7, 13}},
    {"-9", {4, -7, 10, 13}},
    {"m-9", {3, -7, 10, 13}},
    {"/+9", {4, -7, 15}},
    {"6/9", {4, -7, 9, 14}},
    {"m6/9", {3, -7, 9, 14}},
    {"6-9", {4, -7, 9, 13}},
    {"m6-9", {3, -7, 9, 13}},
    {"/11", {4, -7, 17}},
    {"m/11", {3, -7, 17}},
    {"11", {-4, -7, 10, -14, 17}},
    {"m11", {3, -7, 10, -14, 17}},
};
// Standard guitar tuning as MIDI note numbers, lowest string first. Modulo 12 they give pitch
// classes with C as 0, so 40 is 4, an E.
constexpr std::array OPEN_PITCHES{40, 45, 50, 55, 59, 64};
constexpr int OCTAVE = 12;
constexpr int MUTED = -1;

// The position of the letter in the text is its pitch class, the blanks standing for the black
// keys: Gb is 7 - 1 = 6. The result is not wrapped, so Cb would give -1.
int pitchClassOf(const std::string& note) {
    const auto natural = static_cast<int>(std::string_view("C D EF G A B").find(note[0]));
    return natural + (note.ends_with('#') ? 1 : 0) - (note.ends_with('b') ? 1 : 0);
}

/// The fret of each string, the lowest first.
std::vector<int> fretsOf(Fingering& fingering) {
    std::vector<int> frets;
    // A stored note is the fret plus 2, which makes 1 muted (-1) and 2 an open string (0).
    for (const int note : fingering.notes()) frets.push_back(note - 2);
    return frets;
}

std::string tabOf(Fingering& fingering) {
    std::vector<std::string> frets;
    for (const int fret : fretsOf(fingering)) frets.push_back(fret == MUTED ? "x" : std::to_string(fret));
    return join(frets, " ");
}

// Each of these gives the rule that a fingering breaks, or "".

std::string recordFault(Fingering& fingering) {
    const auto isWhole = [](const Fingering::Row& row) { return row.size() == 6; };
    const auto& grid = fingering.fingers();
    // Sizes come first because the loop below, handFault and soundFault index these lists without
    // checking bounds.
    if (!isWhole(fingering.uses()) || !isWhole(fingering.notes()) || grid.size() != 5 ||
        !std::all_of(grid.begin(), grid.end(), isWhole)) {
        return "a list is not whole";
    }
    // A string with a finger in the grid must have use 1 and the note of its highest row: first
    // fret 1 and row 2 give note 5, which is fret 3. A string without one is either muted (2, 1)
    // or open (3, 2).
    for (int string = 0; string < 6; ++string) {
        const int row = fingering.getMaxFret(string);
        const std::pair entry(fingering.uses()[std::size_t(string)], fingering.notes()[std::size_t(string)]);
        const bool agrees = row >= 0 ? entry == std::pair(1, fingering.firstFret() + row + 2)
                                     : entry == std::pair(2, 1) || entry == std::pair(3, 2);
        if (!agrees) return "uses, notes and fingers disagree";
    }

    std::set<int> pressed;
    for (const int fret : fretsOf(fingering)) {
        if (fret > 0) pressed.insert(fret);
    }
    // A shape within the first four frets is drawn from fret 1, others from their lowest pressed
    // fret: frets 2 and 4 give 1, frets 3 and 5 give 3. From 20 the five rows end at fret 24.
    const int firstFret = pressed.empty() || *pressed.rbegin() <= 4 ? 1 : *pressed.begin();
    if (fingering.firstFret() != firstFret || firstFret > 20) return "the first fret is wrong";
    return "";
}

std::string soundFault(const std::vector<int>& frets, int root, int bass, const std::string& typeName) {
    std::vector<int> pitches;
    std::set<int> sounding;
    std::string strings;
    for (std::size_t string = 0; string < frets.size(); ++string) {
        strings += frets[string] == MUTED ? ' ' : 'o';
        if (frets[string] == MUTED) continue;
        pitches.push_back(OPEN_PITCHES[string] + frets[string]);
        sounding.insert(pitches.back() % OCTAVE);
    }
    // Only the bare fifth may do with two notes. This also keeps min_element below from getting an
    // empty list.
    if (pitches.size() < (typeName == "5" ? 2U : 3U)) return "too few strings sound";
    // Trimming drops the muted strings at the edges, so what exceeds the sounding count is muted
    // inside: "oo oo" has length 5 for 4 pitches and passes.
    if (trim(strings).size() > pitches.size() + 1) return "more than one inner string is muted";
    if (*std::min_element(pitches.begin(), pitches.end()) % OCTAVE != bass) return "the lowest note is not the bass";
    if (!sounding.contains(root)) return "the root is missing";

    // The bass is allowed even when it is foreign to the chord. Over root C, the type 7 requires E
    // (4) and A# (10), while G (-7) may sound or be absent.
    std::set<int> allowed{root, bass};
    for (const int interval : INTERVALS.at(typeName)) {
        const int note = (root + std::abs(interval)) % OCTAVE;
        if (interval > 0 && !sounding.contains(note)) return "a degree is missing";
        allowed.insert(note);
    }
    return std::includes(allowed.begin(), allowed.end(), sounding.begin(), sounding.end()) ? "" : "a note is foreign";
}

std::string handFault(Fingering& fingering) {
    struct Press {
        std::size_t row;
        std::vector<std::size_t> strings;
    };
    std::map<int, Press> presses;
    for (std::size_t row = 0; row < 5; ++row) {
        for (std::size_t string = 0; string < 6; ++string) {
            const int finger = fingering.fingers()[row][string] - 1;
            if (finger == 0) continue;
            if (finger < 1 || finger > 4) return "there is no such finger";
            // try_emplace keeps the row where a finger was first met, so the same finger in a
            // later row shows up as a mismatch.
            Press& press = presses.try_emplace(finger, Press{row, {}}).first->second;
            if (press.row != row) return "a finger is on two frets";
            press.strings.push_back(string);
        }
    }
    // A barre drawn without gaps lies on no open, muted or lower string, since the record rule holds.
    std::size_t lowestRow = 0;
    // The map yields fingers in rising order, so each must lie on the same row as the finger
    // before it or on a higher fret.
    for (const auto& [finger, press] : presses) {
        if (press.row < std::exchange(lowestRow, press.row)) return "fingers cross";
        // Strings were gathered in rising order, so a gapless press spans fewer steps than it has
        // strings. Strings 0, 1 and 3 span 3 with a size of 3, which is a gap.
        if (press.strings.back() - press.strings.front() >= press.strings.size()) return "a barre has a gap";
    }
    return "";
}

class ShippedLibraryTest : public ShippedChordsTest {
protected:
    /// Checks a document, and gives its shapes type by type.
    std::vector<std::string> check(const Tone& tone, const std::string& root, const std::string& bass) {
        EXPECT_EQ(tone.toneName(), root);
        EXPECT_EQ(pitchClassOf(tone.bass()), pitchClassOf(bass));
        EXPECT_EQ(tone.types().size(), INTERVALS.size());

        std::vector<std::string> shapes;
        for (const auto& type : tone.types()) {
            const std::string chord = root + " " + type->typeName() + " over " + bass + ": ";
            EXPECT_EQ(type->isEmpty(), type->fingerings().empty()) << chord;
            // A type may lack fingerings only over a foreign bass, and the first type not even
            // then.
            EXPECT_FALSE(type->isEmpty() && (root == bass || type->index() == 0)) << chord;

            int firstFret = 1;
            for (const auto& fingering : type->fingerings()) {
                shapes.push_back(type->typeName() + ": " + tabOf(*fingering));
                std::string fault = recordFault(*fingering);
                // The hand and sound checks rely on whole, consistent lists, so they run only on a
                // record that passed.
                if (fault.empty()) {
                    fault = handFault(*fingering) +
                            soundFault(fretsOf(*fingering), pitchClassOf(root), pitchClassOf(bass), type->typeName());
                }
                if (fingering->firstFret() < std::exchange(firstFret, fingering->firstFret())) fault += "out of order";
                if (!fault.empty()) faults.push_back(chord + tabOf(*fingering) + ": " + fault);
                // A multiset keeps repeated ids, so that the final count and sequence can expose
                // them.
                ids.insert(fingering->id());
            }
        }
        // Each entry starts with its type name, so a shape may recur under another type but not
        // within one.
        EXPECT_EQ(std::set(shapes.begin(), shapes.end()).size(), shapes.size()) << root << " over " << bass;
        return shapes;
    }

    std::vector<std::string> faults;
    std::multiset<int> ids;
};

TEST_F(ShippedLibraryTest, EveryFingeringSoundsItsChordAndFitsAHand) {
    const auto sharps = newList(Spelling::Sharp);
    const auto flats = newList(Spelling::Flat);
    const auto sharpNames = sharps->tonesList();
    const auto flatNames = flats->tonesList();

    for (std::size_t root = 0; root < OCTAVE; ++root) {
        for (std::size_t bass = 0; bass < OCTAVE; ++bass) {
            const auto index = static_cast<int>(root);
            sharps->changeBass(index, Spelling::Sharp, sharpNames[bass]);
            const auto shapes = check(*sharps->toneAt(index), sharpNames[root], sharpNames[bass]);
            // Naturals are spelled alike in both lists, so only roots with two names are checked
            // again. The returned shapes contain no root or bass name, which lets the two
            // spellings be compared directly.
            if (flatNames[root] == sharpNames[root]) continue;

            flats->changeBass(index, Spelling::Flat, flatNames[bass]);
            EXPECT_EQ(check(*flats->toneAt(index), flatNames[root], flatNames[bass]), shapes);
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_EQ(ids.size(), 17212U);
    // The ids come out sorted, so they must be exactly 0, 1, 2 and so on; a gap or a repeat breaks
    // the match with the counter.
    EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [next = 0](int id) mutable { return id == next++; }));
}

TEST_F(ShippedLibraryTest, ATypeOpensWithTheShapeThatBooksPrintFirst) {
    const std::array<const char*, 3> cases[] = {
        {"chord_C_C", "", "x 3 2 0 1 0"},  {"chord_G_G", "", "3 2 0 0 0 3"},  {"chord_F_F", "", "1 3 3 2 1 1"},
        {"chord_B_B", "m", "x 2 4 4 3 2"}, {"chord_B_B", "7", "x 2 1 2 0 2"}, {"chord_Gb_Gb", "m", "2 4 4 2 2 2"},
    };
    for (const auto& [document, typeName, tab] : cases) {
        const Xml type = XPath::xml(ClassLibrary::getXML(document), "Type[@name='" + std::string(typeName) + "']");
        EXPECT_EQ(tabOf(*make<Type>(type, 0)->fingeringAt(0)), tab);
    }
}

TEST_F(ShippedLibraryTest, TheNotesTableNamesEveryFretOfEveryString) {
    for (const Spelling spelling : {Spelling::Sharp, Spelling::Flat}) {
        const auto list = newList(spelling);
        for (int string = 0; string < 6; ++string) {
            for (int fret = 0; fret <= 24; ++fret) {
                // The names start at C, in step with pitch classes: string 1 at fret 3 is 45 + 3 =
                // 48, class 0.
                const auto pitchClass = std::size_t((OPEN_PITCHES[std::size_t(string)] + fret) % OCTAVE);
                EXPECT_EQ(list->noteName(string, fret), list->tonesList()[pitchClass]);
            }
        }
    }
}

}  // namespace
}  // namespace tw::chords
