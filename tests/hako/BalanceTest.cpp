#include <gmock/gmock.h>

#include <bit>
#include <map>

#include "hako/HAKO_BASE.h"
#include "runtime/Files.h"
#include "support/OpenStage.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

constexpr int LEVEL = 1, LEFT_HEAVIER = 2;

/// The balance, open: weights 2 to 6 can change pans, weight 1 stays on the left.
struct OpenBalance : OpenStage {
  OpenBalance() : OpenStage("SERVICE") {}

  /// Taps where the weight's left picture stands, which also moves it back from the right pan.
  void tapLeftPlace(int weight) {
    const auto& picture = player.named("_leftButton" + std::to_string(weight) + "MC");
    player.hand.tap(picture.getBounds(game.headless.runtime.stage).center());
  }
  int sign() { return dynamic_cast<rt::Clip&>(player.named("_hutogoMC")).currentFrame(); }
};

// A Gray code visits all 32 ways of sharing out the weights, one tap apart, through the box's own taps.
TEST(HAKO_SERVICE, OnlyOneShareLevelsTheBalanceAndItTakesThreeTaps) {
  OpenBalance balance;
  EXPECT_EQ(balance.sign(), LEFT_HEAVIER);
  std::map<unsigned, int> signs;
  for (unsigned step = 0; step < 32; ++step) {
    if (step > 0) balance.tapLeftPlace(2 + std::countr_zero(step));
    signs[step ^ (step >> 1)] = balance.sign();
  }
  ASSERT_EQ(signs.size(), 32u);
  std::vector<unsigned> level;
  for (const auto& [onTheRight, sign] : signs) {
    if (sign == LEVEL) level.push_back(onTheRight);
  }
  ASSERT_EQ(level.size(), 1u);
  // Meals, family and friends: weights 3, 4 and 5.
  EXPECT_EQ(level.front(), 0b01110u);
  EXPECT_EQ(std::popcount(level.front()), 3);
}

}  // namespace
}  // namespace quonta::test
