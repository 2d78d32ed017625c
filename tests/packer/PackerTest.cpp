/*
 * Checks which files the packer compresses, that the time zone leaves no trace in its output, and
 * that a folder packs to the same bytes as its entries given directly.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/packer/Packer.h"

namespace tw::tools {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(Packer, CompressesOnlyWhatIsNotCompressedAlready) {
    // Equal bytes shrink to very little, so finding all of them in a package shows that they were
    // stored as they are.
    const std::string content(1000, 'x');
    EXPECT_THAT(pack({{"a.ogg", content}}), HasSubstr(content));
    EXPECT_THAT(pack({{"a.png", content}}), HasSubstr(content));
    EXPECT_LT(pack({{"a.svg", content}}).size(), 200);
}

TEST(Packer, GivesTheSameBytesInEveryTimeZone) {
    // The sign is reversed in this notation: the zones are UTC+11 and UTC-8, so their local times
    // differ by 19 hours.
    setenv("TZ", "EAST-11", 1);
    const auto east = pack({{"a.svg", "a"}});
    setenv("TZ", "WEST+8", 1);
    EXPECT_EQ(pack({{"a.svg", "a"}}), east);
    unsetenv("TZ");
}

TEST(Packer, PacksAFolderByRelativePathsOnceItHasAManifest) {
    const fs::path scratch = SCRATCH_FOLDER;
    fs::remove_all(scratch);
    fs::create_directories(scratch / "in/art");
    // The nameless stream closes at the end of the statement, so the file is complete before it is
    // packed.
    std::ofstream(scratch / "in/art/a.svg") << "a";
    const auto output = scratch / "out/a.pak";
    EXPECT_THROW(packFolder(scratch / "in", output), std::runtime_error);
    EXPECT_FALSE(fs::exists(output));

    std::ofstream(scratch / "in/manifest.xml") << "<package/>";
    packFolder(scratch / "in", output);
    std::ostringstream written;
    written << std::ifstream(output, std::ios::binary).rdbuf();
    EXPECT_EQ(written.str(), pack({{"art/a.svg", "a"}, {"manifest.xml", "<package/>"}}));
}

}  // namespace
}  // namespace tw::tools
