/*
 * Copies display objects with their children and mirrors them, then compares matrices, properties
 * and the log. The flips are worked out from the drawn area, so the shapes are filled with a
 * rectangle of known size first.
 */
#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"
#include "services/logging/TWLog.h"
#include "services/tools/DisplayObjectUtils.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using Duplicates = ProgramTest;
using Flips = ProgramTest;

TEST_F(Duplicates, HaveTheClassAndLookOfTheOriginalAndLogAGridThatDoesNotFit) {
    const auto parent = make<Container>();
    TWLog::initialize(parent, "test");
    const auto clip = make<Clip>();
    parent->addChild(clip);
    clip->addChild(make<Shape>())->setName("inner");
    clip->graphics().beginFill(0);
    clip->graphics().drawRect(0, 0, 100, 50);
    clip->graphics().endFill();
    clip->setScale9Grid(Rect{10, 10, 10, 10});
    clip->setX(10);
    clip->setAlpha(0.5);
    // The drawing covers 10 to 110 across. Mirrored, it must cover the same stretch, so the origin
    // moves from 10 to 110 while the scale becomes -1.
    DisplayObjectUtils::flipHorizontal(*clip);

    const auto copy = as<Clip>(DisplayObjectUtils::duplicateAndCopyChildren(clip, true));
    // Passing true puts the copy into the original's parent, here right behind the original.
    ASSERT_EQ(copy, parent->getChildAt(1));
    EXPECT_EQ(copy->matrix(), (Matrix{-1, 0, 0, 1, 110, 0}));
    EXPECT_EQ(copy->alpha(), 0.5);
    EXPECT_TRUE(as<Shape>(copy->getChildByName("inner")));
    EXPECT_THAT(TWLog::getLog(),
                testing::EndsWith("[class DisplayObjectUtils]: Can't add scale9Grid need add Class linkage\n"));
    // A shape can't hold children, so the copying is refused.
    EXPECT_FALSE(DisplayObjectUtils::copyChildren(make<Shape>(), clip));
}

TEST_F(Duplicates, TakeTheOtherPropertiesOfChildrenOnlyWhenAsked) {
    const auto parent = make<Container>();
    const auto field = make<TextField>();
    field->setText("Am");
    field->setX(7);
    parent->addChild(field);
    for (const bool copyProperties : {false, true}) {
        // The matrix is carried over in both rounds, but the text only when the other properties
        // are asked for.
        const auto copy = DisplayObjectUtils::duplicateAndCopyChildren(parent, false, copyProperties);
        EXPECT_EQ(as<TextField>(copy->getChildAt(0))->text(), copyProperties ? "Am" : "");
        EXPECT_EQ(copy->getChildAt(0)->matrix(), field->matrix());
    }
}

TEST_F(Flips, ReplaceTheScaleAlongTheirAxis) {
    const auto shape = make<Shape>();
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(0, 0, 100, 50);
    shape->graphics().endFill();
    shape->setMatrix({2, 0, 0, 3, 10, 20});
    DisplayObjectUtils::flipVertical(*shape);
    // The scale of 3 is replaced by -1, not turned into -3. The origin moves by the height before
    // the flip: 20 + 3 * 50 = 170. The horizontal values stay as they are.
    EXPECT_EQ(shape->matrix(), (Matrix{2, 0, 0, -1, 10, 170}));
}

}  // namespace
}  // namespace tw
