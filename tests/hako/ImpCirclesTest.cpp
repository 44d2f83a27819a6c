#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>

#include "hako/ImpCircles.h"
#include "support/OpenStage.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

using namespace impCircles;

/// Where the four imps stand, slot by slot; the blank stones do not matter.
std::array<int, 16> imps(const Board& board) {
  std::array<int, 16> places{};
  for (std::size_t i = 0; i < places.size(); ++i) {
    const int token = board[i / 4][i % 4];
    places[i] = token <= ELEMENT_MAX ? token : 0;
  }
  return places;
}

TEST(ImpCircles, ATurnCarriesTheSharedTokensAndFourTurnsComeFullCircle) {
  Board board = ELEMENT_START_ARR;
  turn(board, 1);
  // Slot 1 went to 2, 2 to 4, 4 to 3 and 3 to 1.
  EXPECT_EQ(board[0], (std::array{6, 2, 7, 5}));
  // The partners hold the same tokens on the shared positions.
  EXPECT_EQ(at(board, {2, 2}), 7);
  EXPECT_EQ(at(board, {3, 1}), 5);
  for (int more = 0; more < 3; ++more) turn(board, 1);
  EXPECT_EQ(board, ELEMENT_START_ARR);
}

TEST(ImpCircles, TheImpsReachTheirSlotsInSixTurnsAtTheLeast) {
  for (const SharedPosition& shared : SHARED_ARR)
    EXPECT_EQ(at(ELEMENT_START_ARR, shared.lower), at(ELEMENT_START_ARR, shared.higher));
  std::map<std::array<int, 16>, int> turns{{imps(ELEMENT_START_ARR), 0}};
  int shortest = -1;
  for (std::queue<Board> open{{ELEMENT_START_ARR}}; !open.empty() && shortest < 0; open.pop()) {
    const int done = turns.at(imps(open.front()));
    if (isAnswer(open.front())) shortest = done;
    for (int circle = 1; circle <= ELEMENT_MAX; ++circle) {
      Board next = open.front();
      turn(next, circle);
      if (turns.try_emplace(imps(next), done + 1).second) open.push(next);
    }
  }
  EXPECT_EQ(shortest, 6);
}

// The real box: the lid opens on the crack, and the imps follow the shortest turns found above.
TEST(HAKO_MAO, TheRingsThenTheCirclesOpenIt) {
  OpenStage stage("MAO",
                  "talk\nopen\ntap _gimic1HitAreaMC\nwrong\ntap _hutaMC@0,40 x5\ntap "
                  "_hutaMC@0,-160 x2\ntap _ansOkBtn\nwait 30");
  walkthrough::Player& player = stage.player;
  EXPECT_FALSE(player.named("_hutaMC").visible);
  walkthrough::playCommands(player, "wrong");
  // Three turns of circle 1 undo one; the shortest way has them too.
  Board board = ELEMENT_START_ARR;
  for (const int circle : {1, 1, 1, 2, 4, 3}) {
    turn(board, circle);
    player.tap("_quonMC._quonHitArea" + std::to_string(circle) + "MC");
    player.settle();
  }
  ASSERT_TRUE(isAnswer(board));
  walkthrough::playCommands(player, "answer");
  EXPECT_TRUE(player.box()->isSolved());
}

}  // namespace
}  // namespace quonta::test
