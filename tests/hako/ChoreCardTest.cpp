/*
 * Checks the card puzzle twice: first as pure data, by trying sets of lamps on the starting card,
 * then in the real box through taps. The search yields the one set of four lamps that makes four
 * lines, and the last box test lights that same set and submits it. Rows and columns count from 1
 * throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hako/ChoreCard.h"
#include "runtime/display/Shape.h"
#include "support/OpenStage.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

using namespace choreCard;
using Cell = std::pair<int, int>;

// Each complete line adds 1, since the bool is converted to an int.
int countLines(const Card& lit) {
  int lines = 0;
  for (const Line& line : LINES) lines += isComplete(lit, line);
  return lines;
}

/// Every set of up to four dark lamps that makes four lines.
std::vector<std::vector<Cell>> answers() {
  // Collected row by row, which also fixes the order of the lamps inside each answer.
  std::vector<Cell> dark;
  for (int row = 1; row <= ONE_LINE_MAX; ++row)
    for (int column = 1; column <= ONE_LINE_MAX; ++column)
      if (!isLit(START_LAMP_ARR, row, column)) dark.emplace_back(row, column);
  std::vector<std::vector<Cell>> found;
  const auto n = dark.size();
  // Each bit of chosen stands for one dark lamp, so 0b101 lights the first and the third in the
  // list.
  for (unsigned chosen = 0; chosen < 1u << n; ++chosen) {
    // Larger sets are skipped, as the box refuses a fifth lamp.
    if (std::popcount(chosen) > BINGO_MAX) continue;
    Card lit = START_LAMP_ARR;
    std::vector<Cell> lamps;
    for (std::size_t i = 0; i < n; ++i) {
      if (!(chosen >> i & 1)) continue;
      // Cells count from 1 and the array from 0, hence the two subtractions.
      lit[static_cast<std::size_t>(dark[i].first - 1)][static_cast<std::size_t>(dark[i].second - 1)] = true;
      lamps.push_back(dark[i]);
    }
    if (countLines(lit) >= BINGO_MAX) found.push_back(lamps);
  }
  return found;
}

TEST(ChoreCard, FourLampsAndNoFewerMakeFourLinesInOneWayOnly) {
  EXPECT_EQ(countLines(START_LAMP_ARR), 0);
  const auto found = answers();
  ASSERT_EQ(found.size(), 1u);
  // The comparison is order-sensitive and relies on the row-by-row collection above.
  EXPECT_EQ(found[0], (std::vector<Cell>{{3, 3}, {4, 4}, {5, 1}, {5, 5}}));
}

struct OpenCard : OpenStage {
  OpenCard() : OpenStage("OKASAN") {}
  // A dark lamp is hidden, so the tap aims at its place on the card.
  void tap(int row, int column) {
    // Cells lie 92 apart across and 86 down, with cell (3, 3) at 0,-60; (4, 4) therefore gives
    // 92,26.
    player.tap("_gimic1MC@" + std::to_string((column - 3) * 92) + "," + std::to_string((row - 3) * 86 - 60));
  }
  int shown(const std::string& mark) const {
    int count = 0;
    for (int n = 1; n <= BINGO_MAX; ++n) count += player.named(mark + std::to_string(n) + "MC").visible;
    return count;
  }
};

TEST(HAKO_OKASAN, TheArtHasAFixedLampExactlyWhereTheCardStartsLit) {
  OpenCard card;
  const auto& view = card.player.named("_gimic1MC");
  for (int row = 1; row <= ONE_LINE_MAX; ++row) {
    for (int column = 1; column <= ONE_LINE_MAX; ++column) {
      const std::string cell = std::to_string(row) + "_" + std::to_string(column) + "MC";
      const bool fixed = isLit(START_LAMP_ARR, row, column);
      const auto& container = dynamic_cast<const rt::Container&>(view);
      EXPECT_EQ(container.find("_noLamp" + cell) != nullptr, fixed) << cell;
      // Checking both names in each cell also catches a cell that has both pictures or neither.
      EXPECT_EQ(container.find("_lamp" + cell) != nullptr, !fixed) << cell;
    }
  }
}

TEST(HAKO_OKASAN, NothingIsDrawnUntilALineIsComplete) {
  OpenCard card;
  const auto& container = dynamic_cast<const rt::Container&>(card.player.named("_lineContainerMC"));
  const auto drawn = [&] {
    for (const auto& child : container.children())
      if (const auto* shape = dynamic_cast<const rt::Shape*>(child.get()); shape && !shape->empty())
        return true;
    return false;
  };
  EXPECT_FALSE(drawn());
  card.tap(3, 3);
  EXPECT_FALSE(drawn());
  // This one finishes the fourth column.
  card.tap(4, 4);
  EXPECT_TRUE(drawn());
  walkthrough::playCommands(card.player, "reset");
  EXPECT_FALSE(drawn());
}

TEST(HAKO_OKASAN, AFifthLampIsRefusedAndALitOneGoesOut) {
  OpenCard card;
  // These finish the diagonal from the top left and the fourth column; (3, 1) finishes nothing.
  for (const auto& [row, column] : {Cell{3, 3}, {5, 5}, {4, 4}, {3, 1}}) card.tap(row, column);
  EXPECT_EQ(card.shown("_underBingo"), 4);
  // Four lamps are lit but only two lines are complete, so the two rows of marks differ.
  EXPECT_EQ(card.shown("_underPush"), 2);
  card.tap(5, 1);
  EXPECT_FALSE(card.player.named("_lamp5_1MC").visible);
  // Putting out (3, 1) brings the count down to three, which makes room for (5, 1) and completes
  // the answer.
  card.tap(3, 1);
  card.tap(5, 1);
  EXPECT_EQ(card.shown("_underPush"), 4);
  walkthrough::playCommands(card.player, "answer");
  EXPECT_TRUE(card.player.box()->isSolved());
}

}  // namespace
}  // namespace quonta::test
