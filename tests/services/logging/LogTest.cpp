/*
 * Checks the path of a log entry from a logger through categories, targets and formats, and the
 * program log built on top of it with its menu, shortcuts and saved files. The host's clock is
 * fixed, so time stamps can be compared exactly. Some tests collect output in a string through
 * their own target, others read the text that TWLog keeps or the files and clipboard of the
 * simulated device. Calls to the surrounding page are covered as well, since they report through
 * the same log.
 */
#include "runtime/display/BitmapData.h"
#include "runtime/display/ContextMenu.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "services/logging/ContextMenuTarget.h"
#include "services/logging/ExpressionFormat.h"
#include "services/logging/Log.h"
#include "services/logging/TWLog.h"
#include "services/network/External.h"
#include "services/time/TimeSynchronizer.h"
#include "services/tools/BuildInfo.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

/// 1 March 2024, 08:05:03.007 UTC.
constexpr double MORNING = 1'709'280'303'007;

// Appends each formatted entry to a string owned by the test, without a separator. It holds only a
// reference, so the string must outlive the target.
class Notes : public AbstractTarget {
public:
    Notes(std::string& lines, const std::string& expression) : _lines(lines) {
        AbstractTarget::setFormat(std::make_shared<ExpressionFormat>(expression));
    }

protected:
    void logString(const std::string& text) override { _lines += text; }

private:
    std::string& _lines;
};

class Logging : public ProgramTest {
protected:
    // The offset of 60 minutes turns 08:05 UTC into the local 09:05 that the expected texts show.
    Logging() { host.setWallTime(MORNING, 60); }

    void start() {
        TWLog::initialize(application, "mobile");
        TWLog::setEnabled(true);
        stage().addChild(application);
    }

    Ref<Container> application = make<Container>();
    std::string lines;
};

TEST_F(Logging, DeliversFromTheCategoryUpToTheRoot) {
    const auto first = make<Notes>(lines, "1");
    Log::addTarget(first);
    Log::addTarget(first, "a");
    Log::addTarget(make<Notes>(lines, "2"), "a");
    // Adding a target again moves it to the end of its category. Category a then holds 2 before 1,
    // and the root adds another 1, giving "211"; the target of the sibling a.c hears nothing.
    Log::addTarget(first, "a");
    Log::addTarget(make<Notes>(lines, "x"), "a.c");
    Log::getClassLogger(Class("a.b::Name"))->debug("m", "s");
    EXPECT_EQ(lines, "211");
    for (const std::string category : {"a..b", ".a", "a.", "a-b"}) {
        EXPECT_EQ(errorOf([&] { Log::removeTargets(category); }), "Incorrect category value \"" + category + "\"");
    }
}

TEST_F(Logging, FillsATemplateOnceInLocalOrServerTime) {
    ExpressionFormat format("{date} {time} {{level}} {category} {other} {message}");
    const LogEvent event("s", "{time}", LogLevel::FATAL, "a.b");
    // The template is filled in a single pass: a message that reads {time} stays as it is, an
    // unknown name keeps its braces, and the outer braces around {level} survive.
    EXPECT_EQ(format.format(event), "01/03/2024 09:05:03.007 {FATAL} a.b {other} {time}");
    format.setUseServerTime(true);
    host.advanceTime(50);
    // Without a synchronised server, its clock starts at zero and has run for 50 ms. The local
    // offset still applies, hence 01:00.
    EXPECT_THAT(format.format(event), testing::StartsWith("01/01/1970 01:00:00.050"));
}

TEST_F(Logging, KeepsTheLatestLinesFromTheFirstGoodInitialisationOn) {
    TWLog::info("lost", "s");
    EXPECT_EQ(errorOf([] { TWLog::initialize(nullptr, "a"); }), "Logger should be initialized with not null container");
    EXPECT_EQ(errorOf([] { TWLog::initialize(share(stage()), "a"); }),
              "Container of logger should not be an instance of Stage");
    TWLog::initialize(application, "mobile");
    TWLog::warn(1.5, classSender<External>());
    EXPECT_EQ(TWLog::getLog(), "[WARN] 09:05:03.007 [class External]: 1.5\n");
    for (int line = 0; line < 5000; ++line) TWLog::info(line, application);
    EXPECT_THAT(TWLog::getLog(), testing::StartsWith("[INFO] 09:05:03.007 [object Container]: 0\n"));
}

TEST_F(Logging, OffersItsMenuAndKeysOnlyWhileEnabled) {
    start();
    TWLog::info("hello", "s");
    // Enabling twice must not add the menu items twice.
    TWLog::setEnabled(true);
    ASSERT_EQ(application->contextMenu()->customItems.size(), 6U);
    application->contextMenu()->customItems[0]->select();
    EXPECT_EQ(host.device().clipboard, TWLog::getLog());
    TWLog::setEnabled(false);
    host.keyboard().press('L', {.shift = true, .alt = true});
    EXPECT_TRUE(application->contextMenu()->customItems.empty());
    EXPECT_TRUE(host.device().savedFiles.empty());
}

TEST_F(Logging, SavesOncePerKeyPressAndLeavesACapitalLToAnInputField) {
    start();
    TWLog::info("hello", "s");
    const auto field = make<TextField>();
    field->setType(TextFieldType::Input);
    stage().setFocus(application->addChild(field));
    host.keyboard().press('L', {.alt = true});
    // Shift and L would save a picture, but with an input field in focus it is ordinary typing, so
    // the log saved by Alt and L remains the only file.
    host.keyboard().press('L', {.shift = true});
    const auto& files = host.device().savedFiles;
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(files[0].name, "d2024.3.1_v5.4." + std::to_string(BuildInfo::revision()) + "___log.txt");
    EXPECT_EQ(files[0].bytes, TWLog::getLog());
    EXPECT_THAT(BuildInfo::date().value_or(""), testing::MatchesRegex("....-..-.."));

    stage().setFocus(nullptr);
    application->graphics().beginFill(0x123456);
    application->graphics().drawRect(0, 0, 10, 10);
    application->graphics().endFill();
    host.keyboard().press('L', {.shift = true});
    ASSERT_EQ(files.size(), 2U);
    const auto picture = BitmapData::decodePng(files[1].bytes);
    EXPECT_EQ(picture->rect(), (Rect{0, 0, 800, 600}));
    EXPECT_EQ(picture->getPixel32(5, 5), 0xFF123456U);
    // Places where nothing was drawn stay fully transparent in the picture.
    EXPECT_EQ(picture->getPixel32(400, 300), 0U);
}

TEST_F(Logging, RecordsHostCallsAndTheirFailures) {
    Log::addTarget(make<Notes>(lines, "<{level}>{message}"), "com.tarnwick");
    EXPECT_TRUE(External::call("f", {1024, nullptr, 600}).isNone());
    External::listen("g", Function([](const Values&) { return Value(); }));
    // Without a page, call and listen log an error instead of throwing, and a null argument is
    // written as nothing between its commas. The heading is padded to 71 characters: 20 of text
    // and 51 signs here, 22 and 49 for the return.
    EXPECT_EQ(lines, "<INFO>\n\n=== [External call] " + std::string(51, '=') +
                         "\nf(1024,,600)\n"
                         "<ERROR>Can not call external function: f(1024,,600)<ERROR>Can not add external callback: g");

    host.device().page.emplace().functions.emplace("f", Function([](const Values& got) {
                                                       // Numbers reach the page as text, while null stays
                                                       // null.
                                                       return Value(got == Values{"7", nullptr});
                                                   }));
    EXPECT_EQ(External::call("f", {7, nullptr}), Value(true));
    EXPECT_THAT(lines, testing::EndsWith("=== [External return] " + std::string(49, '=') + "\ntrue\n"));
}

TEST_F(Logging, SavesOnceWhileAHeldKeyRepeats) {
    start();
    for (int repeat = 0; repeat < 3; ++repeat) {
        // Sent directly, these key-downs have no key-up between them, as when a key is held. The
        // save is armed again only by the key-up below.
        application->dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_DOWN, 'L', {.alt = true}));
    }
    EXPECT_EQ(host.device().savedFiles.size(), 1U);
    application->dispatchEvent(KeyboardEvent(KeyboardEvent::KEY_UP, 'L', {}));
    host.keyboard().press('L', {.alt = true});
    EXPECT_EQ(host.device().savedFiles.size(), 2U);
}

TEST_F(Logging, TellsNothingOfTheBuildingMachine) {
    EXPECT_EQ(BuildInfo::user(), "");
    EXPECT_EQ(BuildInfo::url(), "");
    // The pattern must match the whole text, so nothing beyond the build words, a name and a
    // version can slip in.
    EXPECT_THAT(BuildInfo::log(), testing::MatchesRegex("[A-Za-z]* build with [A-Za-z]+ [0-9.]+\n"));
}

}  // namespace
}  // namespace tw
