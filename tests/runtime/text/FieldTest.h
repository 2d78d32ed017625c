/*
 * Gives tests of text fields a stage that already shows one field, so that a test can change the
 * field and then read either its measurements or the pixels it painted. The font is registered
 * before the default format that names it is set.
 */
#pragma once

#include <set>

#include "embedded/testFonts.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Fonts.h"
#include "runtime/text/TextField.h"
#include "support/ProgramTest.h"

namespace tw {

/// A test with one field of 200 by 40 in the stage's corner, set in 20 pixels of an embedded family.
class FieldTest : public ProgramTest {
protected:
    FieldTest() {
        Fonts::registerFont("Own", Bytes::permanent(embedded::testFonts("Cabin-Regular.otf")));
        field->setWidth(200);
        field->setHeight(40);
        setDefaults({.font = "Own", .size = 20});
        stage().addChild(field);
    }

    void setDefaults(const TextAttributes& attributes) { field->setDefaultTextFormat(*make<TextFormat>(attributes)); }

    std::set<std::uint32_t> colorsIn(const Rect& area) {
        // Rounding inward leaves out pixels that the area covers only in part, so the colour of a
        // neighbour does not slip into the set.
        const Rect whole = area.roundedIn();
        std::set<std::uint32_t> colors;
        for (int y = int(whole.y); y < whole.bottom(); ++y) {
            for (int x = int(whole.x); x < whole.right(); ++x) colors.insert(host.screen().pixel(x, y));
        }
        return colors;
    }

    const Ref<TextField> field = make<TextField>();
};

}  // namespace tw
