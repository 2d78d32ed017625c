#include <cstdlib>
#include <filesystem>

#include "runtime/storage/SettingsStore.h"
#include "runtime/storage/Storage.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using StorageTest = ProgramTest;
using Fault = MemoryFileSystem::Fault;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(StorageTest, AFailedWriteNamesTheFileAndLeavesItWhole) {
    for (const auto fault : {Fault::Once, Fault::Lasting}) {
        int call = 1;
        for (;; ++call) {
            storage().write("a.xml", "the old bytes");
            host.files().failCall(call, fault);
            const auto error = errorOf([] { storage().write("a.xml", "the new bytes"); });
            const bool failed = host.files().hasFailed();
            host.files().repair();
            if (!failed) break;
            EXPECT_THAT(error, HasSubstr("a.xml"));
            EXPECT_THAT(*storage().read("a.xml"),
                        AnyOf("the old bytes", fault == Fault::Lasting ? "the new bytes" : ""));
        }
        EXPECT_GT(call, 4) << "a write takes a temporary file, two syncs and a rename";
        EXPECT_EQ(storage().read("a.xml"), "the new bytes");
        EXPECT_EQ(host.files().contents.size(), 1);
    }
}

TEST_F(StorageTest, NamesCanNotLeadOut) {
    for (const auto* name : {"", "..", "../a", "a/../../b", "/etc/passwd", "a/"}) {
        EXPECT_THROW(storage().write(name, "x"), StorageError) << name;
    }
    EXPECT_TRUE(host.files().contents.empty());
}

TEST(DiskStorage, TellsAMissingFileFromAnUnreadableOne) {
    std::string directory = testing::TempDir() + "storage-XXXXXX";
    ASSERT_NE(mkdtemp(directory.data()), nullptr);
    DiskFileSystem files;
    Storage disk(files, directory + "/new");

    EXPECT_EQ(disk.read("a"), std::nullopt);
    const std::string large(100'000, 'x');
    disk.write("a", large);
    EXPECT_EQ(disk.setAside("a"), "a.damaged");
    disk.write("a", "second");
    EXPECT_EQ(disk.setAside("a"), "a.damaged-2");
    EXPECT_EQ(disk.read("a.damaged"), large);

    std::filesystem::create_symlink("unmounted", directory + "/new/link");
    EXPECT_THROW((void)disk.read("link"), StorageError);
    EXPECT_THROW(disk.write("link", "x"), StorageError);
    std::filesystem::remove_all(directory);
}

TEST_F(StorageTest, SettingsSurviveARestartWithTheirKinds) {
    const NamedValues records{{"a/b", " 1 "}, {"n", 0.1}, {"flag", true}};
    auto store = SettingsStore::open("../user", "/");
    store->records() = records;
    EXPECT_EQ(SettingsStore::open("../user", "/"), store);
    store->flush();

    restart();
    EXPECT_EQ(SettingsStore::open("../user", "/")->records(), records);
    EXPECT_TRUE(SettingsStore::open("../user")->records().empty());
}

TEST_F(StorageTest, DamagedSettingsAreKeptAside) {
    storage().write("settings/user.xml", "<settings");
    SettingsStore::open("user")->flush();
    EXPECT_THAT(host.takeErrors(), ElementsAre(HasSubstr("user.xml.damaged")));
    EXPECT_EQ(storage().read("settings/user.xml.damaged"), "<settings");
}

}  // namespace
}  // namespace tw
