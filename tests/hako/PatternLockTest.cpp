#include <gmock/gmock.h>

#include <vector>

#include "hako/HAKO_BASE.h"
#include "runtime/Files.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

/// The phone, open on its lock, which asks for Monday's pattern: dots 4, 1, 5, 9, 6.
class PatternLockTest : public testing::Test {
 protected:
  PatternLockTest() {
    game.prepareSave(game.stageNoOf("UWAKI"));
    player.enterStage(game.stageNoOf("UWAKI"));
    walkthrough::playCommands(player, "talk\nopen\ntap _gimic1HitAreaMC");
  }

  rt::Point dot(int number) { return player.locate("_dotHitArea" + std::to_string(number) + "MC@0,0"); }
  /// A finger that goes from point to point, each in one frame, and stays down.
  void stroke(const std::vector<rt::Point>& points) {
    rt::Stage& stage = game.headless.runtime.stage;
    stage.pointerDown(points.front());
    game.headless.step(2);
    for (std::size_t i = 1; i < points.size(); ++i) {
      stage.pointerMove(points[i]);
      game.headless.step(2);
    }
  }
  void lift(rt::Point point) {
    game.headless.runtime.stage.pointerUp(point);
    game.headless.step(2);
  }
  bool passed() { return player.named("_ansDot1MC").visible; }

  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
};

// Each step of the stroke lands in one frame, so no zone between two dots is ever under the finger.
TEST_F(PatternLockTest, AStrokeThatLeapsAnUntakenDotTakesItIn) {
  stroke({dot(4), dot(1), dot(9), dot(6)});
  lift(dot(6));
  EXPECT_TRUE(passed());
}

TEST_F(PatternLockTest, OnlyTheAnswerItselfPasses) {
  const struct {
    std::vector<int> dots;
    bool shakes;
  } traces[]{
      {{4, 1, 5, 9, 6, 3}, true},  // one dot too many
      {{4, 1, 5, 6, 9}, true},     // the right dots in another order
      {{4, 6}, true},              // 5 joins on the way from 4 to 6: still short
      {{1, 4, 5, 9, 6}, false},    // does not begin on Monday's first shop: no trace at all
  };
  for (const auto& trace : traces) {
    std::vector<rt::Point> points;
    for (const int number : trace.dots) points.push_back(dot(number));
    stroke(points);
    lift(points.back());
    EXPECT_FALSE(passed()) << trace.dots.front();
    EXPECT_EQ(player.box()->getYureFlg(), trace.shakes) << trace.dots.front();
    player.wait(12);
  }
}

TEST_F(PatternLockTest, LeavingTheViewEndsTheTraceThere) {
  stroke({dot(4), dot(1), dot(5), dot(9), dot(6), {320, 1100}});
  EXPECT_TRUE(passed());
  EXPECT_TRUE(player.named("_pattern2MC").visible);
  lift({320, 1100});
  EXPECT_TRUE(player.named("_pattern2MC").visible);
}

TEST_F(PatternLockTest, TheResetAndAReturnToTheBoxKeepTheirOwnShare) {
  stroke({dot(4), dot(1), dot(5), dot(9), dot(6)});
  lift(dot(6));
  walkthrough::playCommands(player, "close\ntap _gimic1HitAreaMC");
  EXPECT_TRUE(passed());
  EXPECT_TRUE(player.named("_pattern2MC").visible);
  walkthrough::playCommands(player, "reset");
  EXPECT_FALSE(passed());
  EXPECT_TRUE(player.named("_pattern1MC").visible);
  EXPECT_FALSE(player.named("_pattern2MC").visible);
}

}  // namespace
}  // namespace quonta::test
