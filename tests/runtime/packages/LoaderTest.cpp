/*
 * Runs loaders against a local server, files and bytes in memory, and checks how each load ends. A
 * load only advances while the host's loop is driven, so tests start it, pump or advance the
 * clock, and then look at what the listeners recorded. Progress keeps just the latest report,
 * while endings pile up in a list, so a load that ends twice or should have stayed silent is
 * noticed.
 */
#include <filesystem>
#include <fstream>

#include "runtime/display/Bitmap.h"
#include "runtime/object/Numbers.h"
#include "runtime/packages/Loader.h"
#include "runtime/packages/Package.h"
#include "runtime/time/Loop.h"
#include "support/LoopbackServer.h"
#include "support/ProgramTest.h"
#include "support/TestPackage.h"

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Loaders : public ProgramTest {
protected:
    template <class Kind>
    Ref<Kind> watched() {
        auto loader = make<Kind>();
        // The listener captures the fixture and tells the events apart by their C++ type: progress
        // overwrites the last text, an error adds its message, and a completion adds its type
        // name.
        const Listener record([this](Event& event) {
            if (const auto* step = dynamic_cast<ProgressEvent*>(&event)) {
                progress = formatNumber(step->bytesLoaded()) + " of " + formatNumber(step->bytesTotal());
            } else {
                const auto* error = dynamic_cast<LoadErrorEvent*>(&event);
                ends.push_back(error ? error->message() : event.type());
            }
        });
        for (const auto type : {Event::COMPLETE, ProgressEvent::PROGRESS, LoadErrorEvent::LOAD_ERROR}) {
            loader->addEventListener(type, record);
        }
        return loader;
    }

    /// The text at an address, or the error's message.
    std::string fetch(const std::string& address) {
        const auto loader = watched<TextLoader>();
        loader->load(*make<Request>(address));
        // Nothing arrives unless the loop runs, so this pumps it until the load has ended in
        // either way.
        runUntil(host, [&] { return !loader->loading(); });
        // The argument of value_or is evaluated even when there is text. That works because a
        // successful load has already added "complete" to the endings.
        return loader->text().value_or(ends.back());
    }

    Ref<TextLoader> stalledLoader() {
        server.stall("/slow", "12345678");
        auto loader = watched<TextLoader>();
        loader->load(*make<Request>(server.address("/slow")));
        // Returns in the middle of the load, with half of the eight bytes received and the loader
        // still waiting for the rest.
        runUntil(host, [&] { return progress == "4 of 8"; });
        return loader;
    }

    LoopbackServer server;
    std::string progress;
    std::vector<std::string> ends;
};

TEST_F(Loaders, DecodeBytesLaterAndForgetTheLoadThatANewOneReplaces) {
    const auto loader = watched<ContentLoader>();
    // The junk is replaced before the loop runs, so it is never reported as damaged. Just one
    // ending is recorded, and the content is still empty until the host settles.
    loader->loadBytes(Bytes("junk"));
    loader->loadBytes(packageOf("<clip class='A'/>"));
    EXPECT_FALSE(loader->content());
    host.settle();
    EXPECT_THAT(ends, ElementsAre("complete"));
    EXPECT_TRUE(as<Package>(loader->content())->domain()->findClass("A"));

    loader->loadBytes(Bytes(make<BitmapData>(3, 2)->encodePng()));
    host.settle();
    EXPECT_EQ(as<Bitmap>(loader->content())->width(), 3);

    loader->loadBytes(Bytes("junk"));
    host.settle();
    EXPECT_THAT(ends.back(), HasSubstr("damaged"));
    // A failed load also drops the bitmap that the previous one left, so old content is not
    // mistaken for new.
    EXPECT_FALSE(loader->content());
}

TEST_F(Loaders, LiveUntilTheyEndAndReportAnErrorThatNobodyHears) {
    const auto start = [&] {
        const auto loader = make<TextLoader>();
        loader->load(*make<Request>(server.address("/missing")));
        // The only strong reference ends with this lambda. The pending load has to keep the loader
        // alive by itself and let go of it at the end.
        return Weak<Loader>(loader);
    };
    const auto loader = start();
    runUntil(host, [&] { return loader.expired(); });
    // With no listener for the error, it goes to the host's error list.
    EXPECT_THAT(host.takeErrors(), ElementsAre(HasSubstr("/missing")));
    EXPECT_FALSE(loop().nextWork());
}

TEST_F(Loaders, FetchFromAServerAndThroughARedirect) {
    const std::string large(300'000, 'x');
    server.serve("/large", large);
    server.serve("/empty", "");
    server.redirect("/old", "/large");
    EXPECT_EQ(fetch(server.address("/old")), large);
    EXPECT_EQ(progress, "300000 of 300000");
    EXPECT_EQ(fetch(server.address("/empty")), "");
    // An empty body still reports progress, or the text of the large load would remain here.
    EXPECT_EQ(progress, "0 of 0");
}

TEST_F(Loaders, ReadFilesButNotAtAServersBidding) {
    const std::string path = testing::TempDir() + "loader test " + std::to_string(getpid());
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // first load.
    std::ofstream(path) << "naïve";
    const std::string address = "file://" + testing::TempDir() + "loader%20test%20" + std::to_string(getpid());
    server.redirect("/trap", address);

    EXPECT_EQ(fetch(address), "naïve");
    // For a file, the query after the path is ignored.
    EXPECT_EQ(fetch(std::filesystem::relative(path).string() + "?12"), "naïve");
    // The file still exists at this point, so this failure comes from the redirect and not from a
    // missing file.
    EXPECT_THAT(fetch(server.address("/trap")), HasSubstr("Can not load"));
    std::filesystem::remove(path);
    EXPECT_THAT(fetch(address), HasSubstr("Can not load"));
}

TEST_F(Loaders, FailOnABadStatusABrokenBodyAndAForeignScheme) {
    server.breakOff("/half", "12345678");
    EXPECT_THAT(fetch(server.address("/missing")), HasSubstr("404"));
    EXPECT_THAT(fetch(server.address("/half")), HasSubstr("Can not load"));
    // Cutting off the four letters of "http" keeps the host and path and swaps the scheme. The
    // request list below proves that this load did not reach the server.
    EXPECT_THAT(fetch("gopher" + server.address("/half").substr(4)), HasSubstr("Can not load"));
    EXPECT_THAT(server.requests(), ElementsAre("/missing", "/half"));
}

TEST_F(Loaders, TimeOutWhenNothingArrives) {
    const auto loader = stalledLoader();
    // The two steps bracket the limit: still loading at 29.9 seconds, timed out by 30.1 seconds.
    host.advanceTime(29'900);
    EXPECT_TRUE(loader->loading());
    host.advanceTime(200);
    EXPECT_THAT(ends, ElementsAre(HasSubstr("timed out")));
}

TEST_F(Loaders, FallSilentWhenCancelledEvenByAListener) {
    const auto loader = stalledLoader();
    loader->cancel();
    EXPECT_FALSE(loop().nextWork());

    // The loader can be used again after a cancel. This time its own progress listener cancels it
    // during the load, which must leave no text and signal no completion.
    loader->addEventListener(ProgressEvent::PROGRESS, {loader.get(), &Loader::cancel});
    loader->loadBytes(Bytes("text"));
    host.advanceTime(60'000);
    EXPECT_THAT(ends, ElementsAre());
    EXPECT_FALSE(loader->text());
}

}  // namespace
}  // namespace tw
