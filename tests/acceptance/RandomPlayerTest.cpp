/*
 * Plays at random from a fixed seed and compares the program with a small model of it after every
 * action. A click listener on the stage updates the model, which holds the state and the records
 * that should be stored, just before the program handles the same click. The checks then compare
 * the buttons, the chord on show and the stored files with that model. The model of the files is
 * kept across restarts, as the files are, and a seed repeats its run exactly.
 */
#include <algorithm>
#include <cstdlib>
#include <random>
#include <set>

#include "EditionTest.h"
#include "runtime/display/InputEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/object/Numbers.h"
#include "runtime/object/Texts.h"
#include "runtime/xml/Xml.h"

namespace tw::app {
namespace {

using std::to_string;
using State = Application::State;

// The place of a letter in the string is its distance from C in semitones, the spaces standing for
// the black keys. Eb is 4 - 1 = 3 and G# is 7 + 1 = 8.
int pitchClassOf(const std::string& note) {
    const int natural = static_cast<int>(std::string_view("C D EF G A B").find(note.at(0)));
    return natural + note.ends_with('#') - note.ends_with('b');
}

/// Taps, drags, types and restarts at random, and keeps its own account of the state and of what it has saved.
class RandomPlayer : public EditionTest, public testing::WithParamInterface<int> {
protected:
    // The state goes back to Use, since an unsaved drawing does not survive a restart, while
    // _saved is left alone because the files do.
    void restart() {
        start(below(2) == 0 ? EditionId::Varolin : EditionId::Quintabel);
        _state = State::Use;
        // On the way down, so that the screen is still as it was before the click.
        stage().addEventListener(MouseEvent::CLICK, Listener([this](Event& click) { account(click); }),
                                 {.capture = true});
    }

    // The limits are out of 1000, so about two actions in a thousand restart the program. A dice
    // of 220 or more, or a lower one that no earlier line took, goes on to whatever suits the
    // screen: a key of an open dialog, the neck while drawing, or a named button.
    void act() {
        const int dice = below(1000);
        auto& pointer = below(3) == 0 ? static_cast<OffscreenPointer&>(host.mouse()) : host.finger();
        if (dice < 2) return restart();
        if (dice < 60) return pointer.tap(anywhere());
        if (dice < 100) return pointer.drag(anywhere(), anywhere(), 1 + below(4));
        if (dice < 140) return host.advanceFrames(below(15));
        if (dice < 170)
            return host.keyboard().press(oneOf({Key::TAB, Key::SPACE, Key::ENTER, Key::BACKSPACE, Key::HOME}));
        if (dice < 200)
            return host.keyboard().type(oneOf({"a", " ", "<&\"'>", "Ля♭", "\\n", "🎸", "a rather long name"}));
        if (dice < 220) return pointer.tap(*screen().controls()->chordNameInput());
        // Half of these taps go to the last key and the rest are spread over all of them. With ten
        // keys the last one gets 50% + 5% = 55%.
        if (const auto shown = keys(); !shown.empty())
            return pointer.tap(*shown[below(2) == 0 ? shown.size() - 1 : below(shown.size())]);
        if (_state != State::Use && dice < 600)
            return below(4) == 0 ? tapMarker(below(6)) : tapCell(below(5), below(6));
        // A role that is listed more often is tapped more often: save has 3 of the 22 places.
        // Disabled buttons are tapped too, and must then do nothing.
        pointer.tap(button(
            oneOf({"tone", "type", "bass", "prev", "next", "next",   "up",     "down",   "major",  "bemol", "add",
                   "edit", "edit", "save", "save", "save", "remove", "remove", "revert", "revert", "sound", "play"})));
    }

    void checkButtons() {
        const auto enabled = [&](const char* role) { return button(role).enabled(); };
        const bool own = ownTone();
        const bool use = _state == State::Use;
        for (const auto* role : {"tone", "add", "sound", "play", "exit", "rate"}) ASSERT_TRUE(enabled(role)) << role;
        ASSERT_NE(button("major").selected(), button("bemol").selected());
        // Of the two spellings the selected one is disabled, so a tap can only change to the
        // other.
        for (const auto* role : {"major", "bemol"}) ASSERT_NE(button(role).selected(), enabled(role)) << role;
        ASSERT_EQ(host.speaker().volume(), button("sound").selected() ? 0 : 1);
        // The rules below describe the screen without a dialog.
        if (!keys().empty()) return;

        ASSERT_EQ(enabled("type"), !own || _state == State::Add);
        ASSERT_EQ(enabled("bass"), !own);
        ASSERT_EQ(button("bass").label().empty(), own);
        ASSERT_EQ(enabled("edit"), use);
        ASSERT_EQ(button("remove").visible(), own);
        ASSERT_EQ(button("revert").visible(), !own);
        ASSERT_EQ(enabled("remove"), own && use);
        // A fingering needs at least one sounding string before it can be saved.
        ASSERT_EQ(enabled("save"), !use && shape() != "x x x x x x");
        ASSERT_EQ(screen().controls()->chordNameInput()->enabled(), own && !use);
        if (use) return;
        ASSERT_FALSE(enabled("prev") || enabled("next"));
        ASSERT_EQ(enabled("up"), _state == State::Add && firstFret() > 1);
        // A window of five frets that starts at 21 ends at 25, the last fret, so it can go no
        // further down.
        ASSERT_EQ(enabled("down"), _state == State::Add && firstFret() < 21);
    }

    void checkNameAndDiagram() {
        ASSERT_FALSE(contains(shape(), "?")) << "a marker and a note disagree: " << shape();
        if (_state != State::Use || !keys().empty()) return;
        if (ownTone()) {
            ASSERT_TRUE(_saved[ownFile()].contains(shownRecord()));
            return;
        }

        const std::string tone = button("tone").label();
        const std::string bass = button("bass").label();
        ASSERT_EQ(chordName(), tone + button("type").label() + (bass == tone ? "" : "/" + bass));
        ASSERT_FALSE(contains(tone + bass, button("major").selected() ? "b" : "#")) << chordName();
        // A changed fingering may hold any notes, so it is looked up among the saved records. The
        // musical checks below hold for built-in ones.
        if (button("revert").enabled()) {
            ASSERT_TRUE(_saved[CHANGED_FILE].contains(shownRecord()));
            return;
        }

        // These are the MIDI numbers of the open strings, in which every C is a multiple of 12.
        // For x 3 2 0 1 0 the pitches are 48, 52, 55, 60 and 64, and the lowest gives 48 % 12 = 0,
        // a C in the bass.
        constexpr int OPEN_STRINGS[] = {40, 45, 50, 55, 59, 64};
        std::set<int> pitches;
        for (int position = 0; position < TOTAL_STRINGS; ++position) {
            if (const auto fret = fretOf(position)) pitches.insert(OPEN_STRINGS[position] + *fret);
        }
        ASSERT_TRUE(std::ranges::any_of(pitches, [&](int pitch) { return pitch % 12 == pitchClassOf(tone); }));
        // The set is sorted, so its first pitch is the lowest. It can't be empty here, as the
        // assertion above fails on an empty set and returns.
        ASSERT_EQ(*pitches.begin() % 12, pitchClassOf(bass)) << chordName() << " " << shape();
    }

    void checkFiles() {
        // After a save, remove or revert the files are compared even if they look unchanged, which
        // catches a write that did not happen. Otherwise they are read only when they differ from
        // the last time, which catches a write that nobody asked for.
        if (!std::exchange(_wrote, false) && host.files().contents == _checkedFiles) return;
        _checkedFiles = host.files().contents;
        for (const auto* name : {SHARP_FILE, FLAT_FILE, CHANGED_FILE}) {
            std::multiset<std::string> stored;
            const auto found = _checkedFiles.find(host.storagePath(name));
            const auto records =
                found == _checkedFiles.end() ? XmlList() : parseXml(found->second)->element("Type")->elements();
            for (const auto& record : records) {
                // The text is put together in the order of shownRecord(): name, first fret, uses,
                // notes, fingers. That function gives no name for a built-in chord, so the stored
                // one is left out here.
                std::string text = name == std::string(CHANGED_FILE) ? "" : record->attribute("name");
                for (const auto& list : record->elements()) text += ";" + list->text();
                stored.insert(text);
            }
            ASSERT_EQ(stored, _saved[name]) << name;
        }
    }

    std::map<std::string, int> clicks;

private:
    // The limit must not be 0. Every random choice comes through here, so an added or removed call
    // changes the rest of a seed's run.
    int below(std::size_t limit) { return static_cast<int>(_random() % limit); }
    Point anywhere() { return {static_cast<double>(below(1280)), static_cast<double>(below(720))}; }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[below(choices.size())];
    }

    [[nodiscard]] bool ownTone() const { return button("tone").label() == "YOUR"; }
    [[nodiscard]] std::string ownFile() const { return button("major").selected() ? SHARP_FILE : FLAT_FILE; }

    /// What is on the screen, in the terms of a stored record.
    [[nodiscard]] std::string shownRecord() const {
        const auto frames = [this](const std::string& prefix, const char* delimiter) {
            std::vector<std::string> values;
            for (int p = 0; p < TOTAL_STRINGS; ++p) values.push_back(to_string(frameOf(prefix + to_string(p))));
            return join(values, delimiter);
        };
        std::vector<std::string> rows;
        for (int row = 0; row < chords::Fingering::ROWS; ++row) rows.push_back(frames("fingers" + to_string(row), ","));
        return join({ownTone() ? chordName() : "", to_string(firstFret()), frames("uses", "|"),
                     frames(button("major").selected() ? "note" : "noteb", "|"), join(rows, "|")},
                    ";");
    }

    // Runs before the program reacts, so the labels, the state and shownRecord() are still those
    // that the click will act on. A click on a disabled button changes nothing in the model.
    void account(const Event& click) {
        const auto* clicked = dynamic_cast<ActionButton*>(click.target());
        if (!clicked || !clicked->enabled()) return;
        const auto role = replaceFirst(clicked->name(), "Button", "");
        ++clicks[role];

        auto& saved = _saved[ownTone() ? ownFile() : CHANGED_FILE];
        // A failed assertion leaves only this lambda. The test's loop then stops through
        // HasFailure().
        const auto forget = [&](const std::string& record) {
            const auto found = saved.find(record);
            ASSERT_NE(found, saved.end()) << record << " was never saved";
            saved.erase(found);
        };
        if (role == "edit") _edited = shownRecord();
        // During an edit the screen may already differ from the file, so the record to drop is the
        // one that was shown when the edit began.
        if (role == "remove" || role == "revert") forget(_state == State::Edit ? _edited : shownRecord());
        // Saving an edit replaces the old record. A built-in chord that was not changed before has
        // none, and neither has one that was reverted during the edit.
        if (role == "save" && _state == State::Edit && (ownTone() || button("revert").enabled())) forget(_edited);
        if (role == "save") saved.insert(shownRecord());
        _wrote |= role == "save" || role == "remove" || role == "revert";

        if (role == "add") _state = State::Add;
        if (role == "edit") _state = State::Edit;
        // A tap on type or bass leaves the state as it is; the drawing ends only with a key chosen
        // after it.
        if (role == "save" || role == "tone" || role == "major" || role == "bemol" || role.starts_with("chord"))
            _state = State::Use;
    }

    std::mt19937 _random{static_cast<unsigned>(GetParam())};
    State _state = State::Use;
    // A multiset, because the same fingering can be saved twice under the same name and removing
    // one must leave the other.
    std::map<std::string, std::multiset<std::string>> _saved;
    std::string _edited;
    bool _wrote = false;
    std::map<std::string, std::string> _checkedFiles;
};

/// RANDOM_ACTIONS makes each seed's run longer.
TEST_P(RandomPlayer, FindsTheScreenAndTheFilesRightAfterEveryAction) {
    const char* asked = std::getenv("RANDOM_ACTIONS");
    const int actions = asked ? toInt32(parseNumber(asked)) : 1000;
    restart();
    // The assertions in the helpers return only from the helpers, so the loop itself has to look
    // for a failure.
    for (int action = 1; action <= actions && !HasFailure(); ++action) {
        SCOPED_TRACE("after action " + to_string(action));
        act();
        if (action % 50 == 0) (void)host.screen().pixel(0, 0);
        ASSERT_THAT(host.takeErrors(), testing::IsEmpty());
        checkButtons();
        checkNameAndDiagram();
        checkFiles();
    }
    // Guards against a run that passes because it never stored or dropped anything. A very small
    // RANDOM_ACTIONS can therefore fail here.
    EXPECT_GT(clicks["save"], 0);
    EXPECT_GT(clicks["remove"] + clicks["revert"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::Range(1, 5));

}  // namespace
}  // namespace tw::app
