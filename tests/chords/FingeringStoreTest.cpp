/*
 * Checks how user fingerings are loaded, saved and kept from loss, with the files held in memory.
 * Loading sorts the fingerings, merges their types and rewrites the file if that changes it; a
 * store that failed to read its file refuses to save until it has been reloaded. The host can make
 * a chosen file operation fail, and the tests then compare both the file and the store with what
 * they were before. The tests of edits, new types and library ids use the same files.
 */
#include "ChordsTest.h"
#include "chords/DocumentNames.h"
#include "chords/UserChords.h"
#include "runtime/storage/Storage.h"

namespace tw::chords {
namespace {

using Names = std::vector<std::string>;

class FingeringStoreTest : public ChordsTest {
protected:
    // The reference leads into the file system in memory, so the tests both read and plant
    // contents through it.
    std::string& file(std::string_view name = UserChords::USER_MAJOR_CHORDS) {
        return host.files().contents[host.storagePath(name)];
    }
    static std::string storeOf(const std::string& records) { return "<Tones><Type>" + records + "</Type></Tones>"; }

    static Names namesIn(const Fingerings& fingerings) {
        Names names;
        for (const auto& fingering : fingerings) names.push_back(fingering->chordName());
        return names;
    }

    /// Everything about a store that its owner can see.
    struct State {
        explicit State(FingeringStore& store)
            : list(store.fingerings()),
              current(store.currentFingering()),
              document(store.chordsData()),
              nodes(document->descendants()),
              markup(document->markup()) {
            // The indexes are copied as numbers because the fingerings are shared with the store:
            // a later change of index would show in both states and go unnoticed.
            for (const auto& fingering : list) indexes.push_back(fingering->index());
        }
        bool operator==(const State&) const = default;

        // The order of these members matters, as nodes and markup are read from document, which
        // has to be initialised first.
        Fingerings list;
        Ref<Fingering> current;
        Xml document;
        XmlList nodes;
        std::string markup;
        std::vector<int> indexes;
    };

    /// Fails each file operation of a change in turn, until the change gets through without meeting the fault.
    void failEachOperationOf(const std::function<void()>& change, MemoryFileSystem::Fault fault) {
        const std::string old = file();
        const State before(*store);
        std::vector<std::string> leftBehind;
        // A change of four operations would fail for n from 1 to 4 and get through at 5. The
        // change has to succeed exactly when the fault was not met.
        for (int n = 1;; ++n) {
            SCOPED_TRACE("operation " + std::to_string(n));
            host.files().failCall(n, fault);
            const bool succeeded = attempt(change);
            ASSERT_EQ(succeeded, !host.files().hasFailed());
            host.files().repair();
            if (succeeded) break;
            // The change alters the list before it saves, so this holds only if the failed save
            // itself puts the list back.
            ASSERT_TRUE(State(*store) == before);
            // Keeps what the failure left on disk and puts the old contents back, so that each
            // round starts alike.
            leftBehind.push_back(std::exchange(file(), old));
        }
        EXPECT_NE(file(), old);
        EXPECT_GE(leftBehind.size(), 3U);
        // After a single fault the next operations work again, so the save can undo itself and
        // must leave the old file. If the fault lasts, the complete new file is accepted too, but
        // never a mixture.
        const bool canUndo = fault == MemoryFileSystem::Fault::Once;
        EXPECT_THAT(leftBehind, testing::Each(testing::AnyOf(old, canUndo ? old : file())));
    }

    const Ref<UserChords> store = make<UserChords>();
};

TEST_F(FingeringStoreTest, AMissingOrEmptyFileBecomesAnEmptyStore) {
    // The flat file is empty and the sharp one is not there at all, so the loop meets both cases.
    file(UserChords::USER_FLAT_CHORDS) = "";
    for (const Spelling spelling : {Spelling::Sharp, Spelling::Flat}) {
        store->initialize(spelling);
        EXPECT_EQ(file(store->fileName()),
                  parseXml("<Tones name='YOUR'><Name>YOUR</Name><Type name=''/></Tones>")->markup());
    }
    EXPECT_EQ(store->fileName(), "user-flat-chords.xml");
    EXPECT_TRUE(make<Tone>(store->chordsData(), 12)->isUserTone());
}

TEST_F(FingeringStoreTest, LoadingSortsMergesAndRewritesOnlyWhenThatChangesTheFile) {
    file() = "<Any><Type name='m'>" + record(5, "name='c'") + record(1, "name='a' current='true'") + "</Type><Type>" +
             record(5, "name='d'") + record(3, "name='b'") + "</Type></Any>";
    store->initialize(Spelling::Sharp);
    // The order goes by first fret, 1, 3, 5, 5, and the two at fret 5 keep the order in which the
    // file had them, across its two types.
    EXPECT_EQ(namesIn(store->fingerings()), (Names{"a", "b", "c", "d"}));
    EXPECT_EQ(store->fingerings()[3]->index(), 3);
    EXPECT_EQ(store->currentFingering(), store->fingerings()[0]);
    EXPECT_EQ(make<Tone>(store->chordsData(), 12)->typeAt(0)->fingeringAt(1)->data(), store->fingerings()[1]->data());
    EXPECT_EQ(file(), store->chordsData()->markup());
    EXPECT_THAT(file(), testing::Not(testing::HasSubstr("current")));

    const int calls = host.files().calls();
    store->initialize(Spelling::Sharp);
    // The one further call is the read: the file already has the store's form, so nothing is
    // written.
    EXPECT_EQ(host.files().calls(), calls + 1);
}

TEST_F(FingeringStoreTest, SavingInOneStepEndsAsSavingAndLoadingDo) {
    // Starts from the same file each time, so the two ways of saving can be compared by the text
    // that they leave.
    const auto addAnd = [&](const std::function<void()>& save) {
        file() = storeOf(record(5, "name='old'"));
        store->initialize(Spelling::Sharp);
        store->fingerings().push_back(fingeringOf(record(2, "name='new'")));
        store->fingerings().back()->setCurrent(true);
        save();
        EXPECT_EQ(namesIn(store->fingerings()), (Names{"new", "old"}));
        EXPECT_EQ(store->currentFingering(), store->fingerings().front());
        return file();
    };
    const std::string inTwoSteps = addAnd([&] {
        store->save();
        store->initialize(Spelling::Sharp);
    });
    EXPECT_EQ(addAnd([&] { store->saveAndReload(); }), inTwoSteps);
}

TEST_F(FingeringStoreTest, AnyNameSurvivesARestart) {
    // In an XML attribute a plain tab or line end would be read back as a space, so these have to
    // be written as character references to survive.
    const Names names{"", "  padded  ", "<a b=\"c\" d='e'>&amp;]]>", "C\\n\\", "tab\tline\nreturn\r", "Ре♭ 和音 🎸"};
    store->initialize(Spelling::Sharp);
    // All have the same first fret, so sorting leaves them in the order of the names.
    for (const auto& name : names) store->fingerings().emplace_back(fingeringOf(record(1)))->setName(name);
    store->save();

    restart();
    const auto restarted = make<UserChords>();
    restarted->initialize(Spelling::Sharp);
    EXPECT_EQ(namesIn(restarted->fingerings()), names);
}

TEST_F(FingeringStoreTest, AFailedSaveLeavesTheFileWholeAndTheStoreAsItWas) {
    for (const auto fault : {MemoryFileSystem::Fault::Once, MemoryFileSystem::Fault::Lasting}) {
        for (const auto save : {&FingeringStore::save, &FingeringStore::saveAndReload}) {
            file() = storeOf(record(1, "name='a'") + record(2, "name='b'"));
            store->initialize(Spelling::Sharp);
            const auto drawn = fingeringOf(record(3, "name='c'"));
            drawn->setCurrent(true);
            failEachOperationOf(
                [&] {
                    // Each attempt edits the list again. Had a failed save not restored it, the
                    // next attempt would erase one fingering more and add the same one twice.
                    store->fingerings().erase(store->fingerings().begin());
                    store->fingerings().push_back(drawn);
                    std::invoke(save, *store);
                },
                fault);
            EXPECT_EQ(namesIn(store->fingerings()), (Names{"b", "c"}));
        }
    }
}

TEST_F(FingeringStoreTest, AFileThatCouldNotBeReadIsNeverOverwritten) {
    const std::string precious = storeOf(record(1, "name='a'"));
    file() = precious;
    store->initialize(Spelling::Flat);
    // The store has loaded the flat file by now, and the failed read of the sharp one must leave
    // it empty and not still showing the flat fingerings.
    host.files().failCall(1);
    EXPECT_THROW(store->initialize(Spelling::Sharp), StorageError);
    EXPECT_FALSE(store->isLoaded());
    EXPECT_TRUE(make<Tone>(store->chordsData(), 12)->typeAt(0)->fingerings().empty());

    // All three ways of saving are refused, since the list in memory lacks what the file holds.
    EXPECT_THROW(store->save(), StorageError);
    EXPECT_THROW(store->saveAndReload(), StorageError);
    EXPECT_THROW(store->saveNew(), StorageError);
    EXPECT_EQ(file(), precious);

    store->reload();
    EXPECT_EQ(namesIn(store->fingerings()), Names{"a"});
}

TEST_F(FingeringStoreTest, AMalformedFileStaysUntilItIsSetAside) {
    file() = "<Tones><Type>";
    EXPECT_THROW(store->initialize(Spelling::Sharp), XmlError);
    EXPECT_THROW(store->save(), StorageError);
    EXPECT_EQ(file(), "<Tones><Type>");

    // With the malformed file out of the way, reloading finds none and starts an empty store.
    storage().setAside(store->fileName());
    store->reload();
    EXPECT_TRUE(store->isLoaded());
}

TEST_F(FingeringStoreTest, AFileWithFingeringsOutsideItsTypesIsNeverRewrittenWithoutThem) {
    const std::string a = record(1, "name='a'");
    const std::string b = record(2, "name='b'");
    const struct {
        const char* why;
        std::string file;
        Names read;
    } cases[] = {
        {"no type around them", "<Tones>" + a + "</Tones>", {}},
        {"a level deeper", storeOf("<Group>" + a + "</Group>" + b), {"b"}},
        {"beside the type", "<Tones>" + a + "<Type>" + b + "</Type></Tones>", {"b"}},
        {"the root itself", a, {}},
        {"a type that is not the root's",
         "<Tones><Tone><Type>" + a + "</Type></Tone><Type>" + b + "</Type></Tones>",
         {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        file() = c.file;
        EXPECT_THROW(store->initialize(Spelling::Sharp), StrayFingeringsError);
        EXPECT_EQ(namesIn(store->fingerings()), c.read);
        EXPECT_THROW(store->save(), StorageError);
        EXPECT_EQ(file(), c.file);

        // The file is kept whole under the name that setAside returns, and only then is what was
        // read kept as the new contents. The reload shows that this part reached the file.
        EXPECT_EQ(file(storage().setAside(store->fileName())), c.file);
        store->keepWhatWasRead();
        store->reload();
        EXPECT_EQ(namesIn(store->fingerings()), c.read);
    }

    file() = storeOf("<Fingering name='outer'><Tune>1</Tune>" + a + "</Fingering>");
    store->reload();
    EXPECT_THAT(file(), testing::HasSubstr("name=\"a\"")) << "a record keeps what it holds";
}

TEST_F(FingeringStoreTest, AFileThatCanOnlyBeReadIsStillLoaded) {
    file() = storeOf(record(1, "name='a'"));
    // The first operation, the read, succeeds and each one after it fails. Rewriting the file in
    // the store's form therefore throws, but the fingerings are loaded.
    host.files().failCall(2, MemoryFileSystem::Fault::Lasting);
    EXPECT_THROW(store->initialize(Spelling::Sharp), StorageError);
    EXPECT_TRUE(store->isLoaded());
    EXPECT_EQ(namesIn(store->fingerings()), Names{"a"});
}

TEST_F(FingeringStoreTest, EditsAreFoundReplacedAndRevertedById) {
    file(UserChangedChords::USER_CHANGED_CHORDS) =
        storeOf(record(2, "id='7' name='early'") + record(1, "id='7' name='late'") + record(3, "id='8' name='other'") +
                record(4, "name='stray'"));
    const auto changed = make<UserChangedChords>();
    changed->initialize();
    // Both edits have the id 7, and the one at fret 1 sorts before the one at fret 2, so "late" is
    // found.
    EXPECT_EQ(changed->getChordById(7)->chordName(), "late");
    // One record has no id, yet that does not make the absent id count as changed.
    EXPECT_FALSE(changed->isChordChanged(Fingering::NO_ID));

    changed->changeFingering(fingeringOf(record(9, "id='7' name='new'")));
    changed->revertFingering(*fingeringOf(record(1, "id='8'")));
    changed->revertFingering(*fingeringOf(record(1, "id='9'")));
    // The new edit took the place of "late" without sorting again, although its fret is 9. The
    // edit with id 8 is gone, and reverting 9, which has no edit, did nothing.
    EXPECT_EQ(namesIn(changed->fingerings()), (Names{"new", "early", "stray"}));
}

TEST_F(FingeringStoreTest, BuildsADocumentOfSeveralTypes) {
    store->initialize(Spelling::Sharp);
    for (const std::string name : {"m", "m", "7"}) {
        store->addNew(*make<Type>(parseXml("<Type name='" + name + "'/>"), 0), 1, {3}, {2}, {{1}});
    }
    failEachOperationOf([&] { store->saveNew(); }, MemoryFileSystem::Fault::Once);
    // The helper ends with a save that succeeded. Saving once more must not add the types a second
    // time, and the two fingerings for "m" still share one type.
    store->saveNew();

    const auto tone = make<Tone>(parseXml(file()), 0);
    ASSERT_EQ(tone->types().size(), 3U);
    EXPECT_EQ(tone->typeAt(1)->fingerings().size(), 2U);
    EXPECT_EQ(tone->typeAt(2)->typeName(), "7");
}

TEST_F(FingeringStoreTest, NumbersTheFingeringsOfALibraryThatHaveNoId) {
    for (const std::string_view root : ROOTS) {
        for (const auto& bass : bassesOf(root)) {
            file(identifierOf(root) + "/" + chordDocumentName(root, bass) + ".xml") =
                storeOf(record(1, "id='5'") + record(1));
        }
    }
    UserChords::updateIdChords();

    const auto type = make<Tone>(parseXml(file("Db/chord_Db_Db.xml")), 0)->typeAt(0);
    EXPECT_EQ(type->fingeringAt(0)->id(), 5);
    // Numbering starts after 17211, the last id of the library, and each document here needs one.
    // The two roots before Db take 12 each and Db over C takes one, so this is 17212 + 25 = 17237.
    EXPECT_EQ(type->fingeringAt(1)->id(), 17212 + 12 + 12 + 1);
}

}  // namespace
}  // namespace tw::chords
