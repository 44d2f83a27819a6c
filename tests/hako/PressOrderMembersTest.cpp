#include <gtest/gtest.h>

#include <functional>

#include "runtime/Runtime.h"
#include "support/OpenStage.h"

namespace quonta::test {
namespace {

/// A press-order stage, entered and read, with its buttons in view.
struct PressOrderStage : OpenStage {
  PressOrderStage(const std::string& tag, const std::string& opening)
      : OpenStage(tag, opening + "\nopen\ntap _gimic1HitAreaMC") {}

  bool shown(std::string_view name) const { return player.named(name).visible; }
  /// Lets ticks pass one by one, at most a few seconds' worth, until the condition holds; returns how many.
  int ticksUntil(const std::function<bool()>& condition) {
    int ticks = 0;
    for (; !condition() && ticks < MAX_TICKS; ++ticks) player.wait(1);
    return ticks;
  }

  static constexpr int MAX_TICKS = 240;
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

// Whether the answer button counts in the tick of a press differs from box to box.
TEST(PressAndAnswerInOneTick, CountTheAnswerAfterThePressUnlessThePressWasLost) {
  const struct {
    const char *tag, *opening, *before, *press;
    bool solves;
  } cases[]{
      {"HERO", "talk", "tap _button#MC 5 3 1 4", "_button2MC", true},
      {"HERO", "talk", "tap _button#MC 5 3 1 4 2", "_button2MC", true},
      {"AISAI", "talk", "tap _buttonMC# 9 4 6", "_buttonMC2", true},
      // A plate that is down already is lost, and so is the answer with it.
      {"AISAI", "talk", "tap _buttonMC# 9 4 6 2", "_buttonMC2", false},
      {"MUKUI", "talk\nclose", "tap _button#MC 2 3 5 1 3 4", "_gimic1MC@0,-100", false},
      // The crest's press is judged once its flash is over; the answer goes by the order before it.
      {"MUKUI", "talk\nclose", "tap _button#MC 2 3 5 1 3 3", "_button4MC", false},
  };
  for (const auto& c : cases) {
    PressOrderStage stage(c.tag, c.opening);
    stage.play(c.before);
    stage.tapInOneTick({c.press, "_ansOkBtn"});
    EXPECT_EQ(stage.ticksUntil([&] { return stage.player.box()->isSolved(); }) < PressOrderStage::MAX_TICKS,
              c.solves)
        << c.tag << " " << c.before << " then " << c.press;
    // A lost answer neither shakes the box nor forgets the order.
    if (!c.solves && std::string_view(c.press).starts_with("_gimic1MC")) {
      EXPECT_FALSE(stage.player.box()->getYureFlg());
      stage.play("answer");
    }
  }
}

TEST(CakeCandles, AResetLetsTheFlashRunOut) {
  PressOrderStage stage("HAPPY", "talk\nclose");
  stage.tapInOneTick({"_button7MC"});
  stage.tapInOneTick({"_resetBtn"});
  EXPECT_TRUE(stage.shown("_button7MC"));
  stage.tapInOneTick({"_button9MC"});
  EXPECT_TRUE(stage.shown("_button9MC"));
  stage.player.settle();
  stage.play("tap _button#MC 7 9 3 1 2 12 5\nanswer");
}

// The board's moon-viewing square falls in September or October; the walkthrough takes October.
TEST(CakeCandles, SeptemberOpensTheCakeAsWell) {
  PressOrderStage stage("HAPPY", "talk\nclose");
  stage.play("tap _button#MC 7 11 3 1 2 12 5\nwrong\ntap _button#MC 7 9 3 1 2 12 5\nanswer");
}

}  // namespace
}  // namespace quonta::test
