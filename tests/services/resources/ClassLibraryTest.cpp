/*
 * Checks how resources are found by name and turned into the type a caller asks for: documents,
 * text formats, filters, bitmaps, clips and clips drawn into bitmaps. ClassLibrary is a static
 * front, so a test first installs a library or a package written as XML and then asks by name.
 * Other tests use the theme library and the table of class ids directly, to show their search
 * order. The last group plays raster clips and checks who owns the frames.
 */
#include "fixtures/TestLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Filters.h"
#include "runtime/object/EmbeddedFiles.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "runtime/xml/Xml.h"
#include "services/resources/BuilderLibraryShell.h"
#include "services/resources/ClassLibrary.h"
#include "services/resources/RasterClip.h"
#include "services/resources/ResourceLibrary.h"
#include "support/ProgramTest.h"
#include "support/TestPackage.h"

namespace tw {
namespace {

using testing::HasSubstr;

class ClassLibraries : public ProgramTest {
protected:
    // Packs the definitions as one movie asset, whose classes can then be looked up by their plain
    // names.
    static void installPackage(const std::string& definitions) {
        installResources({defineMovieAsset("test::Art", packageOf(definitions))});
    }

    static Ref<IResourceCollection> collectionOf(NamedValues entries) {
        return std::make_shared<SimpleResourceCollection>(Value::newMap(std::move(entries)));
    }
};

TEST_F(ClassLibraries, ParseADocumentAnewForEachCaller) {
    installLibrary({{"config", "<config a='1'/>"}});
    // The change goes to this caller's document only; the next call parses the text again and sees
    // 1.
    ClassLibrary::getXML("config")->setAttribute("a", "2");
    EXPECT_EQ(ClassLibrary::getXML("config")->attribute("a"), "1");
    EXPECT_EQ(ClassLibrary::getXML("fixtures::TestHolder_config")->name(), "config");
}

TEST_F(ClassLibraries, SayWhyALookupFails) {
    // No library has been set yet, so even a lookup that otherwise answers with null, as for
    // "nothing" below, throws.
    EXPECT_THAT(errorOf([] { (void)ClassLibrary::getTextFormat("early"); }), HasSubstr("early"));
    installLibrary({{"config", "<config/>"}, {"torn", "<config"}, {"number", 7}, {"Broken", classOfMaker([]() -> Value {
                                                                                      throw Error("no");
                                                                                  })}});
    EXPECT_EQ(errorOf([] { (void)ClassLibrary::getXML("nothing"); }), "Resource nothing does not exist");
    EXPECT_EQ(errorOf([] { (void)ClassLibrary::getObject("Broken"); }), "Can not create instance of Broken");
    EXPECT_EQ(errorOf([] { (void)ClassLibrary::getDisplayObject("config"); }),
              "Resource config is not instance of [class DisplayObject]");
    EXPECT_THROW((void)ClassLibrary::getXML("torn"), XmlError);

    // Finding a class does not create an instance, so the maker that throws does no harm here.
    EXPECT_TRUE(ClassLibrary::getClassDefinition("Broken"));
    EXPECT_FALSE(ClassLibrary::hasClassDefinition("number"));
    // A resource that is not a class is returned as it stands.
    EXPECT_EQ(ClassLibrary::getObject("number"), Value(7));
    EXPECT_FALSE(ClassLibrary::getTextFormat("nothing"));
    EXPECT_TRUE(ClassLibrary::getFilters("nothing").empty());
}

TEST_F(ClassLibraries, FallBackOnClassIdsOnlyOnceThereAreAny) {
    ClassLibrary::setLibrary(make<ResourceLibrary>());
    EXPECT_EQ(errorOf([] { (void)ClassLibrary::getClassDefinition("Sprite"); }), "Resource Sprite does not exist");

    // A name found among the resources wins over a class id, so Both is a Clip. Class ids serve
    // createObject() but do not count for hasClassDefinition(), and with them installed an unknown
    // name gives none instead of an error.
    installLibrary({{"Both", classFor<Clip>()}},
                   {classId("Sprite", classFor<Container>()), classId("Both", classFor<Bitmap>())});
    EXPECT_FALSE(ClassLibrary::hasClassDefinition("Sprite"));
    EXPECT_TRUE(ClassLibrary::createObject("Sprite").as<Container>());
    EXPECT_EQ(ClassLibrary::getClassDefinition("Both"), classFor<Clip>());
    EXPECT_TRUE(ClassLibrary::createObject("nothing").isNone());
}

TEST_F(ClassLibraries, NameClassesWithAndWithoutAPackage) {
    installPackage("<clip class='Bare'/>");
    EXPECT_EQ(ClassLibrary::getFullClassName(make<Clip>()), "runtime.display::Clip");
    EXPECT_EQ(ClassLibrary::getShortClassName(classFor<Clip>()), "Clip");
    // A class outside any package has no short name, which differs from an empty one.
    EXPECT_EQ(ClassLibrary::getShortClassName(ClassLibrary::getMovieClip("Bare")), std::nullopt);
}

TEST_F(ClassLibraries, ConvertBetweenBitmapsAndTheirData) {
    installPackage("<bitmap class='Shown' file='dot.png'/><bitmapData class='Pixels' file='dot.png'/>");
    EXPECT_EQ(ClassLibrary::getBitmapData("Shown")->width(), 2);
    EXPECT_EQ(ClassLibrary::getBitmap("Pixels")->width(), 2);

    // The width shows which argument the library passes: a first argument of 0 gives 0 + 5.
    // Without any argument, at(0) would throw.
    const auto sized = [](const Values& size) { return make<BitmapData>(size.at(0).toInt32() + 5, 1); };
    installLibrary({{"Sized", Class::define("Sized", nullptr, sized)}});
    EXPECT_EQ(ClassLibrary::getBitmapData("Sized")->width(), 5);
}

TEST_F(ClassLibraries, ReadFormatsFromTheDirectChildrenOfAContainer) {
    installPackage(R"(
        <container class="Styles">
          <container name="box"><text size="9"/></container>
          <text name="empty" size="20" embedFonts="true"/>
          <text name="word">UnderLine</text>
          <text name="tag">a &lt;U>b_1&lt;/u></text>
          <text name="phrase">&lt;u>two words&lt;/u></text>
        </container>)");
    // Only direct children count, so the size 9 inside the box is passed over and the first text
    // of the container itself gives 20.
    EXPECT_EQ(ClassLibrary::getTextFormat("Styles")->size, 20);
    EXPECT_TRUE(ClassLibrary::getEmbedFontsByStyle("Styles", "empty"));
    // Underlining is read from the content, whatever its case: either the word itself or u tags
    // around a single word. The space in "two words" rules the phrase out.
    EXPECT_EQ(ClassLibrary::getTextFormatByStyle("Styles", "word")->underline, true);
    EXPECT_EQ(ClassLibrary::getTextFormatByStyle("Styles", "tag")->underline, true);
    EXPECT_EQ(ClassLibrary::getTextFormatByStyle("Styles", "phrase")->underline, false);
    // The box exists but is not a text field, and the error names the container, not the style.
    EXPECT_EQ(errorOf([] { (void)ClassLibrary::getTextFieldByStyle("Styles", "box"); }),
              "Resource Styles does not exist");

    const auto glowing = ClassLibrary::getSprite("Styles");
    glowing->getChildAt(0)->setFilters({make<GlowFilter>()});
    installLibrary({{"glowing", glowing}});
    // The filter sits on a child, not on the container, and is still found; asked for by style,
    // only the named child counts.
    EXPECT_EQ(ClassLibrary::getFilters("glowing").size(), 1);
    EXPECT_TRUE(ClassLibrary::getFiltersByStyle("glowing", "word").empty());
}

TEST_F(ClassLibraries, SearchTheThemeThenTheTopListThenTheProgram) {
    const auto library = make<ThemeResourceLibrary>();
    // The null under b does not end the search, so b comes from the later collection, while a
    // stays with the collection added first.
    const auto first = collectionOf({{"a", 1}, {"b", nullptr}});
    library->addResourceCollection(first);
    library->addResourceCollection(nullptr);
    library->addResourceCollection(collectionOf({{"a", 2}, {"b", "<b/>"}, {"c", "<c"}}));
    EXPECT_EQ(library->getObject("a"), Value(1));
    EXPECT_EQ(library->getXML("b")->name(), "b");
    // Here broken text is reported as a wrong type, unlike the XmlError of ClassLibrary::getXML().
    EXPECT_EQ(errorOf([&] { (void)library->getXML("c"); }), "Resource c is not instance of [class XML]");

    library->setTheme("");
    EXPECT_FALSE(library->themeExist(""));
    // The theme has nothing of its own yet, so the general list answers. The lookup itself brings
    // the theme into being, which is why themeExist() changes.
    EXPECT_EQ(library->getObject("a"), Value(1));
    EXPECT_TRUE(library->themeExist(""));
    // While a theme is set, collections are added to that theme, and it is searched before the
    // general list.
    library->addResourceCollection(collectionOf({{"a", 3}}));
    EXPECT_EQ(library->getObject("a"), Value(3));

    library->setTheme(std::nullopt);
    library->removeResourceCollection(first);
    EXPECT_EQ(library->getObject("a"), Value(2));
    library->removeAllResourceCollections();
    EXPECT_THROW((void)library->getObject("a"), Error);
    // Classes of the program are found without any collection.
    EXPECT_TRUE(library->hasClassDefinition("runtime.display::Clip"));
}

TEST_F(ClassLibraries, ResolveClassIdsThroughAChainOfTables) {
    const auto next = make<BuilderLibraryShell>();
    next->setClasses(parseXmlFragment("<c alias='Inner' name='runtime.display::Clip'/><c alias='XML' name=''/>"));
    const auto table = make<BuilderLibraryShell>();
    table->setLibrary(next);
    // The later entry for Outer replaces the Bitmap. Its target is only a name, which the next
    // table resolves to Clip.
    table->setClasses(Value::newList({classId("Outer", classFor<Bitmap>()), classId("Outer", "Inner")}));
    EXPECT_EQ(table->getDefinition("Outer").asClass(), classFor<Clip>());
    EXPECT_EQ(table->getDefinition("XML").toString(), "[class XML]");
    EXPECT_TRUE(table->getDefinition("runtime.display").isNone());

    // Tearing down a table also empties the one it leads to. Program classes remain, and a dot
    // works in place of the double colon.
    table->destructor();
    EXPECT_TRUE(next->getDefinition("Inner").isNone());
    EXPECT_TRUE(table->getDefinition("Outer").isNone());
    EXPECT_EQ(table->getDefinition("runtime.display.Clip").asClass(), classFor<Clip>());
}

class RasterClips : public ClassLibraries {
protected:
    static constexpr std::uint32_t RED = 0xFFFF0000;
    static constexpr std::uint32_t GREEN = 0xFF00FF00;

    // Lamp has a red frame 1 and a frame 2 labelled green, both 2 wide with the same origin, so
    // one pixel tells them apart. Empty has no content of its own.
    RasterClips() {
        installPackage(R"(
            <clip class="Lamp">
              <frame><shape file="red.svg" bounds="-2 -1 2 1"/></frame>
              <frame label="green"><bitmap file="dot.png" x="-2" y="-1"/></frame>
            </clip>
            <clip class="Empty"/>)");
    }

    static std::uint32_t colorOf(const Ref<RasterClip>& clip) { return clip->bitmapData()->getPixel32(1, 0); }
};

TEST_F(RasterClips, PlayOneFrameAtATimeAndWrapAround) {
    const auto clip = ClassLibrary::getRasterClip("Lamp");
    EXPECT_FALSE(clip->bitmapData());
    clip->gotoAndPlay("green");
    // A second play() must not double the speed: from frame 2 of 2, one step wraps round to red,
    // whereas two steps would land on green again.
    clip->play();
    EXPECT_EQ(colorOf(clip), GREEN);
    host.advanceFrames(1);
    EXPECT_EQ(colorOf(clip), RED);
    clip->stop();
    host.advanceFrames(1);
    EXPECT_EQ(colorOf(clip), RED);

    // Frames count from 1 to 2, so 0, 3, a fraction and an unknown label all show nothing.
    for (const Value& frame : Values{0, 3, 1.5, "nonsense"}) {
        clip->gotoAndStop(frame);
        EXPECT_FALSE(clip->bitmapData()) << frame.toString();
    }
}

TEST_F(RasterClips, AreBuiltOnceForEachIdAndOwnTheirFrames) {
    const auto source = ClassLibrary::getMovieClip("Lamp");
    source->setScaleX(3);
    source->setY(40);
    // Stores the frames drawn from Lamp under the id Empty. Later requests for that id get these
    // frames instead of drawing the clip named Empty.
    const auto first = ClassLibrary::getRasterByClip("Empty", *source);
    first->destructor();
    EXPECT_THROW((void)first->totalFrames(), Error);

    const auto second = ClassLibrary::getRasterClip("Empty");
    second->gotoAndStop(1);
    // The scale of the source is drawn in, 2 * 3 = 6, and its y of 40 does not push the picture
    // out of the bitmap. The frames also outlive the first clip, which was torn down above.
    EXPECT_EQ(second->width(), 6);
    EXPECT_EQ(second->bitmapData()->getPixel32(0, 0), RED);
    EXPECT_EQ(second->bitmapData()->getPixel32(5, 0), RED);

    // Animations belong to their manager, so a new one knows none.
    EXPECT_THROW((void)RasterManager().getAnimation("Empty"), Error);
    EXPECT_THAT(errorOf([] { (void)ClassLibrary::getRasterClip("nothing"); }), HasSubstr("nothing"));
}

TEST_F(RasterClips, ShowNothingForAMissingFrameAndTearDownOverSharedOnes) {
    const RasterClip::Frames frames{make<BitmapData>(2, 1), nullptr};
    const auto clip = make<RasterClip>("given", frames);
    const auto copy = clip->clone();
    copy->gotoAndStop(2);
    EXPECT_FALSE(copy->bitmapData());

    clip->play();
    // Both clips refer to the same bitmap. Tearing down the other one first means that the playing
    // clip must cope with frames that are already disposed of.
    make<RasterClip>("other", frames)->destructor();
    clip->destructor();
    EXPECT_FALSE(clip->bitmapData());
}

}  // namespace
}  // namespace tw
