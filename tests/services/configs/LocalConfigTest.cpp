/*
 * Checks that a config keeps its records in the host's storage across saving, closing, restarts
 * and failures. Reading a missing record creates it, and changes last beyond a restart only once
 * they are saved. Open configs of the same name share their records. A closed one goes on with a
 * copy of its own until save or reload opens it again.
 */
#include "runtime/storage/Storage.h"
#include "services/configs/LocalConfig.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using LocalSettings = ProgramTest;

TEST_F(LocalSettings, CreateRecordsOnReadingAndKeepWhatWasSaved) {
    auto config = make<LocalConfig>("../game");
    EXPECT_EQ(config->getString("a/text", "-7.9"), "-7.9");
    EXPECT_TRUE(config->getBoolean("a/flag", true));
    config->setRecord("on", true);
    config->save();
    // Set after the save, so the restart loses it.
    config->setRecord("unsaved", 1);
    restart();
    config = make<LocalConfig>("../game");
    EXPECT_EQ(config->toRecordsString(), "a/flag=\na/text=-7.9\non=true\n");
    // The text -7.9 is cut towards zero, not rounded to -8.
    EXPECT_EQ(config->getInteger("a/text"), -7);
    // The argument may match anywhere in a name, so the two names with a slash are found and on is
    // not. The values come in the order of the names.
    EXPECT_EQ(config->getGroupRecords("/"), (Values{"", "-7.9"}));
}

TEST_F(LocalSettings, StartAnewWithANewVersionUnlessItCannotBeWritten) {
    const auto config = make<LocalConfig>("game");
    config->setVersion(3);
    config->setRecord("kept", 1);
    config->save();
    // Setting the version that is already stored keeps the records; only a different one clears
    // them.
    config->setVersion(3);
    host.files().failCall(1, MemoryFileSystem::Fault::Lasting);
    // The old records must not be lost when the new version cannot be written, as the reload after
    // the repair shows.
    EXPECT_THROW(config->setVersion(4), StorageError);
    host.files().repair();
    config->reload();
    EXPECT_EQ(config->toRecordsString(), "kept=1\nversion=3\n");
    config->setVersion(4);
    config->reload();
    EXPECT_EQ(config->toRecordsString(), "version=4\n");
}

TEST_F(LocalSettings, StayUsableWhenClosedAndOpenAgainToSaveOrReload) {
    const auto config = make<LocalConfig>("game");
    const auto sharer = make<LocalConfig>("game");
    config->setRecord("saved", 1);
    config->close();
    config->close();
    EXPECT_EQ(config->getString("saved"), "1");
    EXPECT_EQ(config->getNumber("made", 2), 2);
    config->setRecord("changed", true);
    config->removeRecord("saved");
    EXPECT_EQ(config->toRecordsString(), "changed=true\nmade=2\n");
    EXPECT_EQ(config->getGroupRecords("a"), (Values{true, 2}));
    // The removal happened in the closed config's copy, so the config that is still open does not
    // see it.
    EXPECT_EQ(sharer->toRecordsString(), "saved=1\n");

    // Saving opens the config again and puts its copy in place of the shared records, which the
    // other config sees at once.
    config->save();
    EXPECT_EQ(sharer->toRecordsString(), "changed=true\nmade=2\n");
    config->close();
    config->setRecord("unsaved", 3);
    config->reload();
    EXPECT_EQ(config->toRecordsString(), "changed=true\nmade=2\n");

    config->close();
    host.files().failCall(1, MemoryFileSystem::Fault::Lasting);
    // The failed save must leave the stored records whole, so that they can be read after the
    // restart.
    EXPECT_THROW(config->save(), StorageError);
    host.files().repair();
    restart();
    EXPECT_EQ(make<LocalConfig>("game")->toRecordsString(), "changed=true\nmade=2\n");
}

TEST_F(LocalSettings, StayInsideTheirDirectoryAndKeepMarkupAndWhiteSpace) {
    // This text serves as both name and value, so markup, a tab, a line break and spaces at the
    // ends must survive in either place.
    const std::string text = " <a>\t\"é\"\r\n& ";
    auto config = make<LocalConfig>("../../game", "/etc");
    config->setRecord(text, text);
    config->save();
    for (const auto& [path, bytes] : host.files().contents) {
        // The pattern allows no further slash after the directory, so neither the dots nor the
        // absolute path may lead out of it or into a folder below.
        EXPECT_THAT(path, testing::MatchesRegex(host.storagePath("settings") + "/[^/]+"));
    }
    restart();
    EXPECT_EQ(make<LocalConfig>("../../game", "/etc")->getString(text), text);
}

}  // namespace
}  // namespace tw
