/*
 * Drives resource managers, remote package loaders, batches and single resources, and checks what
 * they hold, which source wins and how often COMPLETE is reported. Sources made by the fixture's
 * factory raise one shared counter, so a test that watches several of them reads a sum. Work that
 * ends later is moved on by settling the host or, where a loopback server takes part, by running
 * until the counter reaches the expected number. Assertions placed before that step pin down what
 * must still be pending.
 */
#include "fixtures/TestLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/object/EmbeddedFiles.h"
#include "runtime/object/Error.h"
#include "runtime/packages/LoadEvents.h"
#include "runtime/packages/Package.h"
#include "runtime/packages/Request.h"
#include "services/ServiceClasses.h"
#include "services/logging/TWLog.h"
#include "services/resources/AbstractResourceManager.h"
#include "services/resources/AssetsLoader.h"
#include "services/resources/ExternalLoader.h"
#include "services/resources/ResourceHolder.h"
#include "services/resources/ResourceLibrary.h"
#include "support/LoopbackServer.h"
#include "support/ProgramTest.h"
#include "support/TestPackage.h"

namespace tw {
namespace {

using testing::ContainsRegex;

// Hands its constructor values to the loader through the overridden getters. The folder is a plain
// field because a server's address is known only at run time, so it has to be set before
// loadResources is called.
struct Manager : AbstractResourceManager {
    explicit Manager(Values entries, std::optional<std::string> themeName = {})
        : entries(std::move(entries)), themeName(std::move(themeName)) {}

    Value resources() const override { return Value::newList(entries); }
    std::optional<std::string> theme() const override { return themeName; }
    std::string url() const override { return folder; }

    Values entries;
    std::optional<std::string> themeName;
    std::string folder;
};

struct Holder : ResourceHolder {
    explicit Holder(const NamedValues& members) : ResourceHolder("test::Holder") {
        for (const auto& [name, value] : members) hold(name, value);
    }
};

class ResourceLoading : public ProgramTest {
protected:
    ResourceLoading() : ProgramTest(registerServiceClasses) {}

    // The listener is attached before the caller can start a load, so a completion dispatched from
    // inside the load call is counted too. It captures only the fixture, not the source, and so
    // adds no reference from the source to itself.
    template <class T, class... Arguments>
    Ref<T> watched(Arguments... arguments) {
        auto source = make<T>(arguments...);
        source->addEventListener(Event::COMPLETE, Listener([this](Event&) { ++completions; }));
        return source;
    }

    static Value holder(const NamedValues& members) { return make<Holder>(members); }
    static ClassRef package(const std::string& definitions) {
        return defineMovieAsset("test::Package", packageOf(definitions));
    }

    int completions = 0;
};

TEST_F(ResourceLoading, CompletesAtOnceWhenAllIsPresent) {
    // The null entry is passed over and the nested list is opened in its place. Its holder
    // therefore comes before the last one, and a is 1, not 2.
    const auto manager = watched<Manager>(Values{nullptr, Value::newList({holder({{"a", 1}})}), holder({{"a", 2}})});
    manager->loadResources();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager->getResourceLibrary()->getObject("a"), Value(1));

    // A plain manager that is given nothing to load also completes within the call, which takes
    // the counter from 1 to 2.
    watched<AbstractResourceManager>()->loadResources();
    EXPECT_EQ(completions, 2);
}

TEST_F(ResourceLoading, KeepsPackagesInTheirPlacesAndPassesOverADamagedOne) {
    const auto packages = make<Manager>(
        Values{defineMovieAsset("test::Junk", Bytes("junk")), package("<clip class='a'/><clip class='b'/>")});
    // Both names are contested: a by the first holder and the package, b by the package and the
    // last holder. The place in the list decides, not the time of arrival: the package is ready
    // last, yet its b still beats the holder behind it. The junk entry before it adds nothing and
    // stops nothing.
    const auto manager = watched<Manager>(Values{holder({{"a", 1}}), packages, holder({{"b", 2}})});
    manager->loadResources();
    // The library appears only once the nested manager is done, so a caller can't see a
    // half-filled one.
    EXPECT_FALSE(manager->getResourceLibrary());
    host.settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager->getResourceLibrary()->getObject("a"), Value(1));
    EXPECT_TRUE(manager->getResourceLibrary()->getObject("b").as<Clip>());
}

TEST_F(ResourceLoading, FilesResourcesUnderEachOfTheirThemes) {
    const auto themed = [](const char* theme, const NamedValues& members) {
        return make<Manager>(Values{holder(members)}, theme);
    };
    // With night as the current theme, a is 2 because the first night entry beats the later
    // dusk|night one. The value of b is 3, since a themed entry beats the unthemed 1. For c no
    // night entry exists, so the unthemed 1 is used and the 4 filed under day is ignored.
    const auto manager = make<Manager>(Values{themed("", {{"a", 1}, {"b", 1}, {"c", 1}}), themed("day", {{"c", 4}}),
                                              themed("night", {{"a", 2}}), themed("dusk|night", {{"a", 3}, {"b", 3}})},
                                       "night");
    manager->loadResources();
    const auto library = as<IThemeResourceLibrary>(manager->getResourceLibrary());
    EXPECT_EQ((Values{library->getObject("a"), library->getObject("b"), library->getObject("c")}), (Values{2, 3, 1}));
    // The joined name is recognised as a whole, while its part dusk alone is not.
    EXPECT_TRUE(library->themeExist("dusk|night"));
    EXPECT_FALSE(library->themeExist("dusk"));
}

TEST_F(ResourceLoading, RefusesWhatIsNoPackage) {
    // Each call builds a new watched manager, so a completion reported despite the error would
    // show up in the counter checked at the end.
    const auto errorFor = [&](const Value& entry) {
        return errorOf([&] { watched<Manager>(Values{entry})->loadResources(); });
    };
    // Being derived from a package class isn't enough for a class entry. An instance, as in the
    // next check, is turned down with a different message.
    EXPECT_EQ(errorFor(Class::define("test::Derived", package(""), {})),
              "Resource type [class Derived] is not supported");
    EXPECT_EQ(errorFor(make<Clip>()), "Can not process pak resource [object Clip]");
    EXPECT_EQ(completions, 0);
}

TEST_F(ResourceLoading, FormsTheAddressOfARemotePackage) {
    // The marker is cut out, the first dot becomes an underscore and .pak is appended. An empty
    // revision drops its question mark.
    EXPECT_EQ(make<UploadedResource>("upload://skins.main?")->url(), "skins_main.pak");
    // The marker is removed even from the middle of the text, and the folder is put in front with
    // a slash.
    EXPECT_EQ(make<UploadedResource>("my upload://skins.main?12", "assets")->url(), "assets/my skins_main.pak?12");
    // Only the first dot is replaced, so a.b.c becomes a_b.c. The revision ends at the second
    // question mark, which drops the x.
    EXPECT_EQ(make<ToLoadResource>("load://a.b.c?3?x")->url(), "a_b.c.pak?3");
    // A marker after the "?" belongs to the revision as well as being taken out of the base.
    EXPECT_EQ(make<UploadedResource>("skins.main?upload://12")->url(), "skins_main.pak?upload://12");
    EXPECT_EQ(make<ToLoadResource>("a?load://?x")->url(), "a.pak?load://");
}

TEST_F(ResourceLoading, ProbesAndLoadsRemotePackagesAndLogsOneThatIsMissing) {
    const auto application = make<Container>();
    // The log has to be set up before loading, because the last check reads the error back from
    // it.
    TWLog::initialize(application, "test");
    const std::string skins(packageOf("<clip class='Skin'/>").view());
    const std::string extra(packageOf("<clip class='Extra'/>").view());
    LoopbackServer server;
    server.serve("/skins_main.pak?12", skins);
    server.serve("/extra.pak", extra);

    // The missing package stands first, so the test also shows that its failure doesn't hold up
    // the entries behind it.
    const auto manager =
        watched<Manager>(Values{"upload://missing", "load://extra", "upload://skins.main?12", holder({{"Skin", 1}})});
    manager->folder = server.address();
    std::pair<double, double> progress;
    // Each event overwrites the pair, so what remains is the state reported last.
    manager->addEventListener(ProgressEvent::PROGRESS, Listener([&](Event& event) {
                                  const auto& step = dynamic_cast<ProgressEvent&>(event);
                                  progress = {step.bytesLoaded(), step.bytesTotal()};
                              }));
    manager->loadResources();
    runUntil(host, [&] { return completions == 1; });

    const auto size = static_cast<double>(skins.size() + extra.size());
    // Both served packages count towards the progress, and the missing one adds to neither figure.
    EXPECT_EQ(progress, std::pair(size, size));
    EXPECT_TRUE(manager->getResourceLibrary()->hasClassDefinition("Skin"));
    EXPECT_FALSE(manager->getResourceLibrary()->hasClassDefinition("Extra"));
    EXPECT_THAT(TWLog::getLog(), ContainsRegex("ERROR[^\n]*missing.pak"));
}

TEST_F(ResourceLoading, ForgetsTheSizesOfAnEarlierListOfRemotePackages) {
    LoopbackServer server;
    server.serve("/a.pak", std::string(packageOf("").view()));
    const auto loader = watched<ExternalLoader>();
    loader->setUrl(server.address());
    loader->load({"load://a"});
    runUntil(host, [&] { return completions == 1; });
    // Without this check the zero below could also come from sizes that were never recorded.
    EXPECT_GT(loader->loadedSize(), 0);
    loader->load({});
    EXPECT_EQ(loader->totalSize() + loader->loadedSize(), 0);
}

TEST_F(ResourceLoading, CountsABatchAndLocksItMeanwhile) {
    const auto batch = watched<AssetsLoader>();
    batch->add(make<ImageResource>(package("")));
    batch->add(make<SimpleResource>(7));
    batch->load();
    // The simple resource is ready at once while the image waits for the host. The pending one
    // keeps its slot as null, so positions in the assets match the order of adding.
    EXPECT_EQ(batch->loaded(), 1);
    EXPECT_EQ(batch->assets(), (Values{nullptr, 7}));
    EXPECT_EQ(errorOf([&] { batch->clear(); }), "AssetsLoader is in progress");

    host.settle();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(batch->assets()[0].as<Package>());
    // Clearing is allowed again after completion, and the emptied batch then completes within
    // load.
    batch->clear();
    batch->load();
    EXPECT_EQ(completions, 2);
}

TEST_F(ResourceLoading, LoadsAResourceOnceUnlessItWasCleared) {
    const auto resource = watched<EmbeddedImageResource>(package(""));
    resource->load();
    // Clearing during a load drops its completion, so settling the host reports nothing.
    resource->clear();
    host.settle();
    EXPECT_EQ(completions, 0);

    resource->load();
    resource->load();
    host.settle();
    // Taken before the third load, so the comparison below shows that loading again doesn't
    // replace the data. The three calls since the clear report two completions in all.
    const Value first = resource->data();
    resource->load();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(resource->data(), first);
    EXPECT_THROW((void)make<EmbeddedImageResource>(7), Error);
}

TEST_F(ResourceLoading, TakesEmbeddedSourcesAtOnceAndRelaysOneCompletion) {
    installLibrary({{"note", R"(a\nb\\n)"}});
    classRegistry().add(Class::define("test::Picture", nullptr, [](const Values&) { return make<Bitmap>(); }));
    const auto holdsData = Class::define("Data", nullptr, [](const Values&) { return make<Object>(); }, {{"data", 5}});

    // The text is there without a call to load. Its single \n becomes a line break, while the
    // doubled backslash becomes one backslash and leaves the n after it a letter.
    EXPECT_EQ(make<TextResource>("note")->data(), Value("a\nb\\n"));
    EXPECT_EQ(make<TextResource>(holdsData)->data(), Value(5));
    const auto picture = watched<ImageResource>("test::Picture");
    picture->load();
    picture->load();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(picture->data().as<Bitmap>());
}

TEST_F(ResourceLoading, FetchesAnyOtherSourceAndCompletesEvenWhenThatFails) {
    installLibrary({});
    LoopbackServer server;
    server.serve("/text", R"(a\n)");
    const auto text = watched<TextResource>(server.address("/text"));
    const auto picture = watched<ImageResource>(make<Request>(server.address("/missing")));
    text->load();
    picture->load();
    // Both loads have been started, but nothing arrives until the host runs.
    EXPECT_TRUE(text->data().isNone());

    runUntil(host, [&] { return completions == 2; });
    // Fetched text keeps its backslash and n as two characters, unlike the embedded text in the
    // test above.
    EXPECT_EQ(text->data(), Value(R"(a\n)"));
    EXPECT_TRUE(picture->completed() && picture->data().isNone());
}

}  // namespace
}  // namespace tw
