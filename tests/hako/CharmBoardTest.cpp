#include <gmock/gmock.h>

#include <map>
#include <queue>

#include "hako/CharmBoard.h"
#include "runtime/Files.h"
#include "support/OpenStage.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

using namespace charm;

/// Every layout that taps reach from the start, with the fewest taps to each.
std::map<Board, int> reachable() {
  std::map<Board, int> taps{{SHOKI_ARR, 0}};
  for (std::queue<Board> open{{SHOKI_ARR}}; !open.empty(); open.pop()) {
    for (int piece = 1; piece <= PIECE_MAX; ++piece) {
      Board next = open.front();
      if (const int n = slideOf(next, piece)) movePiece(next, piece, n);
      if (taps.try_emplace(next, taps[open.front()] + 1).second) open.push(next);
    }
  }
  return taps;
}

TEST(CharmBoard, TheKeyholeTakesFifteenTapsToClearAndStaysWithinReachFromEveryLayout) {
  const std::map<Board, int> taps = reachable();
  EXPECT_FALSE(keyholeClear(SHOKI_ARR));
  int fewest = 1000;
  for (const auto& [board, count] : taps) {
    if (keyholeClear(board)) fewest = std::min(fewest, count);
  }
  EXPECT_EQ(fewest, 15);

  // No layout is a dead end: from each one, taps still lead to a clear keyhole.
  std::map<Board, std::vector<Board>> before;
  for (const auto& [board, count] : taps) {
    for (int piece = 1; piece <= PIECE_MAX; ++piece) {
      Board next = board;
      if (const int n = slideOf(next, piece)) movePiece(next, piece, n);
      before[next].push_back(board);
    }
  }
  std::map<Board, bool> leadsOut;
  std::queue<Board> open;
  for (const auto& [board, count] : taps) {
    if (keyholeClear(board) && leadsOut.emplace(board, true).second) open.push(board);
  }
  for (; !open.empty(); open.pop()) {
    for (const Board& earlier : before[open.front()]) {
      if (leadsOut.emplace(earlier, true).second) open.push(earlier);
    }
  }
  EXPECT_EQ(leadsOut.size(), taps.size());
}

TEST(CharmBoard, ATapPrefersUpOrLeftAndTheMostHinderedCellDecides) {
  const auto walled = [] {
    Board board{};
    for (auto& row : board) row.fill(WALL);
    return board;
  };
  // Charm 2 slides up and down; its lower cell runs up through its upper one.
  Board column = walled();
  for (int row = 1; row <= 5; ++row) column[row][2] = EMPTY;
  column[2][2] = column[3][2] = 2;
  EXPECT_EQ(slideOf(column, 2), -1);
  movePiece(column, 2, -1);
  EXPECT_EQ(column[1][2], 2);
  EXPECT_EQ(slideOf(column, 2), 3);

  // Charm 1, an L, slides left and right.
  Board rows = walled();
  for (int c = 1; c <= 5; ++c) rows[2][c] = EMPTY;
  for (int c = 2; c <= 4; ++c) rows[3][c] = EMPTY;
  rows[2][3] = rows[2][4] = rows[3][4] = 1;
  EXPECT_EQ(slideOf(rows, 1), -2);
  rows[3][2] = 7;
  EXPECT_EQ(slideOf(rows, 1), -1);
  // Held on the left, and on the right by the wall beside its lower cell, it cannot move at all.
  rows[3][3] = 7;
  EXPECT_EQ(slideOf(rows, 1), 0);
}

TEST(HAKO_NOROI, EachCharmsOutlineCoversExactlyItsCells) {
  OpenStage stage("NOROI", "talk\nclose\nopen\ntap _gimic1HitAreaMC");
  walkthrough::Player& player = stage.player;
  const rt::DisplayObject& view = player.named("_gimic1MC");
  for (int piece = 1; piece <= PIECE_MAX; ++piece) {
    const rt::DisplayObject& outline = player.named("_piece" + std::to_string(piece) + "MC._hitAreaMC");
    for (int row = 1; row < HAITI_HEIGHT - 1; ++row) {
      for (int column = 1; column < HAITI_WIDTH - 1; ++column) {
        const rt::Point centre =
            view.localToGlobal({-210 + 60.0 * (column - 1) + 30, -150 + 60.0 * (row - 1) + 30});
        EXPECT_EQ(outline.hitTestPoint(centre, true), SHOKI_ARR[row][column] == piece)
            << piece << " " << row << "," << column;
      }
    }
  }
}

TEST(HAKO_NOROI, ASlideTakesFourTicksACellAtTheDesignRate) {
  OpenStage stage("NOROI", "talk\nclose\nopen\ntap _gimic1HitAreaMC");
  walkthrough::Player& player = stage.player;
  const rt::DisplayObject& charm = player.named("_piece3MC");
  player.hand.tap(charm.localToGlobal({30, 30}));
  int ticks = 0;
  while (player.box()->isBusy() && ticks < 100) {
    player.wait(1);
    ++ticks;
  }
  EXPECT_EQ(charm.x, -90);
  EXPECT_LE(ticks, 4);
  EXPECT_GE(ticks, 3);
}

}  // namespace
}  // namespace quonta::test
