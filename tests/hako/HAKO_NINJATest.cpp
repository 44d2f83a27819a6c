/*
 * Plays the keep with the real game objects to show that its wheels and its fire are independent:
 * the wheels alone solve it, while the flint only changes which frame the box shows. Each test
 * starts from the fixture's opened box and goes on by command scripts.
 */
#include <gtest/gtest.h>

#include "support/TestStage.h"

namespace quonta::test {
namespace {

/// The keep, with the flint in its slot and the box pop-up open.
class HAKO_NINJA : public testing::Test {
 protected:
  HAKO_NINJA() {
    const int stageNo = game.stageNoOf("NINJA");
    game.prepareSave(stageNo);
    player.enterStage(stageNo);
    player.talk();
    player.close();
    play("open");
  }

  void play(const std::string& commands) { walkthrough::playCommands(player, commands); }

  // The player is built from the game's members, so the game must be declared first.
  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
};

// Negative distances swipe upwards: three up, two down, one up and six up, from the starting
// position.
constexpr const char* RIGHT_WHEELS =
    "tap _gimic1HitAreaMC\n"
    "swipe _hitArea1MC 0 -60 x3\nswipe _hitArea2MC 0 60 x2\nswipe _hitArea3MC 0 -60\nswipe _hitArea4MC 0 -60 "
    "x6\n";

TEST_F(HAKO_NINJA, TheWheelsOpenTheKeepWithoutTheFire) {
  play(std::string(RIGHT_WHEELS) + "answer\nexpect _hakoOpenMC frame 1\nexpect item1 held");
}

TEST_F(HAKO_NINJA, TheSpotStaysLitThroughAResetAndAReopening) {
  play("tap _gimic3HitAreaMC\ndrag item1 _gimic3HitAreaMC\ntap _gimic1HitAreaMC\nreset\nclose x2\nopen");
  play("expect _hakoCloseMC frame 3\ntap _gimic3HitAreaMC\nexpect _gimic3MC shown\nclose");
  // Frame 2 here, against frame 1 without the fire.
  play(std::string(RIGHT_WHEELS) + "answer\nexpect _hakoOpenMC frame 2");
}

TEST_F(HAKO_NINJA, TheOpenSpotTakesTheFlintWhileTheWheelsCoverIt) {
  play("tap _gimic3HitAreaMC\ntap _gimic1HitAreaMC");
  EXPECT_TRUE(player.drag(1, "_gimic3HitAreaMC"));
  play("close\nexpect _hakoCloseMC frame 3");
}

}  // namespace
}  // namespace quonta::test
