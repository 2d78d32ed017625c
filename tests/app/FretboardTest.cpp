/*
 * Checks the lookup of finger cells by row and string position on a fretboard built over the
 * background of a running program. Valid corners must give the very parts of the picture, and a
 * cell outside must give null or an error without moving a finger elsewhere.
 */
#include <gmock/gmock.h>

#include "app/screen/Fretboard.h"
#include "support/ProgramTest.h"
#include "tools/tour/Player.h"

namespace tw::app {
namespace {

TEST(FretboardCells, AreFoundOnlyWithinTheDiagram) {
    tools::Player player;
    player.start();
    Fretboard board(*player.screen().background());

    EXPECT_EQ(board.getFingerById(0, 0).get(), &player.part("fingers00"));
    EXPECT_EQ(board.getFingerById(4, 5).get(), &player.part("fingers45"));
    board.showFinger({4, 5}, 3);
    EXPECT_EQ(player.frameOf("fingers45"), chords::Fingering::NO_FINGER + 3);

    const auto cells = [&] {
        std::vector<int> frames;
        for (int row = 0; row < chords::Fingering::ROWS; ++row) {
            for (int position = 0; position < TOTAL_STRINGS; ++position) {
                frames.push_back(board.getFingerById(row, position)->currentFrame());
            }
        }
        return frames;
    };
    // The frames of all cells are compared before and after, since an index that ran over the end
    // of a row could mark a wrong cell: counted row by row, {0, 6} would be {1, 0}.
    const auto before = cells();
    const Fretboard::Cell outside[] = {{-1, 0}, {5, 0}, {0, -1}, {1, 6}, {0, 6}};
    for (const auto cell : outside) {
        EXPECT_EQ(board.getFingerById(cell.row, cell.position), nullptr) << cell.row << " " << cell.position;
        EXPECT_THAT(errorOf([&] { board.showFinger(cell, 1); }), testing::StartsWith("The diagram has no cell"))
            << cell.row << " " << cell.position;
    }
    EXPECT_EQ(cells(), before) << "no cell on the diagram took the finger";
}

}  // namespace
}  // namespace tw::app
