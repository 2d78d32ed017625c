/*
 * Builds packages from short manifests, creates the classes they define and checks the resulting
 * objects, or the message when a package is refused. A manifest turns into a ClassDomain whose
 * classes create display objects, sounds and pictures on demand. Most faults are found while the
 * domain is constructed, so the refusal cases never create an object. The exception is a package
 * in permanent bytes, whose embedded files are checked on use.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/object/Class.h"
#include "runtime/object/Texts.h"
#include "runtime/packages/Archive.h"
#include "runtime/packages/Package.h"
#include "runtime/sound/Sound.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextFormat.h"
#include "support/ProgramTest.h"
#include "support/TestPackage.h"
#include "tools/packer/Packer.h"

namespace tw {
namespace {

using testing::HasSubstr;

class Packages : public ProgramTest {
protected:
    /// An instance of the class "A", which outlives its package.
    template <class T>
    static Ref<T> instanceOf(const std::string& definitions) {
        // The domain is a temporary that is gone after this statement, so the instance has to hold
        // on to whatever it still needs, such as files for later frames.
        return ClassDomain(packageOf(definitions)).findClass("A")->create().as<T>();
    }

    static std::string loadError(const Bytes& zip) {
        // Constructing the domain is the whole check. A package that loads yields "no error".
        return errorOf([&] { ClassDomain domain(zip); });
    }
};

TEST_F(Packages, PlaceAndDrawTheChildrenOfAContainer) {
    const auto skin = instanceOf<Clip>(R"(
        <container class="A" grid="2 2 4 4">
          <shape file="red.svg" bounds="0 0 8 8"/>
          <instance of="Dot" name="dot" x="10" y="3" scaleX="2"/>
        </container>
        <bitmap class="Dot" file="dot.png"/>)");
    // The shape covers x from 0 to 8. The dot is 2 pixels wide, doubled by scaleX and placed at
    // 10, so it ends at 14. Dot is defined after the container that uses it.
    EXPECT_EQ(skin->bounds(), (Rect{0, 0, 14, 8}));
    EXPECT_EQ(skin->scale9Grid(), (Rect{2, 2, 4, 4}));
    EXPECT_EQ(skin->getChildByName("dot")->classOf()->qualifiedName(), "Dot");

    const auto picture = make<BitmapData>(14, 8, true, 0);
    picture->draw(*skin);
    EXPECT_EQ(picture->getPixel32(4, 4), 0xFFFF0000);
    // Column 9 lies in the gap between shape and dot. Column 13 is the dot's last one and would be
    // empty without the scaling.
    EXPECT_EQ(picture->getPixel32(9, 3), 0);
    EXPECT_EQ(picture->getPixel32(13, 3), 0xFF00FF00);
}

TEST_F(Packages, GiveEachNamedChildAClassThatMakesItsPictureAndLeaveInputToIt) {
    const auto skin = instanceOf<Clip>(R"(
        <container class="A">
          <container name="up"><container><shape file="red.svg" bounds="1 2 3 4"/></container></container>
        </container>)");
    // The named child has a class of its own, and an instance of it repeats the child's picture.
    const auto copy = skin->getChildByName("up")->classOf()->create().as<Clip>();
    EXPECT_EQ(copy->bounds(), (Rect{1, 2, 3, 4}));
    EXPECT_TRUE(skin->getChildByName("up")->mouseEnabled());
    // The unnamed inner container takes no mouse input, so that events go to the named part around
    // it.
    EXPECT_FALSE(copy->getChildAt(0)->mouseEnabled());

    copy->writeMember("enabled", false);
    copy->writeMember("mouseEnabled", false);
    EXPECT_FALSE(copy->enabled() || copy->mouseEnabled());
}

TEST_F(Packages, ShowAFrameBetweenTheChildrenThatStay) {
    const auto clip = instanceOf<Clip>(R"(
        <clip class="A">
          <container name="under"/>
          <frame/><frame label="lit"><container name="lamp"/></frame>
          <container name="over"/>
        </clip>)");
    EXPECT_EQ(clip->totalFrames(), 2);
    // The first frame is empty, so only the two permanent children are there. The lit frame
    // inserts its lamp at index 1 and moves "over" to 2, which keeps the stacking order of the
    // manifest.
    EXPECT_EQ(clip->numChildren(), 2);
    clip->gotoAndStop("lit");
    EXPECT_EQ(clip->getChildAt(1)->name(), "lamp");
    EXPECT_EQ(clip->getChildAt(2)->name(), "over");
}

TEST_F(Packages, DefineTextsSoundsAndPicturesThatAreEachOwnersOwn) {
    const auto field = instanceOf<TextField>(R"(<text class="A" width="80" color="#102030" align="right">Hi</text>)");
    EXPECT_EQ(field->text(), "Hi");
    EXPECT_EQ(field->width(), 80);
    EXPECT_EQ(field->getTextFormat()->color, 0x102030);
    EXPECT_EQ(field->getTextFormat()->align, TextAlign::Right);

    EXPECT_EQ(instanceOf<Sound>(R"(<sound class="A" file="tone.ogg"/>)")->ogg().view(), "not really a sound");

    const auto type = ClassDomain(packageOf(R"(<bitmapData class="A" file="dot.png"/>)")).findClass("A");
    // Disposing of one picture must not touch the pixels from which the next one is made. The
    // arguments 0, 0 do not change the size, which comes from the file.
    type->create().as<BitmapData>()->dispose();
    EXPECT_EQ(type->create({0, 0}).as<BitmapData>()->width(), 2);
}

TEST_F(Packages, RefuseAFaultyManifestAndSayWhere) {
    const struct {
        const char* definitions;
        const char* message;
    } cases[] = {
        {"<container", "not well-formed"},
        {"<container/>", "needs the attribute class"},
        {"<script class='A'/>", "<script> of A is unknown"},
        {"<container class='A'><frame/></container>", "<frame> of A_frame is unknown"},
        {"<container class='A' gird='0 0 1 1'/>", "unknown attribute gird"},
        {"<container class='A' grid='0 0 1'/>", "needs x, y, width and height as grid"},
        {"<container class='A'><clip name='b' x='left'/></container>", "<clip> of A_b has no number in x"},
        {"<clip class='A'/><clip class='A'/>", "defines A again"},
        {"<shape class='A' file='red.svg'/>", "needs the attribute bounds"},
        {"<sound class='A' file='../tone.ogg'/>", "missing file ../tone.ogg"},
        {"<clip class='A'><sound file='tone.ogg'/></clip>", "can not be shown"},
        {"<clip class='A'><instance of='B'/></clip>", "missing class B"},
        {"<clip class='A'><frame><instance of='B'/></frame></clip><clip class='B'><instance of='A'/></clip>",
         "of A contains itself"},
    };
    for (const auto& c : cases) EXPECT_THAT(loadError(packageOf(c.definitions)), HasSubstr(c.message));
}

TEST_F(Packages, RefuseReferencesThatGoTooDeepOrMultiply) {
    const auto chain = [](int length, int fan) {
        // Class C0 holds instances of C1, which holds C2, and so on down to an empty clip. With a
        // fan of 2 each level doubles the number of objects.
        std::string definitions = "<clip class='C" + std::to_string(length) + "'/>";
        for (int i = 0; i < length; ++i) {
            definitions += "<clip class='C" + std::to_string(i) + "'>";
            for (int j = 0; j < fan; ++j) definitions += "<instance of='C" + std::to_string(i + 1) + "'/>";
            definitions += "</clip>";
        }
        return packageOf(definitions);
    };
    // 64 nested clips are accepted. The last chain is shallower with 41 levels, but it would
    // create about 2^40 objects, so depth alone is not a sufficient limit.
    EXPECT_EQ(loadError(chain(63, 1)), "no error");
    EXPECT_THAT(loadError(chain(5000, 1)), HasSubstr("nested too deeply"));
    EXPECT_THAT(loadError(chain(40, 2)), HasSubstr("too many objects"));
}

TEST_F(Packages, RefuseADamagedOrOversizedZipFile) {
    const std::string whole(packageOf("").view());
    EXPECT_THAT(loadError(Bytes()), HasSubstr("package"));
    EXPECT_THAT(loadError(Bytes(whole.substr(0, whole.size() - 9))), HasSubstr("damaged"));
    // The replacement has the same length and keeps every offset valid, so only the content of
    // tone.ogg disagrees with the archive. It is noticed although the manifest does not use the
    // file.
    EXPECT_THAT(loadError(Bytes(replaceFirst(whole, "really", "REALLY"))), HasSubstr("tone.ogg is damaged"));
    EXPECT_THAT(loadError(Bytes(tools::pack({{"a.svg", "a"}}))), HasSubstr("no file manifest.xml"));
    // One byte over the limit is enough. The archive also lacks a manifest, but the size is
    // complained about first.
    EXPECT_THAT(loadError(Bytes(tools::pack({{"a.ogg", std::string(Archive::MAX_FILE_SIZE + 1, 'x')}}))),
                HasSubstr("a.ogg is too large"));
}

TEST_F(Packages, UnpackAnEmbeddedFileOnlyWhenItsFrameIsShown) {
    const auto whole = packageOf(R"(
        <clip class="A"><frame/><frame><shape file="tone.ogg" bounds="0 0 1 1"/></frame></clip>)");
    // The string is a local declared before the clip, so the bytes remain valid as long as the
    // clip may read them.
    const std::string damaged = replaceFirst(whole.view(), "really", "REALLY");
    // Loading and the empty first frame succeed despite the damage. The same change in ordinary
    // bytes is refused on loading.
    const auto clip = ClassDomain(Bytes::permanent(damaged)).findClass("A")->create().as<Clip>();
    EXPECT_THAT(errorOf([&] { clip->gotoAndStop(2); }), HasSubstr("tone.ogg is damaged"));
}

}  // namespace
}  // namespace tw
