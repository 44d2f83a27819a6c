#include <gmock/gmock.h>

#include "hako/HAKO_BASE.h"
#include "runtime/Files.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

/// The purse, open on its wheels: five of them, from 0 to 5.
class WheelBoxTest : public testing::Test {
 protected:
  WheelBoxTest() {
    game.prepareSave(game.stageNoOf("SAIFU"));
    player.enterStage(game.stageNoOf("SAIFU"));
    play("talk\nopen\ntap _gimic1HitAreaMC");
    zeroY_ = player.named("_dialMC1").y;
  }

  void play(const std::string& commands) { walkthrough::playCommands(player, commands); }
  /// Neither waits for a roll to end.
  void swipe(rt::Point by, int frames = 2, const std::string& from = "_hitAreaMC1@0,0") {
    const rt::Point start = player.locate(from);
    player.hand.swipe(start, start + by, frames);
  }
  void press(const std::string& button) { player.hand.tap(player.reach(button)); }
  /// The face in the first wheel's window, with a fraction while it rolls.
  double face() { return (zeroY_ - player.named("_dialMC1").y) / 110; }

  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};

 private:
  double zeroY_ = 0;
};

TEST_F(WheelBoxTest, OnlyABriskVerticalStrokeFromAWheelRollsIt) {
  const struct {
    rt::Point by;
    int frames;
    const char* from;
    double face;
  } strokes[]{
      {{0, -10}, 2, "_hitAreaMC1@0,0", 1},  {{0, -9}, 2, "_hitAreaMC1@0,0", 0},
      {{300, 4}, 2, "_hitAreaMC1@0,0", 0},  {{220, -40}, 2, "_hitAreaMC1@0,0", 1},
      {{0, -60}, 44, "_hitAreaMC1@0,0", 1}, {{0, -60}, 52, "_hitAreaMC1@0,0", 0},
      {{0, 260}, 4, "_hitAreaMC1@0,0", 5},  {{0, -200}, 2, "_hitAreaMC1@0,200", 0},
  };
  for (const auto& stroke : strokes) {
    swipe(stroke.by, stroke.frames, stroke.from);
    player.wait(24);
    EXPECT_EQ(face(), stroke.face) << stroke.by.x << "," << stroke.by.y << " in " << stroke.frames;
    play("reset");
  }
}

TEST_F(WheelBoxTest, ItRollsRoundBothEndsTheShortWay) {
  swipe({0, 60});
  EXPECT_THAT(face(), testing::AllOf(testing::Gt(5), testing::Lt(6)));
  player.wait(24);
  swipe({0, -60});
  EXPECT_THAT(face(), testing::AllOf(testing::Gt(-1), testing::Lt(0)));
}

TEST_F(WheelBoxTest, ARollingWheelTakesSwipesAndTheReset) {
  swipe({0, -60});
  swipe({0, -60});
  player.wait(30);
  EXPECT_EQ(face(), 2);
  swipe({0, -60});
  press("_resetBtn");
  player.wait(2);
  EXPECT_EQ(face(), 0);
}

TEST_F(WheelBoxTest, ARollingWheelIsJudgedWhereItLastStoodStill) {
  // Four wheels on the answer, and the first one rolling onto it.
  play("swipe _hitAreaMC2 0 -60 x2\nswipe _hitAreaMC4 0 60 x2\nswipe _hitAreaMC5 0 -60");
  swipe({0, -60});
  ASSERT_LT(face(), 0.5);
  press("_ansOkBtn");
  player.wait(1);
  EXPECT_TRUE(player.box()->getYureFlg());
  EXPECT_FALSE(player.box()->isSolved());

  // All five on the answer, and the first one rolling away from it.
  player.settle();
  swipe({0, 60});
  ASSERT_GT(face(), 0.5);
  press("_ansOkBtn");
  player.wait(1);
  EXPECT_TRUE(player.box()->isSolved());
}

}  // namespace
}  // namespace quonta::test
