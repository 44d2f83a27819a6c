/*
 * Drives a test box through its views, answers and pauses, mostly by short command scripts, and
 * then compares what is visible or what has been entered. Where timing matters, the tests tap
 * through the player's hand and count ticks themselves. A box is talked to and opened before its
 * puzzle view can be tapped.
 */
#include <gmock/gmock.h>

#include "support/TestStage.h"

namespace quonta::test {
namespace {

using testing::ElementsAre;

// Names come out in the order of this list, not in drawing order, so expected strings must follow
// it.
std::string shownParts(TestStage& stage) {
  std::string shown;
  for (const char* name : {"_hakoCloseMC", "_hakoOpenMC", "_gimic1MC", "_gimic2MC", "_closeBtn", "_ansOkBtn",
                           "_resetBtn", "_kakudaiBackMC", "_chudanBtn", "_completeBtn"}) {
    if (stage.shows(name)) shown += (shown.empty() ? "" : " ") + std::string(name);
  }
  return shown;
}

TEST(HAKO_BASE, EachViewShowsItsOwnButtons) {
  TestStage stage;
  // The steps build on one another: each starts from the view that the one before it left, so they
  // cannot be reordered.
  const std::pair<const char*, const char*> steps[]{
      {"talk; open", "_hakoCloseMC _chudanBtn"},
      {"tap _gimic2HitAreaMC", "_gimic2MC _closeBtn _kakudaiBackMC _chudanBtn"},
      {"close", "_hakoCloseMC _chudanBtn"},
      {"tap _gimic1HitAreaMC", "_gimic1MC _closeBtn _ansOkBtn _resetBtn _kakudaiBackMC _chudanBtn"},
      {"tap _chudanBtn; tap _sagyoHitAreaMC", "_hakoCloseMC _chudanBtn"},
      {"tap _gimic1HitAreaMC; tap _key#MC 2 1; answer", "_hakoOpenMC _completeBtn"},
  };
  for (const auto& [commands, shown] : steps) {
    stage.play(commands);
    EXPECT_EQ(shownParts(stage), shown) << commands;
  }
}

TEST(HAKO_BASE, TheMascotSuitGetsNoBackdrop) {
  TestStage stage({.tag = "KIGURUMI"});
  stage.play("talk; open; tap _gimic1HitAreaMC; expect _kakudaiBackMC hidden");
}

TEST(HAKO_BASE, SuspendingKeepsThePuzzleAndResetKeepsTheView) {
  TestStage stage;
  stage.play("talk; open; tap _gimic1HitAreaMC; tap _key2MC; tap _chudanBtn; open; tap _gimic1HitAreaMC");
  // The 2 was keyed in before the suspension and must still be there afterwards.
  EXPECT_THAT(stage.box().entry, ElementsAre(2));
  stage.play("reset; expect _gimic1MC shown");
  EXPECT_THAT(stage.box().entry, ElementsAre());
}

TEST(HAKO_BASE, AWrongAnswerShakesItForEightTicks) {
  TestStage stage;
  stage.play("talk; open; tap _gimic1HitAreaMC");
  stage.player.hand.tap(stage.player.reach("_ansOkBtn"));
  std::vector<double> heights;
  // One height is noted per tick until the flag drops, so the length of the list is also the
  // length of the shake.
  while (stage.box().getYureFlg()) {
    stage.player.wait(1);
    heights.push_back(stage.box().y);
  }
  EXPECT_THAT(heights, ElementsAre(0, -20, -8.5, 3, -7, -3.5, 0, 0));
}

TEST(HAKO_BASE, ItOpensASecondAfterTheSolve) {
  TestStage stage;
  stage.play("talk; open; tap _gimic1HitAreaMC; tap _key#MC 2 1");
  stage.player.hand.tap(stage.player.reach("_ansOkBtn"));
  // Between the solve and the opening, the closed box stands alone with no button to tap.
  EXPECT_EQ(shownParts(stage), "_hakoCloseMC");
  EXPECT_EQ(stage.framesUntil([&] { return stage.shows("_completeBtn"); }), 24);
}

TEST(HAKO_BASE, AZoneLeftShowingByTheSolveOpensNoView) {
  TestStage stage({.blocks = {{"scenario_1", "item2 - -"}}});
  stage.play("talk; close; open; drag item2 _hitArea1MC; tap _gimic1HitAreaMC");
  EXPECT_EQ(shownParts(stage), "_hakoOpenMC _completeBtn");
}

TEST(HAKO_BASE, APauseDropsInputUpToItsLastTick) {
  TestStage stage;
  stage.play("talk; open; tap _gimic1HitAreaMC");
  const rt::Point key = stage.player.reach("_key1MC");
  // A tap takes two ticks, so the second and the third fall into the first one's pause of four.
  for (int i = 0; i < 4; ++i) stage.player.hand.tap(key);
  // Of the four taps, the first and the fourth count; a pause one tick shorter or longer could
  // change that.
  EXPECT_THAT(stage.box().entry, ElementsAre(1, 1));
}

}  // namespace
}  // namespace quonta::test
