/*
 * Tests the path from a picture to a skin on the screen: a sheet is cut into pieces along its key
 * colour, the pieces are placed in a grid of nine or given to button states and icon sizes, and
 * the result is drawn at a chosen size. Pictures are written as text and read back from the screen
 * as text, so expected values can be compared by eye. The later tests reach the same skins by
 * library name through TWSkins.
 */
#include "components/ComponentClasses.h"
#include "components/skins/BitmapShape.h"
#include "components/skins/BitmapSkinDescription.h"
#include "components/skins/BitmapSprites.h"
#include "components/skins/EmptySkin.h"
#include "components/skins/ResizableSkin.h"
#include "components/skins/RowBitmapSplitter.h"
#include "components/skins/TWSkins.h"
#include "fixtures/TestLibrary.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/object/ClassRegistry.h"
#include "runtime/object/Texts.h"
#include "services/resolution/Resolution.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

/// A picture from lines joined by blanks. Each pixel's blue is its character's code; "." is transparent.
Ref<BitmapData> picture(std::string_view text) {
    // The first line sets the width, so the lines should be equally long.
    const auto lines = split(text, " ");
    auto result = make<BitmapData>(static_cast<int>(lines[0].size()), static_cast<int>(lines.size()));
    int y = 0;
    for (const auto& line : lines) {
        int x = 0;
        // The top byte makes the pixel opaque; the low byte carries the letter, for example 0x61
        // for a.
        for (const char c : line) result->setPixel32(x++, y, c == '.' ? 0 : 0xFF000000U | static_cast<unsigned>(c));
        ++y;
    }
    return result;
}

char letterOf(const Ref<BitmapData>& piece) {
    return piece ? static_cast<char>(piece->getPixel(0, 0)) : '.';
}

Ref<RowBitmapSplitter> cut(std::string_view text) {
    auto sheet = make<RowBitmapSplitter>(picture(text));
    sheet->split();
    return sheet;
}

// Nine pieces of one pixel each, in three rows of three.
constexpr std::string_view NINE = "##### a#b#c ##### d#e#f ##### g#h#i";

class Skins : public ProgramTest {
protected:
    Skins() : ProgramTest(registerComponentClasses) {}

    /// What the screen shows of the object at that size, in the notation of `picture`.
    std::string shown(const Ref<DisplayObject>& skin, int width, int height) {
        // The object leaves the stage again before returning, so that the next call does not
        // photograph it as well.
        skin->setWidth(width);
        skin->setHeight(height);
        stage().addChild(skin);
        std::vector<std::string> lines;
        for (int y = 0; y < height; ++y) {
            auto& line = lines.emplace_back();
            for (int x = 0; x < width; ++x) line += static_cast<char>(host.screen().pixel(x, y));
        }
        stage().removeChild(skin);
        return join(lines, " ");
    }

    static Ref<ResizableSkin> stepped(double scope, bool steps, std::initializer_list<int> sides) {
        ResizableSkin::Pictures pictures;
        for (const int side : sides) pictures.push_back(make<Bitmap>(make<BitmapData>(side, side)));
        auto skin = make<ResizableSkin>(scope, steps);
        skin->setSkins(pictures);
        return skin;
    }
};

TEST_F(Skins, AreCutAlongTheKeyColour) {
    // A sheet without a usable cut stays one piece, as in the first two cases. In the third,
    // neighbouring key lines and columns count as one gap, and c ends up one pixel high because
    // key colour lies below it. In the last, the inner # stays, since no whole line or column of
    // it divides the piece.
    const std::pair<const char*, const char*> cases[] = {
        {"### #a#", "#3x2 /"},
        {"##a bbb", "#3x2 /"},
        {"######## aa#bbb#c aa#bbb## ######## ######## ddddd##e", "a2x2 b3x2 c1x1 /d5x1 e1x1 /"},
        {".... a.b. a... a... .... ....", "a1x3 b1x1 /"},
        {"### aaa a#a aaa", "a3x3 /"},
    };
    for (const auto& [text, expected] : cases) {
        const auto sheet = cut(text);
        std::string found;
        for (const auto& row : sheet->data()) {
            for (const auto& piece : row)
                found += letterOf(piece) + std::to_string(piece->width()) + "x" + std::to_string(piece->height()) + " ";
            found += "/";
        }
        EXPECT_EQ(found, expected) << text;
    }
}

TEST_F(Skins, AreCutFromWithinAnyPictureWhateverItHolds) {
    // Twelve bits fill three lines of four pixels below a key line, which covers all 4096 patterns
    // of key and other colour. A blank before every fourth pixel starts a new line.
    for (unsigned bits = 0; bits < 1U << 12; ++bits) {
        std::string text = "####";
        for (unsigned i = 0; i < 12; ++i) text += std::string(i % 4 ? "" : " ") + (bits >> i & 1 ? 'a' : '#');
        const auto sheet = cut(text);
        for (const auto& row : sheet->areas()) {
            for (const Rect& area : row) ASSERT_TRUE(!area.isEmpty() && sheet->source()->rect().contains(area)) << text;
        }
    }
}

TEST_F(Skins, HaveRangesWhoseColumnEndsDifferAndNeverDisposeTheirSource) {
    const auto sheet = cut(NINE);
    // With the same arguments getRange leaves out the end column and gives one empty row, whereas
    // getArray takes it in and gives one piece.
    EXPECT_EQ(sheet->getRange(0, 0, 1, 0), PieceRows(1));
    EXPECT_EQ(sheet->getArray(0, 0, 1, 0), Pieces{sheet->getAt(0, 0)});
    EXPECT_FALSE(sheet->getAt(-1, 0));
    const auto single = cut("a");
    // An uncut sheet hands out its source as the piece, so clearing the pieces must spare that
    // picture.
    EXPECT_EQ(single->getAt(0, 0), single->source());
    single->clear();
    EXPECT_FALSE(single->source()->isDisposed());
}

TEST_F(Skins, PlaceTheirPiecesAsDescribed) {
    const auto sheet = cut(NINE);
    // Cells are written row:column, separated by blanks or bars, with commas between grid rows. A
    // dash spans a block, so 0:0-2:2 fills all nine. Places left empty, and an index too large for
    // any sheet, give no piece rather than an error.
    const std::pair<const char*, const char*> cases[] = {
        {"0:0-2:2 0:0", "abcdefghi"},
        {"0:0 0:1 0:2, 1:0|1:1|1:2", "abcdef..."},
        {"|0:1|,|1:1|,|2:1|", ".b..e..h."},
        {"0:0,,2:2 99999999999:0", "a.....i.."},
        {"|0:0 - 1 : 1 2:2", ".ab.de.i."},
        {"0:0 | | 0:2", "a.c......"},
        {"0:0 0 :1", "BitmapSkinDescription error: incorrect token at  0 :1"},
        {"0:0-1;", R"(BitmapSkinDescription error: ^\s*: expected at ;)"},
        {"0:0-x", R"(BitmapSkinDescription error: ^\s*\d+ expected at x)"},
    };
    for (const auto& c : cases) {
        std::string cells;
        const auto error = errorOf([&] {
            for (const auto& piece : BitmapSkinDescription::parse(c.first, *sheet)) cells += letterOf(piece);
        });
        // Parsing fails before the loop adds a cell, so an empty string means that the error text
        // is the outcome.
        EXPECT_EQ(cells.empty() ? error : cells, c.second) << c.first;
    }
}

TEST_F(Skins, StretchOrTileBetweenTheirCornersAndClipBelowThem) {
    const auto skin = make<BitmapSprite2D>(cut(NINE)->data());
    // The natural width is that of the two corner pieces, one pixel each.
    EXPECT_EQ(skin->width(), 2);
    // Corners keep their size while the middle pieces stretch: width 5 leaves three pixels for b.
    EXPECT_EQ(shown(skin, 5, 4), "abbbc deeef deeef ghhhi");
    skin->setWidth(0.5);
    stage().addChild(skin);
    // Below the width of the corners the skin is clipped, so the second pixel shows the white
    // background. At 3 by 3 the mask is gone again.
    EXPECT_EQ(host.screen().pixel(0, 0), unsigned{'a'});
    EXPECT_EQ(host.screen().pixel(1, 0), 0xFFFFFFU);
    EXPECT_EQ(shown(skin, 3, 3), "abc def ghi");
    EXPECT_FALSE(skin->mask());

    const auto row = cut("###### a#xy#c");
    // For the four pixels between a and c, the sprite stretches xy to xxyy and the shape sprite
    // repeats it as xyxy.
    EXPECT_EQ(shown(make<BitmapSprite2D>(row->data()), 6, 1), "axxyyc");
    EXPECT_EQ(shown(make<BitmapShapeSprite>(row->data()), 6, 1), "axyxyc");
    // RIGHT keeps the picture at the right edge and extends its left column to fill the rest.
    EXPECT_EQ(shown(make<BitmapShape>(picture("xy"), BitmapShape::RIGHT), 4, 1), "xxxy");
    EXPECT_EQ(shown(make<BitmapShape>(picture("xy"), BitmapShape::STRETCH), 4, 1), "xxyy");
}

TEST_F(Skins, OfAButtonTakeTheirStatesFromTheRowsOfItsSheet) {
    // Each letter is the top row used by one state, in the order listed below. Three rows serve
    // up, over and down, and the other states borrow from them. Twelve rows give four states of
    // three rows each, and 24 give all eight. A count of 5 fits no scheme, so all states start
    // with the first row.
    const std::pair<int, const char*> cases[] = {
        {3, "abcaccca"}, {5, "aaaaaaaa"}, {6, "abcadefd"}, {12, "adgjgggj"}, {24, "adgjmpsv"}};
    for (const auto& [rows, expected] : cases) {
        std::string text = "##";
        for (int row = 0; row < rows; ++row) text += " " + std::string(2, static_cast<char>('a' + row)) + " ##";
        const SkinSet states = *make<ButtonSkinProvider>()->getSkins(cut(text));
        std::string tops;
        for (const auto* state :
             {"up", "over", "down", "disabled", "selectedUp", "selectedOver", "selectedDown", "selectedDisabled"}) {
            tops += shown(states.at(state), 2, 3).front();
        }
        EXPECT_EQ(tops, expected);
    }
    EXPECT_EQ(errorOf([] { (void)make<ButtonSkinProvider>()->getSkin("odd", cut("a")); }),
              "Incorrect button skin name odd");
}

TEST_F(Skins, OfAnIconStepWithTheScreen) {
    const auto resolution = Resolution::init(stage());
    resolution->setEnabled(true);
    resolution->setConstrain(false);
    const auto provider = make<IconSkinProvider>();
    EXPECT_TRUE(as<BitmapSprite2D>(provider->getSkin("up", cut("a"))));
    // Cut along #, this sheet is a single piece that is itself a sheet with = as its key colour,
    // holding a at 1x1 and b at 2x2.
    const auto icon = as<ResizableSkin>(provider->getSkin("up", cut("#### ==== a=bb ==bb")));
    ASSERT_TRUE(icon);
    stage().addChild(icon);
    EXPECT_EQ(icon->skinSize(), (Size{1, 1}));
    host.screen().resize(1600, 1200);
    host.advanceTime(200);
    EXPECT_EQ(icon->skinSize(), (Size{2, 2}));
    // The larger picture replaces the smaller one instead of lying on top of it.
    EXPECT_EQ(icon->numChildren(), 1);
}

TEST_F(Skins, OfSeveralSizesAreCentredOrScaledAndAligned) {
    const auto centred = stepped(1.1, true, {20, 22, 24});
    centred->setSize(20, 20);
    // The scope multiplies the size before a picture is chosen: 20 x 1.1 = 22.
    EXPECT_EQ(centred->skinSize().width, 22);
    centred->setSize(45, 45);
    // The largest picture, 24, is centred in 45 without scaling. The margin of 10.5 becomes 10
    // across and 11 down.
    EXPECT_EQ(centred->getChildAt(0)->matrix(), Matrix::translation(10, 11));

    const auto scaled = stepped(1, false, {16, 32});
    scaled->setAlign("l|m");
    scaled->setOffset(Point{1, 0});
    scaled->setSize(25, 25);
    // Without steps the picture is scaled to exactly 25. It starts at the offset of 1 on the left
    // and is centred vertically on 0, where -12.5 becomes -12.
    EXPECT_EQ(scaled->bounds(), (Rect{1, -12, 25, 25}));
    scaled->setResolutionResize(7);
    // The resolution resize is added to the set size: 25 + 7 = 32.
    EXPECT_EQ(scaled->width(), 32);
}

TEST_F(Skins, ComeFromTheLibraryByNameOrPath) {
    const auto sheet = classOfMaker([] { return make<Bitmap>(picture(NINE)); });
    const auto panel = classOfMaker([sheet] {
        auto container = make<Container>();
        container->addChild(sheet->create().as<Bitmap>())->setName("up");
        return container;
    });
    installLibrary({{"Sheet", sheet}, {"Panel", panel}});
    TWSkins& skins = TWSkins::instance();

    // This must come before the first getSkin, since a path counts as a bitmap skin only once it
    // has been loaded.
    EXPECT_FALSE(skins.isBitmapSkin("Panel.up"));
    EXPECT_EQ(shown(skins.getSkin("Panel.up"), 4, 2), "abbc ghhi");
    EXPECT_TRUE(skins.isBitmapSkin("Panel.up"));
    EXPECT_EQ(skins.getBitmaps("Sheet"), skins.getBitmaps("Sheet"));
    // At its smallest the skin is just the four corners a, c, g and i, so pixel 1,1 is i.
    EXPECT_EQ(skins.getBitmapSkin("Sheet")->bitmapData()->getPixel(1, 1), unsigned{'i'});
    EXPECT_NE(skins.getSkin("Panel"), skins.getSkin("Panel"));
    EXPECT_TRUE(classFor<TWSkins>()->readStatic("instance").callMember("getSkin", {"Panel", false, "up"}).as<Bitmap>());
    EXPECT_TRUE(skins.isSkinExists("Panel.missing"));
    EXPECT_FALSE(skins.getSkin("Panel.missing"));
    EXPECT_TRUE(skins.getNotNullObjectSkin("Panel.missing"));
    EXPECT_EQ(errorOf([&] { (void)skins.getSkin("None.up"); }), "Resource None does not exist");
    EXPECT_EQ(errorOf([&] { (void)skins.getBitmaps("Panel"); }), "Can not get bitmaps from source Panel");
    EXPECT_EQ(errorOf([&] { (void)skins.getBitmapShapeSkin("Panel"); }),
              "Source object should be instance of IBitmapSplitter");
}

TEST_F(Skins, OfOneColourFillTheirSizeWithoutAnnouncingIt) {
    const auto skin = classFor<EmptySkin>()->create().as<EmptySkin>();
    skin->addEventListener(TWEvent::RESIZE, Listener([](Event&) { ADD_FAILURE(); }));
    skin->writeMember("skinColor", "0x61");
    skin->writeMember("skinAlpha", "1");
    // The colour is kept as decimal text: 0x61 is 97, the code of a, which is why the screen reads
    // aa.
    EXPECT_EQ(skin->skinColor(), "97");
    EXPECT_EQ(shown(skin, 2, 2), "aa aa");
}

}  // namespace
}  // namespace tw
