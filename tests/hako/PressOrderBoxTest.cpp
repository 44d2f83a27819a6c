#include <gtest/gtest.h>

#include "runtime/Runtime.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

/// The dog's tin with its buttons in view. Walkthroughs wait for every flash, so the hasty taps are here.
class PressOrderBoxTest : public testing::Test {
 protected:
  PressOrderBoxTest() {
    const int stageNo = game.stageNoOf("KAINUSHI");
    game.prepareSave(stageNo);
    player.enterStage(stageNo);
    play("talk\nclose\nopen\ntap _gimic1HitAreaMC");
  }

  void play(const std::string& commands) { walkthrough::playCommands(player, commands); }
  /// Taps, and leaves the box one tick to take it.
  void jab(std::string_view place) {
    player.hand.tap(player.locate(place));
    player.wait(1);
  }
  bool isDown(const std::string& number) { return !player.named("_button" + number + "MC").visible; }

  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
};

TEST_F(PressOrderBoxTest, APressOrAnAnswerDuringAFlashIsDropped) {
  for (const auto& [number, hasty] : {std::pair{"1", "_buttonHitArea3MC"}, {"2", "_ansOkBtn"}}) {
    jab(std::string("_buttonHitArea") + number + "MC");
    EXPECT_TRUE(isDown(number));
    jab(hasty);
    player.settle();
    EXPECT_FALSE(isDown(number));
  }
  play("tap _buttonHitArea#MC 3 3 1 3\nanswer");
}

TEST_F(PressOrderBoxTest, AResetEndsTheFlashAndForgetsItsPress) {
  jab("_buttonHitArea3MC");
  jab("_resetBtn");
  EXPECT_FALSE(isDown("3"));
  play("tap _buttonHitArea#MC 1 2 3 3 1 3\nanswer");
}

}  // namespace
}  // namespace quonta::test
