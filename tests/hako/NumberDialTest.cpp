#include <gtest/gtest.h>

#include <cmath>

#include "runtime/Runtime.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

/// A stage whose box turns a ring of digits, with the ring in view. Walkthroughs wait for every turn, so the
/// hasty taps are here.
class NumberDialTest : public testing::Test {
 protected:
  void enter(const std::string& tag, bool givesItem) {
    const int stageNo = game.stageNoOf(tag);
    game.prepareSave(stageNo);
    player.enterStage(stageNo);
    player.talk();
    if (givesItem) player.close();
    play("open\ntap _gimic1HitAreaMC");
  }

  void play(const std::string& commands) { walkthrough::playCommands(player, commands); }
  /// Taps, and leaves the box one tick to take it.
  void jab(std::string_view place) {
    player.hand.tap(player.locate(place));
    player.wait(1);
  }
  double rotation(const std::string& name) { return player.named(name).rotation; }
  int pushFrame() { return dynamic_cast<rt::Clip&>(player.named("_pushBtn")).currentFrame(); }
  bool solved() { return player.box()->isSolved(); }

  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
};

TEST_F(NumberDialTest, TheSafeDialCountsItsTurnsAndDropsPressesDuringOne) {
  enter("TAMUKE", false);
  play("tap _rightBtn x10");
  EXPECT_DOUBLE_EQ(rotation("_dialMC"), 360);
  jab("_leftBtn");
  jab("_leftBtn");
  player.settle();
  EXPECT_DOUBLE_EQ(rotation("_dialMC"), 324);
}

TEST_F(NumberDialTest, TheSafeOpensOnlyOnTheFourthStopAndForgetsItsStopsOnAnotherTurn) {
  enter("TAMUKE", false);
  play("tap _rightBtn x7\ntap _leftBtn x5\ntap _rightBtn x7");
  play("wrong");  // three stops: the answer shakes and keeps them
  play("tap _leftBtn x5");
  play("tap _leftBtn\ntap _rightBtn");  // off and back onto the fourth stop, which now counts for nothing
  play("wrong");
  play("reset\ntap _rightBtn x7\ntap _leftBtn x5\ntap _rightBtn x7\ntap _leftBtn x5\nanswer");
  EXPECT_TRUE(solved());
}

TEST_F(NumberDialTest, TheTurntableIgnoresTapsWhileItTurnsOrShowsARightDigit) {
  enter("SPACE", true);
  jab("_tenbanMC@-150,0");
  jab("_tenbanMC@-150,0");
  player.settle();
  EXPECT_DOUBLE_EQ(rotation("_kaitenTableMC"), -36);

  play("tap _tenbanMC@-150,0 x5");
  jab("_pushBtn");  // 6, the first digit
  EXPECT_EQ(pushFrame(), 3);
  jab("_tenbanMC@150,0");
  player.settle();
  EXPECT_DOUBLE_EQ(rotation("_kaitenTableMC"), -216);
  EXPECT_EQ(pushFrame(), 1);
}

TEST_F(NumberDialTest, AWrongFifthDigitSendsTheTurntableBackForAllFive) {
  enter("SPACE", true);
  play(
      "tap _tenbanMC@-150,0 x6\ntap _pushBtn\ntap _tenbanMC@150,0 x6\ntap _pushBtn\n"
      "tap _tenbanMC@-150,0 x2\ntap _pushBtn\ntap _tenbanMC@150,0 x3\ntap _pushBtn\ntap _pushBtn");
  EXPECT_FALSE(solved());
  EXPECT_DOUBLE_EQ(rotation("_kaitenTableMC"), 0);
  play("tap _tenbanMC@-150,0 x3\ntap _pushBtn");  // the fifth digit alone does not open it
  EXPECT_FALSE(solved());
  play("reset\ntap _tenbanMC@-150,0 x6\ntap _pushBtn\ntap _tenbanMC@150,0 x6\ntap _pushBtn");
  play("tap _tenbanMC@-150,0 x2\ntap _pushBtn\ntap _tenbanMC@150,0 x3\ntap _pushBtn");
  play("tap _tenbanMC@-150,0 x4\ntap _pushBtn");
  EXPECT_TRUE(solved());
}

}  // namespace
}  // namespace quonta::test
