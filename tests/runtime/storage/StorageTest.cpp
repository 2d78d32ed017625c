/*
 * Checks that saved files survive failed writes, links, damage and restarts. One group uses a file
 * system in memory whose calls can be made to fail one by one. The other works in a temporary
 * directory on the real disk, where links and permissions exist. The settings cases sit on top of
 * the same storage and go through a restart to prove that values come back from the file.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "runtime/storage/SettingsStore.h"
#include "runtime/storage/Storage.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using StorageTest = ProgramTest;
using Fault = MemoryFileSystem::Fault;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

TEST_F(StorageTest, AFailedWriteNamesTheFileAndLeavesItWhole) {
    for (const auto fault : {Fault::Once, Fault::Lasting}) {
        int call = 1;
        // Each round lets a later file system call of the write fail. The loop ends when the write
        // finishes before reaching the chosen call, so every step has failed once by then.
        for (;; ++call) {
            storage().write("a.xml", "the old bytes");
            host.files().failCall(call, fault);
            const auto error = errorOf([] { storage().write("a.xml", "the new bytes"); });
            const bool failed = host.files().hasFailed();
            // The outcome is noted first, then the file system is repaired so that the file can be
            // read back.
            host.files().repair();
            if (!failed) break;
            EXPECT_THAT(error, HasSubstr("a.xml"));
            // After a single failure the old bytes must be there. If the failure lasts, a write
            // that had already replaced the file can not be undone, so the new bytes are accepted
            // too.
            EXPECT_THAT(*storage().read("a.xml"),
                        AnyOf("the old bytes", fault == Fault::Lasting ? "the new bytes" : ""));
        }
        EXPECT_GT(call, 4) << "a write takes a temporary file, two syncs and a rename";
        EXPECT_EQ(storage().read("a.xml"), "the new bytes");
        // No temporary file is left beside the finished one.
        EXPECT_EQ(host.files().contents.size(), 1);
    }
}

TEST_F(StorageTest, NamesCanNotLeadOut) {
    // Even a name that passes through a folder first, such as "a/../../b", is refused, and so is
    // one that ends without a file name.
    for (const auto* name : {"", "..", "../a", "a/../../b", "/etc/passwd", "a/"}) {
        EXPECT_THROW(storage().write(name, "x"), StorageError) << name;
    }
    EXPECT_TRUE(host.files().contents.empty());
}

/// A storage directory on the machine's own disk, which does not exist yet, beside a folder of the user's.
class DiskStorage : public testing::Test {
protected:
    // Only the user's folder is made here. The storage directory is left for the first write to
    // create.
    DiskStorage() { std::filesystem::create_directories(user); }
    ~DiskStorage() override { std::filesystem::remove_all(root); }

    /// The names in a folder.
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        // Directory iteration has no fixed order, so the names are sorted to be comparable.
        std::ranges::sort(names);
        return names;
    }

    static std::string newTemporaryDirectory() {
        std::string path = testing::TempDir() + "storage-XXXXXX";
        // mkdtemp replaces the six X in the string's own buffer, so path holds the real name
        // afterwards.
        if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("no temporary directory");
        return path;
    }

    // The order of these members matters: the paths are built from root, and disk is constructed
    // from files and directory.
    std::string root = newTemporaryDirectory();
    std::string directory = root + "/new";
    std::string user = root + "/user";
    DiskFileSystem files;
    Storage disk{files, directory};
};

TEST_F(DiskStorage, TellsAMissingFileFromAnUnreadableOne) {
    EXPECT_EQ(disk.read("a"), std::nullopt);
    const std::string large(100'000, 'x');
    disk.write("a", large);
    EXPECT_EQ(disk.setAside("a"), "a.damaged");
    disk.write("a", "second");
    // A second damaged file gets a number and does not overwrite the first, whose content is
    // checked below.
    EXPECT_EQ(disk.setAside("a"), "a.damaged-2");
    EXPECT_EQ(disk.read("a.damaged"), large);

    // The link's target does not exist. That counts as unreadable and not as missing, and writing
    // must not replace the link with a new file.
    std::filesystem::create_symlink("unmounted", directory + "/link");
    EXPECT_THROW((void)disk.read("link"), StorageError);
    EXPECT_THROW(disk.write("link", "x"), StorageError);
}

TEST_F(DiskStorage, AWriteKeepsTheLinksAndPermissionsThatTheUserGaveTheFile) {
    using std::filesystem::perms;
    const struct {
        const char* why;
        std::vector<std::pair<std::string, std::string>> links;  // from a name in the directory, to where
        perms mode;
    } cases[] = {
        {"a file of its own", {}, perms::owner_read | perms::owner_write},
        {"a link to the user's folder", {{"a", "../user/a"}}, perms::owner_all | perms::group_read},
        {"a chain of links, absolute and relative", {{"a", user + "/b"}, {"../user/b", "a"}}, perms::owner_read},
    };
    for (const auto& c : cases) {
        // Both folders are emptied so that links and modes of the previous case do not carry over.
        std::filesystem::remove_all(directory);
        std::filesystem::remove_all(user);
        std::filesystem::create_directories(directory);
        std::filesystem::create_directories(user);
        for (const auto& [from, to] : c.links) std::filesystem::create_symlink(to, directory + "/" + from);
        // This is where the bytes really live, at the end of the links if there are some.
        const std::string file = c.links.empty() ? directory + "/a" : user + "/a";
        files.write(file, "old");
        std::filesystem::permissions(file, c.mode);

        disk.write("a", "new");
        EXPECT_EQ(disk.read("a"), "new") << c.why;
        EXPECT_EQ(files.read(file), "new") << c.why;
        EXPECT_EQ(std::filesystem::status(file).permissions(), c.mode) << c.why;
        for (const auto& [from, to] : c.links) {
            EXPECT_EQ(std::filesystem::read_symlink(directory + "/" + from), to) << c.why;
        }
        for (const auto& folder : {directory, user}) {
            // Files ending in ".writing" would be leftovers of an unfinished write, in the folder
            // of the link or of its target.
            EXPECT_THAT(namesIn(folder), Each(Not(EndsWith(".writing")))) << c.why;
        }
    }
}

TEST_F(DiskStorage, ADamagedFileThatIsALinkIsCopiedAsideAndTheLinkStays) {
    std::filesystem::create_directories(directory);
    std::filesystem::create_directories(user);
    std::filesystem::create_symlink("../user/a", directory + "/a");
    files.write(user + "/a", "<damaged");

    EXPECT_EQ(disk.setAside("a"), "a.damaged");
    EXPECT_EQ(disk.read("a.damaged"), "<damaged");
    // symlink_status does not follow links, so this shows that the copy is a file of its own. Were
    // it a link to the user's file, the next write would change it as well.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(directory + "/a.damaged")));
    EXPECT_EQ(std::filesystem::read_symlink(directory + "/a"), "../user/a");

    disk.write("a", "fresh");
    EXPECT_EQ(files.read(user + "/a"), "fresh") << "the next write reaches the user's file";
    EXPECT_EQ(disk.read("a.damaged"), "<damaged");
    EXPECT_THAT(namesIn(directory), ElementsAre("a", "a.damaged"));
}

TEST_F(StorageTest, SettingsSurviveARestartWithTheirKinds) {
    // The values test what a text file could lose: spaces around a text, a fraction without an
    // exact binary form, and the difference between a text, a number and a flag.
    const NamedValues records{{"a/b", " 1 "}, {"n", 0.1}, {"flag", true}};
    auto store = SettingsStore::open("../user", "/");
    store->records() = records;
    // Opening the same name and path again returns the same store, so two users of it can not
    // overwrite each other's records.
    EXPECT_EQ(SettingsStore::open("../user", "/"), store);
    store->flush();

    // Only what was flushed can come back after this.
    restart();
    EXPECT_EQ(SettingsStore::open("../user", "/")->records(), records);
    // The path is part of the identity: without "/" this is another, empty store.
    EXPECT_TRUE(SettingsStore::open("../user")->records().empty());
}

TEST_F(StorageTest, DamagedSettingsAreKeptAside) {
    storage().write("settings/user.xml", "<settings");
    // Opening meets the broken file, moves it aside and reports that through the host. The flush
    // that follows must not destroy the damaged bytes.
    SettingsStore::open("user")->flush();
    EXPECT_THAT(host.takeErrors(), ElementsAre(HasSubstr("user.xml.damaged")));
    EXPECT_EQ(storage().read("settings/user.xml.damaged"), "<settings");
}

}  // namespace
}  // namespace tw
