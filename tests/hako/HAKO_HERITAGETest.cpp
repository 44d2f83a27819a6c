#include <gtest/gtest.h>

#include <cmath>

#include "support/TestStage.h"

namespace quonta::test {
namespace {

constexpr const char* DIAL = "_panel1MC._dialMC";
constexpr const char* PUSH = "_panel1MC._pushBtnMC";

/// The medicine chest, open on its dial panel.
class HAKO_HERITAGE : public testing::Test {
 protected:
  HAKO_HERITAGE() {
    const int stageNo = game.stageNoOf("HERITAGE");
    game.prepareSave(stageNo);
    player.enterStage(stageNo);
    player.talk();
    player.close();
    walkthrough::playCommands(player, "open\ntap _gimic1HitAreaMC");
  }

  /// Taps and goes on after two frames, while the dial still turns or the button is still down.
  void tapInHaste(const std::string& place) {
    player.hand.tap(player.locate(place));
    player.wait(2);
  }
  /// Turns the dial on to the digit, from the one it shows, and pushes.
  void enter(int digit) {
    for (; shown_ != digit; shown_ = (shown_ + 1) % 10) player.tap(DIAL);
    player.tap(PUSH);
  }
  int dialAngle() const {
    return (static_cast<int>(std::lround(player.named(DIAL).rotation)) % 360 + 360) % 360;
  }

  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
  /// The digit that the dial shows.
  int shown_ = 0;
};

TEST_F(HAKO_HERITAGE, TheDialTurnsOneDigitATurnAnticlockwise) {
  for (int tap = 0; tap < 3; ++tap) tapInHaste(DIAL);
  player.settle();
  EXPECT_EQ(dialAngle(), 324);
}

TEST_F(HAKO_HERITAGE, AResetDuringThePushFlashLeavesTheButtonThere) {
  tapInHaste(PUSH);
  ASSERT_FALSE(player.named(PUSH).visible);
  tapInHaste("_resetBtn");
  player.settle();
  EXPECT_TRUE(player.named(PUSH).visible);
}

TEST_F(HAKO_HERITAGE, AWrongCodeWaitsForAFifthPushWhichShakesTheBoxAndStartsOver) {
  for (int digit : {8, 2, 9, 4}) enter(digit);
  EXPECT_FALSE(player.box()->getYureFlg());
  player.hand.tap(player.locate(PUSH));
  player.wait(1);
  EXPECT_TRUE(player.box()->getYureFlg());
  player.settle();
  EXPECT_EQ(dialAngle(), 0);
  shown_ = 0;
  // The entries were emptied too, or the right code would not be taken now.
  EXPECT_NE(player.named("_panel1MC").x, 500);
  for (int digit : {8, 2, 9, 5}) enter(digit);
  EXPECT_EQ(player.named("_panel1MC").x, 500);
}

}  // namespace
}  // namespace quonta::test
