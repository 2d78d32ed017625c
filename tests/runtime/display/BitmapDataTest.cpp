/*
 * Checks bitmap data by reading it directly and by looking at the stage it is drawn on.
 * `getPixel32` gives the stored value with its alpha in the top byte, whereas `pixel` gives the
 * colour on the screen without alpha, which is why opaque blue is written as 0xFF000000 | BLUE and
 * read back as BLUE.
 */
#include "display/Scenery.h"
#include "runtime/display/Bitmap.h"

namespace tw {
namespace {

using testing::HasSubstr;
using Bitmaps = Scenery;

TEST_F(Bitmaps, KeepPixelsExactlyThroughCopiesAndPng) {
    const auto sheet = make<BitmapData>(4, 3, true, 0x00ABCDEF);
    sheet->setPixel32(3, 2, 0x03FE8001);
    const auto piece = make<BitmapData>(3, 3);
    // The 10 by 10 request is cut to the 2 by 2 pixels that the sheet has from (2, 1), so its (3,
    // 2) lands on (1, 1). Nearly transparent colours would not survive being stored multiplied by
    // their alpha.
    piece->copyPixels(*BitmapData::decodePng(sheet->encodePng()), {2, 1, 10, 10}, {0, 0});
    EXPECT_EQ(piece->getPixel32(0, 0), 0x00ABCDEFU);
    EXPECT_EQ(piece->getPixel32(1, 1), 0x03FE8001U);
    EXPECT_EQ(piece->getPixel32(2, 2), 0xFFFFFFFFU) << "beyond the source";
    EXPECT_EQ(piece->getPixel32(-1, 3), 0U);
}

TEST_F(Bitmaps, RefuseBadSizesAndDamagedFiles) {
    const std::string png = make<BitmapData>(50, 50)->encodePng();
    EXPECT_THAT(errorOf([] { (void)make<BitmapData>(0, 5); }), HasSubstr("Invalid bitmap size 0 by 5"));
    EXPECT_THAT(errorOf([&] { (void)BitmapData::decodePng(png.substr(0, png.size() / 2)); }),
                HasSubstr("Can't read a PNG"));
    EXPECT_THAT(errorOf([] { (void)BitmapData::decodePng(""); }), HasSubstr("Can't read a PNG"));
}

TEST_F(Bitmaps, ShowChangesAndVanishWhenDisposedOf) {
    const auto data = make<BitmapData>(4, 4, false, RED);
    const auto bitmap = stage().addChild(make<Bitmap>(data, true));
    bitmap->setX(10.4);
    // Despite the 10.4, the picture fills whole columns, 10 to 13.
    EXPECT_EQ(pixel(10, 0), RED);
    EXPECT_EQ(pixel(14, 0), WHITE);
    data->setPixel32(1, 1, 0xFF000000 | BLUE);
    EXPECT_EQ(pixel(11, 1), BLUE);
    // The bitmap stays on the stage but has nothing left to show.
    data->dispose();
    EXPECT_EQ(pixel(11, 1), WHITE);
    EXPECT_THAT(errorOf([&] { (void)data->getPixel(0, 0); }), HasSubstr("disposed"));
}

TEST_F(Bitmaps, FillByRepeatingOrByContinuingTheirEdges) {
    const auto data = make<BitmapData>(2, 1, false, RED);
    data->setPixel32(1, 0, 0xFF000000 | BLUE);
    Drawing& drawing = stage().graphics();
    // Doubled in width, the two pixels repeat every 4 columns: 0 and 1 red, 2 and 3 blue.
    drawing.beginBitmapFill(data, Matrix::scaling(2, 1), true);
    drawing.drawRect(0, 0, 10, 5);
    // The pixels lie at columns 4 and 5. Red continues to the left of them, blue to the right.
    drawing.beginBitmapFill(data, Matrix::translation(4, 0), false);
    drawing.drawRect(0, 5, 10, 5);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(pixel(x, 2), x % 4 < 2 ? RED : BLUE) << x;
        EXPECT_EQ(pixel(x, 7), x < 5 ? RED : BLUE) << x;
    }
}

TEST_F(Bitmaps, DrawAnObjectThroughAMatrixInPlaceOfItsOwn) {
    const auto panel = box(stage(), {100, 100, 2, 2});
    box<Shape>(*panel, {2, 0, 2, 2}, BLUE)->setAlpha(0.5);
    const auto data = make<BitmapData>(10, 10, true, 0x00123456);
    // The panel's own place at (100, 100) would put it outside the data. Doubled from the origin
    // instead, red covers 0 to 4 and the half-transparent blue 4 to 8, so (8, 4) keeps the fill.
    data->draw(*panel, Matrix::scaling(2, 2));
    EXPECT_EQ(data->getPixel32(3, 3), 0xFFFF0000U);
    EXPECT_EQ(data->getPixel32(7, 3), 0x800000FFU);
    EXPECT_EQ(data->getPixel32(8, 4), 0x00123456U);
}

}  // namespace
}  // namespace tw
