/*
 * Puts the program over an in-memory file system and checks that damaged files, failing operations
 * and absurd records neither stop it nor lose stored fingerings. Some tests write the file
 * contents before start(), others make a numbered file operation fail, once or for good, until
 * repair(). What the user sees is then compared with the files and with the reported errors. The
 * parameterized test at the end measures a change that succeeds, then repeats it with each of its
 * file operations failing in turn.
 */
#include "EditionTest.h"

namespace tw::app {
namespace {

using StorageFaults = EditionTest;
using Fault = MemoryFileSystem::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(StorageFaults, ADamagedFileIsKeptAsideAndReported) {
    file(SHARP_FILE) = "<Tones><Type>";
    // The name for the damaged copy is already taken, so the new copy must get the suffix -2 and
    // leave the earlier one as it was.
    file(SHARP_FILE + std::string(".damaged")) = "an earlier one";
    start();
    EXPECT_THAT(host.takeErrors(), ElementsAre(HasSubstr("user-major-chords.xml.damaged-2")));
    addOwn("mine");
    EXPECT_EQ(file(SHARP_FILE + std::string(".damaged")), "an earlier one");
    EXPECT_EQ(file(SHARP_FILE + std::string(".damaged-2")), "<Tones><Type>");
    EXPECT_THAT(file(SHARP_FILE), HasSubstr("mine"));
}

TEST_F(StorageFaults, AFileWithFingeringsOutsideItsTypeIsKeptAsideAndWhatCanBeReadStays) {
    start();
    addOwn("kept");
    const std::string stored = file(SHARP_FILE);
    // The record is cut out of a file that the program wrote itself, from the first opening tag to
    // the last closing one, so it is valid in itself and only its place in the cases is wrong.
    const auto from = stored.find("<Fingering");
    const auto to = stored.rfind("</Fingering>") + std::string("</Fingering>").size();
    const std::string kept = stored.substr(from, to - from);
    std::string lost = kept;
    // The second record differs in its name alone, so the chord name on show tells which of the
    // two was read.
    lost.replace(lost.find("kept"), 4, "lost");

    const struct {
        const char* why;
        std::string file;
        std::string shown;
    } cases[] = {
        {"no type around it", "<Tones>" + lost + "</Tones>", "C"},
        {"a level deeper", "<Tones><Type><Group>" + lost + "</Group></Type></Tones>", "C"},
        {"beside the type", "<Tones><Type>" + kept + "</Type>" + lost + "</Tones>", "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Both files get the same bytes, so each must be reported and kept aside, the one with the
        // changes first.
        host.files().contents = {{host.storagePath(SHARP_FILE), c.file}, {host.storagePath(CHANGED_FILE), c.file}};
        start();
        EXPECT_THAT(host.takeErrors(), ElementsAre(HasSubstr(std::string(CHANGED_FILE) + ".damaged"),
                                                   HasSubstr(std::string(SHARP_FILE) + ".damaged")));
        EXPECT_EQ(file(SHARP_FILE + std::string(".damaged")), c.file);
        EXPECT_EQ(file(CHANGED_FILE + std::string(".damaged")), c.file);
        // Where nothing could be read the user's tone is empty and the built-in C stays on show.
        choose("tone", "YOUR");
        EXPECT_EQ(chordName(), c.shown);

        // The second start reports nothing, because the first one has replaced the damaged file;
        // the copy kept aside must survive this too.
        start();
        EXPECT_THAT(host.takeErrors(), IsEmpty()) << "what was read is the store now";
        EXPECT_EQ(file(SHARP_FILE + std::string(".damaged")), c.file);
    }
}

TEST_F(StorageFaults, UnreadableStorageStopsNothingAndIsNeverOverwritten) {
    start();
    addOwn("earlier");
    // Each file operation from the first one on fails until repair(), so this start can not read
    // the stored fingering. The built-in chords must work all the same.
    host.files().failCall(1, Fault::Lasting);
    start();
    choose("tone", "G");
    tap("bemol");
    tap("major");
    EXPECT_EQ(chordName(), "G");
    addOwn("later");
    EXPECT_THAT(host.takeErrors(), testing::Contains(HasSubstr("not saved")));

    // The failed save keeps the new fingering in the editor, so a second tap on save is enough.
    // Finding the earlier one before it proves that the file was read again and not replaced by a
    // list holding only the new one.
    host.files().repair();
    tap("save");
    EXPECT_EQ(chordName(), "later");
    tap("prev");
    EXPECT_EQ(chordName(), "earlier");
}

TEST_F(StorageFaults, AFileThatBecomesReadableDuringAFailedSaveIsOnOffer) {
    start();
    addOwn("earlier");
    host.files().failCall(1, Fault::Lasting);
    start();
    tap("add");
    tapMarker(0);
    host.files().repair();
    // The disk works again except for the second operation from here, so the save can get at the
    // stored file and still fail. The fingering it found there must then be on offer although
    // nothing was saved.
    host.files().failCall(2, Fault::Once);
    EXPECT_THAT(host.takeErrors(), testing::Contains(HasSubstr(SHARP_FILE)));
    tap("save");
    EXPECT_THAT(host.takeErrors(), ElementsAre(HasSubstr("not saved")));
    choose("type", "");
    EXPECT_EQ(chordName(), "earlier");
}

// Numbers out of range, text in place of numbers, lists of the wrong length and missing elements
// must all load without an error. Strings that can not be sounded show as x, and reverting the
// wild change brings back the built-in C.
TEST_F(StorageFaults, WildRecordsShowAsMutedStrings) {
    file(SHARP_FILE) = R"(<Tones><Type>
        <Fingering name="bare"/>
        <Fingering name="wild" id="0"><Tune>1e9</Tune><Uses>3|1|9|3</Uses><Notes>2|900|4|-1|2</Notes><Fingers>7,-2|x</Fingers></Fingering>
    </Type></Tones>)";
    file(CHANGED_FILE) =
        "<Tones><Type><Fingering id='0' user='true'><Tune>-5</Tune></Fingering><Fingering/></Type></Tones>";
    start();
    EXPECT_EQ(chordName() + " " + shape(), "C x x x x x x");
    tap("revert");
    EXPECT_EQ(shape(), OPEN_C);

    choose("tone", "YOUR");
    EXPECT_EQ(chordName() + " " + shape(), "bare x x x x x x");
    tap("down");
    EXPECT_EQ(chordName() + " " + shape() + " " + fingers(), "wild 0 x x x x x - - - - - -");
    tap("edit");
    tapCell(4, 5);
    tap("save");
    // The tune of 1e9 is kept as it was read, so a finger placed in the diagram lies about a
    // billion frets up, and saving writes the same number back in full digits.
    EXPECT_EQ(shape(), "0 x x x x x") << "a finger far beyond the notes table is silent";
    EXPECT_THAT(file(SHARP_FILE), HasSubstr("<Tune>1000000000</Tune>"));
}

TEST_F(StorageFaults, AChangeOfAFingeringThatIsNoLongerStoredFailsLikeAnyOther) {
    start();
    addOwn("mine");
    // With one own fingering stored, 0 is the only valid index, so -1 and 1 lie just outside on
    // either side. Both calls must throw before they touch a file.
    const auto stored = host.files().contents;
    ChordBook book;
    book.open(chords::Spelling::Sharp);
    const auto& drawing = *book.userTone()->typeAt(0)->fingeringAt(0);
    for (const int stale : {-1, 1}) {
        EXPECT_THROW(book.removeOwn(stale), Error);
        EXPECT_THROW((void)book.saveOwn(drawing, "other", stale), Error);
    }
    EXPECT_EQ(host.files().contents, stored);
}

/// Something that ends in a write: how to get up to it, and the button that does it.
struct Change {
    const char* name;
    // Two words are not button names: YOUR is chosen in the tone dialog, and marker taps a string
    // marker so that there is something to save.
    std::vector<std::string> taps;
    std::string button;
};

// GoogleTest finds this function through the namespace of the type and prints the name instead of
// raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class FailingChange : public EditionTest, public testing::WithParamInterface<std::tuple<Change, Fault>> {
protected:
    /// Starts over the files, and stops just before the write.
    void approach(const Change& change, const std::map<std::string, std::string>& files) {
        host.files().contents = files;
        start();
        for (const auto& step : change.taps) {
            if (step == "YOUR") {
                choose("tone", step);
            } else {
                step == "marker" ? tapMarker(3) : tap(step);
            }
        }
    }

    // Takes in the usable buttons as well as the chord, so a failed change that left the editor
    // would show up as a difference.
    [[nodiscard]] std::string view() const { return chordName() + " " + shape() + " " + usable(); }
};

TEST_P(FailingChange, LosesNothingAndCanBeTriedAgain) {
    const auto& [change, fault] = GetParam();
    // Prepares something for each change to work on: a changed built-in chord to revert or edit,
    // and two own fingerings to edit or remove.
    start();
    tap("edit");
    tapMarker(0);
    tap("save");
    addOwn("kept", 5);
    addOwn("touched");
    const auto before = host.files().contents;

    approach(change, before);
    // A run without faults counts the file operations of the change and records the files and the
    // view it should end with. Were the files still the same afterwards, the loop below would
    // prove nothing, hence the assertion.
    const int callsBefore = host.files().calls();
    tap(change.button);
    const int calls = host.files().calls() - callsBefore;
    const auto after = host.files().contents;
    const auto viewAfter = view();
    ASSERT_NE(after, before);

    approach(change, before);
    const auto viewBefore = view();
    // The program is not started again between rounds. Each failure has to leave the view as it
    // was before the tap, or the next tap on the same button would do something else.
    for (int call = 1; call <= calls; ++call) {
        SCOPED_TRACE("file operation " + std::to_string(call));
        host.files().failCall(call, fault);
        tap(change.button);
        host.files().repair();
        EXPECT_THAT(host.takeErrors(), ElementsAre(HasSubstr("The fingering was not")));
        EXPECT_EQ(view(), viewBefore);
        // A disk that fails for good at the last step has taken the new file, and can not be given the old one back.
        const auto& expected = fault == Fault::Lasting && call == calls ? after : before;
        // Looks just at the expected paths, so an extra file left by a failed attempt is allowed
        // here. The comparison after the final successful tap covers the whole contents and allows
        // none.
        for (const auto& [path, bytes] : expected) EXPECT_EQ(host.files().contents[path], bytes);
    }
    tap(change.button);
    EXPECT_EQ(view(), viewAfter);
    EXPECT_EQ(host.files().contents, after);
}

// Five changes with two kinds of fault make ten runs, with names such as AddingOnce and
// RemovingLastingly.
INSTANTIATE_TEST_SUITE_P(StorageFaults, FailingChange,
                         testing::Combine(testing::Values(Change{"Adding", {"add", "marker"}, "save"},
                                                          Change{"EditingOwn", {"YOUR", "edit", "marker"}, "save"},
                                                          Change{"EditingBuiltIn", {"edit", "marker"}, "save"},
                                                          Change{"Removing", {"YOUR"}, "remove"},
                                                          Change{"Reverting", {}, "revert"}),
                                          testing::Values(Fault::Once, Fault::Lasting)),
                         [](const auto& test) {
                             return std::get<Change>(test.param).name +
                                    std::string(std::get<Fault>(test.param) == Fault::Once ? "Once" : "Lastingly");
                         });

}  // namespace
}  // namespace tw::app
