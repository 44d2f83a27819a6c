/*
 * Checks the rolling rules of the maze, the length of its shortest solution, and the box itself.
 * Everything rests on moveCheckBalls: a case table pins it down, searchFrom explores the reachable
 * ball positions with it, and the stage test compares the drawn balls with it after each arrow. A
 * state is the yellow cell, then the white one.
 */
#include <gtest/gtest.h>

#include <map>
#include <queue>
#include <string>

#include "hako/MoonMaze.h"
#include "support/OpenStage.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

using namespace moonMaze;
using Balls = std::pair<Cell, Cell>;

struct Search {
  std::map<Balls, int> tilts;
  // The state before and the tilt that left it. The start gets no entry, because it is in tilts
  // from the outset, so a walk backwards ends there.
  std::map<Balls, std::pair<Balls, int>> cameFrom;
};

Search searchFrom(Balls start) {
  Search search{{{start, 0}}, {}};
  for (std::queue<Balls> open{{start}}; !open.empty(); open.pop()) {
    const auto [yellow, white] = open.front();
    for (int direction = UP; direction <= RIGHT; ++direction) {
      const Balls next = moveCheckBalls(yellow, white, direction);
      // The search is breadth first, so the first count stored for a state is its smallest. A tilt
      // that moves neither ball gives a stored state and is dropped.
      if (!search.tilts.try_emplace(next, search.tilts[open.front()] + 1).second) continue;
      search.cameFrom[next] = {open.front(), direction};
      open.push(next);
    }
  }
  return search;
}

TEST(MoonMaze, RollsStopAtWallsTheEdgeAndTheOtherBall) {
  struct Case {
    Cell yellow, white;
    int direction;
    Cell yellowEnd, whiteEnd;
  };
  const Case cases[]{
      // Column 4 and row 6 have no walls across them: the ball in front leads.
      {{4, 5}, {4, 2}, UP, {4, 2}, {4, 1}},
      {{4, 5}, {4, 2}, DOWN, {4, 6}, {4, 5}},
      {{2, 6}, {5, 6}, RIGHT, {5, 6}, {6, 6}},
      {{5, 6}, {2, 6}, LEFT, {2, 6}, {1, 6}},
      // The moon's corner has a wall above row 5; the dumpling from row 3 rolls up unhindered.
      {{1, 6}, {1, 3}, UP, {1, 5}, {1, 1}},
      // Against the edge already, it stays while the other rolls.
      {{6, 1}, {2, 3}, UP, {6, 1}, {2, 1}},
  };
  for (const Case& c : cases) {
    const auto [yellow, white] = moveCheckBalls(c.yellow, c.white, c.direction);
    EXPECT_EQ(yellow, c.yellowEnd) << c.yellow.x << c.yellow.y << " " << c.direction;
    EXPECT_EQ(white, c.whiteEnd) << c.white.x << c.white.y << " " << c.direction;
  }
}

TEST(MoonMaze, TheShortestWayTakesElevenTiltsAndNoTiltLeadsIntoADeadEnd) {
  const Balls start{YELLOW_FIRST, WHITE_FIRST}, goal{YELLOW_GOAL, WHITE_GOAL};
  const Search search = searchFrom(start);
  ASSERT_TRUE(search.tilts.contains(goal));
  EXPECT_EQ(search.tilts.at(goal), 11);
  // The opposite tilt need not undo a roll, so reaching a state does not prove a way out of it;
  // each one gets its own search.
  for (const auto& [balls, tilts] : search.tilts) {
    EXPECT_TRUE(searchFrom(balls).tilts.contains(goal))
        << "stuck at " << balls.first.x << balls.first.y << " " << balls.second.x << balls.second.y;
  }
}

// The box itself, played by the arrows along the shortest way.
TEST(HAKO_KIBAKO, TheArrowsRollTheBallsAsTheMazeSays) {
  OpenStage stage("KIBAKO");
  walkthrough::Player& player = stage.player;

  const Search search = searchFrom({YELLOW_FIRST, WHITE_FIRST});
  std::vector<int> way;
  // Follows cameFrom back from the goal; inserting at the front puts the tilts in playing order.
  for (Balls at{YELLOW_GOAL, WHITE_GOAL}; search.cameFrom.contains(at); at = search.cameFrom.at(at).first)
    way.insert(way.begin(), search.cameFrom.at(at).second);
  const char* arrows[]{"", "_yazirusiUpMC", "_yazirusiDownMC", "_yazirusiLeftMC", "_yazirusiRightMC"};
  Balls balls{YELLOW_FIRST, WHITE_FIRST};
  for (const int direction : way) {
    player.tap(arrows[direction]);
    player.settle();
    balls = moveCheckBalls(balls.first, balls.second, direction);
    for (const auto& [name, cell] :
         {std::pair{"_yellowBallMC", balls.first}, {"_whiteBallMC", balls.second}}) {
      // Cells lie 66 apart around the centre: cell 1 at -165, cell 6 at 165.
      EXPECT_EQ(player.named(name).x, (cell.x - 1) * 66 - 165) << name;
      EXPECT_EQ(player.named(name).y, (cell.y - 1) * 66 - 165) << name;
    }
  }
  walkthrough::playCommands(player, "answer");
  EXPECT_TRUE(player.box()->isSolved());
}

}  // namespace
}  // namespace quonta::test
