#include <gmock/gmock.h>

#include <bitset>

#include "hako/RescueLog.h"

namespace quonta::test {
namespace {

using namespace rescue;

std::vector<int> runsOf(const std::array<int, FLOORS>& line) {
  std::vector<int> runs;
  int length = 0;
  for (const int room : line) {
    if (room) {
      ++length;
    } else if (length > 0) {
      runs.push_back(std::exchange(length, 0));
    }
  }
  if (length > 0) runs.push_back(length);
  return runs;
}

bool meetsTheNotebook(const std::array<int, BUTTON_MAX>& rooms) {
  for (int line = 0; line < FLOORS; ++line) {
    std::array<int, FLOORS> floor{}, stair{};
    for (int i = 0; i < FLOORS; ++i) {
      floor.at(i) = rooms.at(line * FLOORS + i);
      stair.at(i) = rooms.at(i * FLOORS + line);
    }
    if (runsOf(floor) != FLOOR_RUNS.at(line) || runsOf(stair) != STAIR_RUNS.at(line)) return false;
  }
  return true;
}

// The notebook is a small nonogram; trying every set of rooms shows that it has one answer, the box's.
TEST(HAKO_EIYU, TheNotebookAdmitsOnlyTheBoxsAnswer) {
  std::vector<std::array<int, BUTTON_MAX>> answers;
  for (unsigned set = 0; set < (1u << BUTTON_MAX); ++set) {
    std::array<int, BUTTON_MAX> rooms{};
    for (int room = 0; room < BUTTON_MAX; ++room) rooms.at(room) = (set >> room) & 1u;
    if (meetsTheNotebook(rooms)) answers.push_back(rooms);
  }
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers.front(), BUTTON_ANS_ARR);
  // All shutters start down, nine taps away.
  EXPECT_EQ(std::ranges::count(BUTTON_ANS_ARR, 1), 9);
}

}  // namespace
}  // namespace quonta::test
