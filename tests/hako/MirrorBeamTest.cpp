/*
 * Traces beams through grids of mirrors, first as pure data and then with taps in the real box.
 * Trying every setting of the stage's mirrors shows how few turns reach the goal, and trying every
 * full grid checks the shape of the traced path. Playable cells have columns and rows 1 to 4; 0
 * and 5 are the border just outside.
 */
#include <gmock/gmock.h>

#include <bit>
#include <cstdlib>
#include <map>

#include "hako/MirrorBeam.h"
#include "runtime/Files.h"
#include "support/OpenStage.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

using namespace mirror;

// The rusted mirror is left out, so this is also the number of bits in a setting.
constexpr unsigned FREE_MIRRORS = MIRROR_CELLS.size() - 1;

/// The stage's grid with the mirrors that turn set by the bits of `turned`, in the order of MIRROR_CELLS.
Grid stageGrid(unsigned turned) {
  Grid grid{};
  int bit = 0;
  for (const Cell cell : MIRROR_CELLS) {
    // The rusted one takes no bit.
    const bool turns = cell != FIXED_MIRROR && (turned >> bit++ & 1u);
    grid.at(cell.column).at(cell.row) = turns ? RISING : FALLING;
  }
  return grid;
}

TEST(MirrorBeam, TheStarNeedsSevenTurnsAndOnlyOneSetOfSeven) {
  std::map<int, int> solutionsBySize;
  for (unsigned turned = 0; turned < 1u << FREE_MIRRORS; ++turned) {
    if (traceBeam(stageGrid(turned)).atGoal) ++solutionsBySize[std::popcount(turned)];
  }
  ASSERT_FALSE(solutionsBySize.empty());
  EXPECT_FALSE(traceBeam(stageGrid(0)).atGoal);
  // The map is sorted by the number of turned mirrors, so its first entry is the smallest
  // solution.
  EXPECT_EQ(solutionsBySize.begin()->first, 7);
  EXPECT_EQ(solutionsBySize.begin()->second, 1);
}

TEST(MirrorBeam, EverySettingOfAFullGridEndsOnTheGoalOrJustOutside) {
  // With a mirror in every cell some beams need more than 20 points before they leave.
  std::size_t longest = 0;
  // Sixteen cells with two mirror positions each make 65536 settings.
  for (unsigned setting = 0; setting < 1u << 16; ++setting) {
    Grid grid{};
    // Bits fill the grid row by row: cell 6 lands in column 3, row 2.
    for (int cell = 0; cell < 16; ++cell)
      grid.at(cell % 4 + 1).at(cell / 4 + 1) = setting >> cell & 1u ? RISING : FALLING;
    const Beam beam = traceBeam(grid, ENTRY_ROW, GOAL);
    longest = std::max(longest, beam.points.size());
    for (std::size_t i = 1; i < beam.points.size(); ++i) {
      const Cell a = beam.points[i - 1], b = beam.points[i];
      ASSERT_EQ(std::abs(a.column - b.column) + std::abs(a.row - b.row), 1) << setting;
    }
    const Cell end = beam.points.back();
    // A coordinate divisible by 5 is 0 or 5, which means the border.
    const bool outside = end.column % 5 == 0 || end.row % 5 == 0;
    // Exactly one must hold: the beam has left the grid or it has reached the goal.
    ASSERT_NE(outside, beam.atGoal) << setting;
    ASSERT_EQ(beam.atGoal, end == GOAL) << setting;
  }
  EXPECT_GT(longest, 20u);
  EXPECT_LE(longest, 34u);
}

TEST(MirrorBeam, ABeamTurnedBackLeavesThroughTheLeftEdge) {
  Grid grid{};
  // The falling mirror sends the beam from row 2 to row 3, where the rising one turns it back to
  // the left.
  grid.at(1).at(2) = FALLING;
  grid.at(1).at(3) = RISING;
  const Beam beam = traceBeam(grid, 2, GOAL);
  EXPECT_THAT(beam.points, testing::ElementsAre(Cell{0, 2}, Cell{1, 2}, Cell{1, 3}, Cell{0, 3}));
  EXPECT_FALSE(beam.atGoal);
}

TEST(HAKO_MISS, TheRustedMirrorTakesNoTapAndTheOthersTurn) {
  OpenStage stage("MISS");
  walkthrough::Player& player = stage.player;

  const rt::DisplayObject& rusted = player.named("_mirror1_2MC");
  player.hand.tap(rusted.localToGlobal({20, -20}));
  player.wait(2);
  EXPECT_EQ(rusted.rotation, 0);
  walkthrough::playCommands(player, "tap _mirror1_3MC\nexpect _mirror1_3MC rotation 90");
}

}  // namespace
}  // namespace quonta::test
