/*
 * Tests the drawn fretboard of one edition as the program uses it: as a tree of named clips whose
 * frames show frets, fingers, string markers and note names. The fixture puts it on the stage at a
 * fixed size, so hit tests work in screen coordinates. The tests step clips through their frames
 * and check that the bounds stay the same, that touches reach the right string, cell or marker,
 * and that the note pictures agree with the tuning.
 */
#include "ShippedPackage.h"
#include "runtime/display/Clip.h"
#include "runtime/display/InputRouter.h"
#include "runtime/display/VectorArt.h"
#include "support/ProgramTest.h"

namespace tw {
namespace {

using std::to_string;

/// The editions differ in colours only, so one stands for both. It is scaled and placed as on a real screen.
class Fretboard : public ProgramTest {
protected:
    // The board is a member with its own initializer, so it already exists when this body scales
    // it, moves it and puts it on the stage.
    Fretboard() {
        board->setWidth(428);
        board->setHeight(498);
        board->setX(37);
        stage().addChild(board);
    }

    Ref<Clip> clip(const std::string& name) const {
        // Note clips, the noteb ones included, lie one level down in the notes clip; the others
        // are direct children of the board.
        const auto holder = name.starts_with("note") ? as<Clip>(board->getChildByName("notes")) : board;
        auto found = as<Clip>(holder->getChildByName(name));
        if (!found) throw Error("The fretboard lacks " + name);
        return found;
    }
    Ref<Clip> finger(int row, int position) const { return clip("fingers" + to_string(row) + to_string(position)); }
    // The art numbers its strings the other way round: position 0, the low E, is string5, and
    // position 5 is string0.
    Ref<Clip> stringAt(int position) const { return clip("string" + to_string(5 - position)); }

    /// Runs the check on each frame, after checking that there are that many.
    static void onEveryFrame(Clip& clip, int frames, const std::function<void()>& check) {
        // A failed assertion leaves just this helper, so the caller goes on with its next clip.
        // Otherwise the clip is left on its last frame.
        ASSERT_EQ(clip.totalFrames(), frames) << clip.name();
        for (int frame = 1; frame <= frames; ++frame) {
            SCOPED_TRACE(clip.name() + " at frame " + to_string(frame));
            clip.gotoAndStop(frame);
            check();
        }
    }

    static void expectTargetAllOver(const Rect& area, const DisplayObject& target) {
        // Probes nine points, in a grid of three by three. Drawing the area in by one pixel keeps
        // them off the very edge, where rounding could decide the hit.
        const Rect inner = area.inflated(-1, -1);
        for (const double x : {inner.x, inner.center().x, inner.right()}) {
            for (const double y : {inner.y, inner.center().y, inner.bottom()}) {
                EXPECT_EQ(input().targetAt({x, y})->name(), target.name()) << x << ", " << y;
            }
        }
    }

    Ref<const SvgDocument> pictureOf(const std::string& name, int frame) const {
        clip(name)->gotoAndStop(frame);
        return as<VectorArt>(clip(name)->getChildAt(0))->document();
    }

    const Ref<Clip> board = ShippedPackage("varolin_game").create<Clip>("Background");
};

TEST_F(Fretboard, HasEveryFrameAndNoneChangesItsBounds) {
    // Clips stay on their last frame once checked, so the bounds are also compared while more and
    // more of the board shows something.
    const Rect bounds = board->bounds();
    const auto unchanged = [&] { EXPECT_EQ(board->bounds(), bounds); };
    for (int row = 0; row < 5; ++row) onEveryFrame(*clip("fret" + to_string(row)), 26, unchanged);
    for (int position = 0; position < 6; ++position) {
        onEveryFrame(*clip("uses" + to_string(position)), 3, unchanged);
        onEveryFrame(*clip("note" + to_string(position)), 27, unchanged);
        onEveryFrame(*clip("noteb" + to_string(position)), 27, unchanged);
        for (int row = 0; row < 5; ++row) onEveryFrame(*finger(row, position), 5, unchanged);
    }
}

TEST_F(Fretboard, AFingerCellOverlapsItsOwnStringAloneAndThatStringTakesTheTouch) {
    // Neighbouring strings must not even touch, or a cell could overlap two of them. The cells are
    // then tested against all six strings in each of their five frames.
    EXPECT_LT(clip("string5")->globalBounds().right(), clip("string4")->globalBounds().x);
    for (int position = 0; position < 6; ++position) {
        for (int row = 0; row < 5; ++row) {
            const auto cell = finger(row, position);
            onEveryFrame(*cell, 5, [&] {
                for (int other = 0; other < 6; ++other) {
                    EXPECT_EQ(cell->hitTestObject(*stringAt(other)), other == position) << other;
                }
                expectTargetAllOver(cell->globalBounds(), *stringAt(position));
            });
        }
    }
}

TEST_F(Fretboard, WithTheStringsOffCellsAndMarkersTakeTapsAllOverEvenWhenBlank) {
    // Strings take the touch while they are enabled, so they are switched off to let taps through
    // to what lies below.
    for (int position = 0; position < 6; ++position) stringAt(position)->setMouseEnabled(false);
    const auto expectTaps = [](Clip& target, int frames) {
        // The area is measured on the last frame and then probed on all of them, so a blank frame
        // must still take taps over the full size of a drawn one.
        target.gotoAndStop(frames);
        const Rect drawn = target.globalBounds();
        onEveryFrame(target, frames, [&] { expectTargetAllOver(drawn, target); });
    };
    for (int position = 0; position < 6; ++position) {
        expectTaps(*clip("uses" + to_string(position)), 3);
        for (int row = 0; row < 5; ++row) expectTaps(*finger(row, position), 5);
    }
}

TEST_F(Fretboard, NamesNotesInStandardTuningAndSpellsOnlyBlackKeysInTwoWays) {
    // The open strings E, A, D, G, B and E, counted in semitones from the lowest. Frame 2 is the
    // open string, so fret 25 lands on frame 27, the last one.
    constexpr int SEMITONES_ABOVE_LOW_E[] = {0, 5, 10, 15, 19, 24};
    constexpr int OPEN_FRAME = 2;
    for (int position = 0; position < 6; ++position) {
        for (int fret = 0; fret <= 25; ++fret) {
            SCOPED_TRACE("position " + to_string(position) + ", fret " + to_string(fret));
            // Position 1 at fret 3 gives 5 + 3 = 8, the C in the string below, so frame 5 of note1
            // must show the same picture as frame 10 of note0. One fret higher is 9, a # and so a
            // black key, whose sharp and flat pictures must differ.
            const int aboveE = (SEMITONES_ABOVE_LOW_E[position] + fret) % 12;
            const auto sharp = pictureOf("note" + to_string(position), OPEN_FRAME + fret);
            const auto flat = pictureOf("noteb" + to_string(position), OPEN_FRAME + fret);
            EXPECT_EQ(sharp, pictureOf("note0", OPEN_FRAME + aboveE));
            EXPECT_EQ(flat, pictureOf("noteb0", OPEN_FRAME + aboveE));
            EXPECT_EQ(sharp != flat, "EF#G#A#BC#D#"[aboveE] == '#');
        }
    }
}

}  // namespace
}  // namespace tw
