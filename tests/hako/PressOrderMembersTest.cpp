#include <gtest/gtest.h>

#include <functional>

#include "runtime/Runtime.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

/// A press-order stage, entered and read, with its buttons in view.
class PressOrderStage {
 public:
  explicit PressOrderStage(const std::string& tag, const std::string& opening) {
    const int stageNo = game.stageNoOf(tag);
    game.prepareSave(stageNo);
    player.enterStage(stageNo);
    play(opening + "\nopen\ntap _gimic1HitAreaMC");
  }

  void play(const std::string& commands) { walkthrough::playCommands(player, commands); }
  bool shown(std::string_view name) const { return player.named(name).visible; }
  /// Lets ticks pass one by one, at most a few seconds' worth, until the condition holds; returns how many.
  int ticksUntil(const std::function<bool()>& condition) {
    int ticks = 0;
    for (; !condition() && ticks < MAX_TICKS; ++ticks) player.wait(1);
    return ticks;
  }

  static constexpr int MAX_TICKS = 240;

  walkthrough::Game game{rt::programFolder(), rt::Device::profile(rt::DeviceKind::DESKTOP)};
  walkthrough::Player player{game.headless, game.main};
};

TEST(LampShow, HidesTheButtonsAndOpensTheBoxAfterEightyOneTicks) {
  PressOrderStage stage("HERO", "talk");
  stage.play("tap _button#MC 5 3 1 4 2");
  stage.player.hand.tap(stage.player.locate("_ansOkBtn"));
  stage.ticksUntil([&] { return !stage.shown("_ansOkBtn"); });
  for (const char* button : {"_resetBtn", "_closeBtn", "_chudanBtn"})
    EXPECT_FALSE(stage.shown(button)) << button;
  EXPECT_TRUE(stage.shown("_gimic1MC"));
  EXPECT_EQ(stage.ticksUntil([&] { return stage.player.box()->isSolved(); }), 81);
}

// The board's moon-viewing square falls in September or October; the walkthrough takes October.
TEST(CakeCandles, SeptemberOpensTheCakeAsWell) {
  PressOrderStage stage("HAPPY", "talk\nclose");
  stage.play("tap _button#MC 7 11 3 1 2 12 5\nwrong\ntap _button#MC 7 9 3 1 2 12 5\nanswer");
}

}  // namespace
}  // namespace quonta::test
