// The input's first line is a description of a skin. The others are a sheet, with a character for each pixel.

#include <algorithm>

#include "Fuzzing.h"
#include "components/skins/RowBitmapSplitter.h"
#include "components/skins/SkinProviders.h"
#include "hosts/offscreen/OffscreenHost.h"
#include "runtime/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/object/Texts.h"

namespace tw {
namespace {

/// As wide as its first line. "." is transparent.
Ref<BitmapData> pictureOf(std::string_view text) {
    const auto lines = split(text, "\n");
    // The lower bound of 1 gives an empty text a picture of one pixel. "ab\n.c" makes one of 2 by
    // 2.
    const int width = std::max(1, static_cast<int>(cutAt(text, "\n").first.size()));
    auto picture = make<BitmapData>(width, std::max(1, static_cast<int>(lines.size())));
    int y = 0;
    for (const auto& line : lines) {
        int x = 0;
        // The unsigned type matters: a negative char would be sign-extended and overwrite the
        // other channels. "a" becomes 0xFF000061.
        for (const unsigned char c : line) picture->setPixel32(x++, y, c == '.' ? 0 : 0xFF000000U | c);
        ++y;
    }
    return picture;
}

// Areas and pieces are matched by row and column. A missing piece makes at() throw, which is a
// finding too.
void checkPieces(const RowBitmapSplitter& sheet) {
    for (std::size_t row = 0; row < sheet.areas().size(); ++row) {
        for (std::size_t column = 0; column < sheet.areas()[row].size(); ++column) {
            const Rect& area = sheet.areas()[row][column];
            const BitmapData& piece = *sheet.data().at(row).at(column);
            require(!area.isEmpty() && sheet.source()->rect().contains(area), "a piece lies within its sheet");
            require(piece.width() == area.width && piece.height() == area.height, "a piece is as large as its area");
            // The first check has ruled out an empty area, so the piece has this corner pixel.
            require(piece.getPixel32(0, 0) == sheet.source()->getPixel32(int(area.x), int(area.y)),
                    "a piece shows its area");
        }
    }
}

// A provider may refuse with an Error or leave no skin, and both end the check quietly. Sizing and
// drawing lie outside accepts, so an Error from them is a finding.
void drawSkin(const ISkinProvider& provider, std::string_view name, const Ref<RowBitmapSplitter>& sheet) {
    Ref<DisplayObject> skin;
    if (!accepts([&] { skin = provider.getSkin(name, sheet); }) || !skin) return;
    const auto picture = make<BitmapData>(24, 24);
    // No size at all, a fraction of a pixel, and nearly the whole picture.
    for (const double side : {0.0, 2.5, 23.0}) {
        skin->setWidth(side);
        skin->setHeight(side);
        picture->draw(*skin);
    }
}

}  // namespace

void fuzz(std::string_view input) {
    OffscreenHost host;
    const Runtime runtime(host);
    const auto [description, pixels] = cutAt(input, "\n");
    const auto sheet = make<RowBitmapSplitter>(pictureOf(pixels));
    // The pieces are checked after this call, since it is what divides the sheet.
    sheet->split();
    checkPieces(*sheet);

    drawSkin(*make<BitmapSkinProvider>(), "", sheet);
    // The description is read outside the accepts of drawSkin, so a constructor that throws over
    // it is a finding, whatever the text.
    drawSkin(*make<BitmapSkinProvider>(std::string(description)), "", sheet);
    drawSkin(*make<BitmapShapeProvider>(), "", sheet);
    for (const auto* state : {"up", "disabled", "selectedDown"}) {
        drawSkin(*make<ButtonSkinProvider>(), state, sheet);
        drawSkin(*make<IconSkinProvider>(), state, sheet);
    }
    require(host.takeErrors().empty(), "a skin that was made can be drawn");
}

}  // namespace tw
