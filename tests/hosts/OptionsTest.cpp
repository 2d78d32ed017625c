/*
 * Checks what Options::parse makes of a command line: the window it asks for, or the words of the
 * error that refuses it.
 */
#include "hosts/desktop/Options.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using Arguments = std::vector<const char*>;

TEST(Options, AskForTheFullScreenUnlessAWindowIsGiven) {
    EXPECT_EQ(Options::parse({}).window, std::nullopt);
    EXPECT_EQ(Options::parse(Arguments{"--window", "1280x720"}).window, (WindowSize{1280, 720}));
}

TEST(Options, NameWhatIsWrongWithThem) {
    // Missing, zero, negative, surplus and fractional parts are refused, as are a width of 9000
    // and a number too large for an int.
    for (const char* size : {"", "800", "800x", "0x600", "-8x6", "8x6x4", "8.5x6", "9000x600", "99999999999x1"}) {
        EXPECT_THAT(errorOf([&] {
                        return Options::parse(Arguments{"--window", size});
                    }),
                    testing::StartsWith("\"" + std::string(size) + "\" is no window size"));
    }
    EXPECT_EQ(errorOf([] { return Options::parse(Arguments{"--window"}); }), "--window needs a size");
    EXPECT_EQ(errorOf([] { return Options::parse(Arguments{"-w"}); }), "Unknown option \"-w\"");
}

}  // namespace
}  // namespace tw
