/*
 * Plays stages without a display, using short scripts to reach a moment and then reading the
 * scene's step, log, shown children or frame counts. Several tests put their own lines into a talk
 * through blocks, so that the expected text or item stands beside the check. Those with
 * drawingThreads also look at the raster cache: they paint as they step, and firstSight tells what
 * was held back, drawn on the loop or waited for when something first appears.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>
#include <tuple>

#include "frame/SceneController.h"
#include "runtime/render/RasterCache.h"
#include "support/FirstSight.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

using enum StageStep;
using testing::HasSubstr;
using testing::Not;

// Stops at the answer, before the tap on _completeBtn, so a test can watch or time what that tap
// sets off.
constexpr const char* SOLVE = "open; tap _gimic1HitAreaMC; tap _key#MC 2 1; answer";

const std::string& lineOf(TestStage& stage) { return stage.scene().field("_kaiwaWindowMC._kaiwaTxt").text(); }
const std::string& logOf(TestStage& stage) {
  return stage.scene().child<LogHintPop>("_logHintPop").getLogTxt();
}

/// Waits until the talk window offers the next line; where a tap goes on to it.
rt::Point lineTap(TestStage& stage) {
  // One frame passes before _nextMC is looked at, so that a mark still up at the call isn't taken
  // at once for the next line's.
  stage.player.wait(1);
  stage.framesUntil([&] { return stage.shows("_kaiwaWindowMC._nextMC"); });
  return stage.player.reach("_kaiwaWindowMC._hitAreaMC");
}

/// Paints what shows, with a device's frame of time for the drawing threads.
void paint(rt::Headless& headless) {
  headless.render();
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
}

/// Plays the running talk line by line, all that shows painted, up to its last tap.
void talkPainted(TestStage& stage, const std::string& talk) {
  rt::Headless& headless = stage.game.headless;
  // The talk has to be running already: with another tag the loop ends at once and nothing is
  // played. Callers therefore wait for the talk first.
  while (stage.scene().getScenarioTag() == talk) {
    const rt::Point line = lineTap(stage);
    paint(headless);
    // Press and release fall in separate steps with a paint between them, so each line gives the
    // drawing threads two pauses of 40 ms.
    headless.runtime.stage.pointerMove(line);
    headless.runtime.stage.pointerDown(line);
    headless.step();
    paint(headless);
    headless.runtime.stage.pointerUp(line);
    headless.step();
  }
}

void nextLine(TestStage& stage) { stage.player.hand.tap(lineTap(stage)); }

TEST(GameScene, PlaysAStageThroughItsEpilogueAndBackToTheBook) {
  TestStage stage({.tag = "UWAKI"});
  EXPECT_EQ(stage.scene().child("_headerMC._noZyuMC").currentFrame(), 2);
  EXPECT_EQ(stage.scene().child("_headerMC._noItiMC").currentFrame(), 1);
  stage.play("talk scenario_1; ask x4");
  stage.play(SOLVE);
  stage.player.finishStage();

  std::string expected;
  for (const char* block :
       {"scenario_1", "talk_1_1", "talk_1_2", "talk_1_3", "talk_1_3", "scenario_2", "scenario_3"}) {
    // Four asks meet three talks: the fourth repeats talk_1_3, which is logged a second time. The
    // whole log is compared, so an extra, absent or misplaced block fails.
    expected += std::string("\n[客]\n") + block + "\n";
  }
  EXPECT_EQ(logOf(stage), expected);
  EXPECT_EQ(stage.scene().child("_fadeMC").currentFrame(), 3) << "the ending is a dark one";
  EXPECT_FALSE(stage.shows("_item1MC"));
  stage.player.leaveResult();
}

TEST(GameScene, TheClearCountsAndTheEndingStartsOnceTheBoxPopUpHasClosed) {
  TestStage stage;
  stage.play("talk");
  stage.play(SOLVE);
  stage.player.hand.tap(stage.player.reach("_completeBtn"));
  // The step changes with the tap, but the clear and the talk window wait for the pop-up. The two
  // checks that follow look into that gap.
  ASSERT_EQ(stage.scene().getStageStat(), STEP_SCENARIO_2);
  EXPECT_FALSE(stage.isCleared());
  EXPECT_FALSE(stage.shows("_kaiwaWindowMC"));

  // Stops at the first frame that counts as cleared; the pop-up has to be gone and the window back
  // by that same frame.
  stage.framesUntil([&] { return stage.isCleared(); });
  EXPECT_FALSE(stage.shows("_hakoPop"));
  EXPECT_TRUE(stage.shows("_kaiwaWindowMC"));
}

TEST(GameScene, TheLastStageTakesItsItemAtTheDoorAndHasNoWorkbench) {
  // The first talk is a single item line, so item1 is in hand as soon as the talk ends, and close
  // shuts the pop-up it brings.
  TestStage stage({.tag = "QUONTA", .blocks = {{"scenario_1", "item1 - -"}}});
  stage.play("talk; close; expect _sagyoBtn hidden; refuse item1 _headerMC; drag item1 _doorHitAreaMC");
  stage.player.finishStage();
  EXPECT_THAT(logOf(stage), HasSubstr("scenario_3"));
}

TEST(GameScene, TheLastStagesClosingPoseIsDrawnAheadOnceTheDoorIsOpen) {
  TestStage stage({.tag = "QUONTA", .blocks = {{"scenario_1", "item1 - -"}}, .drawingThreads = 2});
  rt::Headless& headless = stage.game.headless;
  stage.play("talk; close; drag item1 _doorHitAreaMC");
  // The condition also paints, which gives the drawing threads time in each frame until the
  // ending's talk begins.
  EXPECT_TRUE(headless.stepUntil([&] {
    paint(headless);
    return stage.scene().getStageStat() == STEP_SCENARIO_2;
  }));
  talkPainted(stage, "scenario_2");
  const rt::Clip& kneeling = stage.scene().child("_gameAreaMC._stageMC._kyaku1Scenario2_2MC");
  // A clip that is shown but fully transparent doesn't count as seen yet.
  const FirstSight sight = firstSight(headless, [&] { return kneeling.isShown() && kneeling.alpha > 0; });
  EXPECT_EQ(sight.drawnHere, 0);
}

TEST(GameScene, OnlyAWatchedVideoStartsTheEpilogueAndOnlyOnce) {
  TestStage stage;
  stage.play("talk");
  stage.play(SOLVE);
  stage.play("tap _completeBtn; talk scenario_2");
  stage.framesUntil([&] { return stage.shows("_dogaPop"); });
  // An unwatched video leaves the stage at STEP_END, from where the watched one can still start
  // the epilogue.
  stage.scene().dogaCallBack(false);
  EXPECT_EQ(stage.scene().getStageStat(), STEP_END);

  stage.scene().dogaCallBack(true);
  // A copy, because logOf returns a reference; the log as it stands now is compared with the log
  // after the second call.
  const std::string log = logOf(stage);
  stage.scene().dogaCallBack(true);
  EXPECT_EQ(logOf(stage), log);
  EXPECT_EQ(stage.framesUntil([&] { return stage.shows("_kaiwaWindowMC"); }), 100);
}

TEST(GameScene, TheEpilogueFadesInOnlyOnArtAtHand) {
  TestStage stage({.drawingThreads = 2});
  rt::RasterCache& rasters = stage.game.headless.runtime.rasters();
  stage.play("talk");
  stage.play(SOLVE);
  {
    // What is drawn from the ending on is gone again, as if a long ending had filled the cache.
    const rt::RasterCache::Scratch forgotten(rasters);
    stage.play("tap _completeBtn; talk scenario_2");
    stage.framesUntil([&] { return stage.shows("_dogaPop"); });
    stage.scene().dogaCallBack(true);
  }
  const rt::Clip& fade = stage.scene().child("_fadeMC");
  // The fade covers the scene while its alpha is 1, so the first frame below that is the first in
  // which the epilogue can be seen.
  const FirstSight sight = firstSight(stage.game.headless, [&] { return fade.alpha < 1; });
  // The fade may be held for less than a second's worth of frames.
  EXPECT_LT(sight.heldFrames, stage.game.main.fps);
  EXPECT_EQ(sight.drawnHere, 0);
  EXPECT_EQ(sight.waitedFor, 0);
}

TEST(GameScene, TheBoxIsNoLongerKeptDrawnOnceTheStageHasEnded) {
  TestStage stage({.drawingThreads = 2});
  rt::Headless& headless = stage.game.headless;
  rt::RasterCache& rasters = headless.runtime.rasters();
  const rt::DisplayObject& box = stage.scene().child("_hakoPop");
  // drawArtAhead returns true while something is still to come, so its negation means the art is
  // at hand. KeepingOnly stops the question from starting any drawing; without it, asking would
  // itself bring back the art whose absence is checked at the end.
  const auto boxAtHand = [&] {
    const rt::RasterCache::KeepingOnly looking(rasters);
    return !box.drawArtAhead(true);
  };
  {
    // All that is drawn while the stage is played, the box's art that it asked for as it began among it, is
    // forgotten once the epilogue is offered.
    const rt::RasterCache::Scratch forgotten(rasters);
    // Shows that the box's art was at hand early in the stage. Without this, its absence at the
    // end would prove nothing.
    EXPECT_TRUE(headless.stepUntil([&] {
      headless.render();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return boxAtHand();
    }));
    stage.play("talk");
    stage.play(SOLVE);
    stage.play("tap _completeBtn; talk scenario_2");
    stage.framesUntil([&] { return stage.shows("_dogaPop"); });
  }
  // Longer than the stage waits between two asks, with a device's time for the drawing threads.
  for (int frame = 0; frame < stage.game.main.fps * 3; ++frame) {
    headless.step();
    headless.render();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(boxAtHand()) << "the box's art came back";
}

TEST(GameScene, AFadeOverTheWholeScreenIsDrawnAheadAsItBegins) {
  // The first talk ends in the dark fade to the puzzle, the ending's in the fade to the epilogue offer.
  const std::vector<std::tuple<const char*, std::string, std::string>> cases{
      {"_kuroFadeMC", "", "scenario_1"},
      {"_fadeMC", std::string("talk; ") + SOLVE + "; tap _completeBtn", "scenario_2"},
  };
  for (const auto& [name, before, talk] : cases) {
    // Each case has a stage of its own, so art drawn for one fade can't serve the other.
    TestStage stage({.drawingThreads = 2});
    rt::Headless& headless = stage.game.headless;
    if (!before.empty()) stage.play(before);
    // talkPainted does nothing unless the talk is already running.
    stage.framesUntil([&] { return stage.scene().getScenarioTag() == talk; });
    talkPainted(stage, talk);
    const rt::Clip& fade = stage.scene().child(name);
    const FirstSight sight = firstSight(headless, [&] { return fade.isShown() && fade.alpha > 0; });
    EXPECT_LE(sight.heldFrames, 1) << name;
    // Asked for a frame ahead, it may still be on its way on a slow machine, but is never drawn here.
    EXPECT_EQ(sight.drawnHere, 0) << name;
  }
}

TEST(GameScene, APopUpOpensOnlyOnArtAtHand) {
  TestStage stage({.drawingThreads = 2});
  const rt::DisplayObject& pop = stage.player.named("_menuPop");
  stage.player.hand.tap(stage.player.reach("_menuBtn"));
  // Waits for full opacity, so the whole fade-in of the pop-up falls within the look.
  const FirstSight sight = firstSight(stage.game.headless, [&] { return pop.isShown() && pop.alpha == 1; });
  EXPECT_LT(sight.heldFrames, stage.game.main.frames(0.5));
  EXPECT_EQ(sight.drawnHere, 0);
  EXPECT_EQ(sight.waitedFor, 0);
}

TEST(GameScene, AStageWithoutAViewLeadsBackToTheBook) {
  TestStage stage;
  // The case rests on the number after the test stage's own having no view.
  stage.game.main.pro->setSelectStageNo(stage.stageNo + 1);
  stage.game.main.sceneController->toScene(SceneId::GAME);
  stage.framesUntil([&] { return stage.game.main.sceneController->getStartClass() == SceneId::SELECT; });
}

TEST(GameScene, TheMenuOpensClosesAndLeavesInTheMiddleOfATalk) {
  TestStage stage;
  // The second tap on the same button closes the menu, and the wait of 8 leaves time for that
  // before it is expected hidden.
  stage.play("tap _menuBtn; expect _menuBtn frame 2; tap _menuBtn; wait 8; expect _menuPop hidden");
  stage.play("tap _menuBtn");
  stage.player.hand.tap(stage.player.reach("_menuPop._dialogMC._stageSelectBtn"));
  stage.framesUntil([&] { return stage.game.main.sceneController->getStartClass() == SceneId::SELECT; });
  EXPECT_FALSE(stage.isCleared());
}

TEST(GameScene, HeadersAndFootersMoveApartOnATallPhone) {
  const auto heights = [](const rt::Device& device) {
    TestStage stage({.device = device});
    std::vector<double> all;
    for (const char* name : {"_headerMC", "_menuBtn", "_kaiwaWindowMC", "_item2MC", "_mushiMeganeMC",
                             "_ansOkBtn", "_chudanBtn"}) {
      all.push_back(stage.player.named(name).y);
    }
    return all;
  };
  std::vector<double> moves = heights(rt::Device::profile(rt::DeviceKind::IOS, 1170, 2532));
  // Subtracts the desktop's y from the phone's, entry by entry and in place. Both lists come from
  // the same names in the same order, so they match in length and position.
  std::ranges::transform(moves, heights(rt::Device::profile(rt::DeviceKind::DESKTOP)), moves.begin(),
                         std::minus());
  // In the order of the names above: the first two move up by 75, the next three down by 75,
  // _ansOkBtn down by 70, and _chudanBtn stays. A name added there needs its number here.
  EXPECT_THAT(moves, testing::ElementsAre(-75, -75, 75, 75, 75, 70, 0));
}

TEST(Talk, ATapCompletesTheLineAndOnlyALaterOneGoesOn) {
  TestStage stage({.blocks = {{"scenario_1", "- 客 あいうえおかきくけこさしすせそ"}}});
  nextLine(stage);
  // Uses reach, not lineTap, which would wait for _nextMC: the tap has to land while the line is
  // still being typed.
  const rt::Point window = stage.player.reach("_kaiwaWindowMC._hitAreaMC");
  stage.player.hand.tap(window);
  EXPECT_EQ(lineOf(stage), "あいうえおかきくけこさしすせそ");
  // Comes straight after the tap that completed the line and must not go on. Only nextLine, which
  // waits for _nextMC, leads to the puzzle.
  stage.player.hand.tap(window);
  EXPECT_EQ(stage.scene().getStageStat(), STEP_SCENARIO_1);
  nextLine(stage);
  EXPECT_EQ(stage.scene().getStageStat(), STEP_NAZOTOKI);
}

TEST(Talk, TextIsShownAsTypedAndOnlyTheFirstBreakCounts) {
  TestStage stage({.blocks = {{"scenario_1", "- <b> <br>&amp;##二##行"}}});
  nextLine(stage);
  stage.player.wait(30);
  // The first ## becomes a line break and the second stays as typed; the tag and the entity are
  // shown as they are, not interpreted.
  EXPECT_EQ(lineOf(stage), "<br>&amp;\n二##行");
  EXPECT_THAT(logOf(stage), HasSubstr("[<b>]\n<br>&amp;\n二##行"));
}

TEST(Talk, TheWindowHoldsThreeRowsOfEighteen) {
  const std::string row = "あいうえおかきくけこ漢字、。「」！？";
  // 54 characters with no break among them, so the two breaks expected after the 18th and the 36th
  // come from the window. The wait has to outlast the typing.
  TestStage stage({.blocks = {{"scenario_1", "- 客 " + row + row + row}}});
  nextLine(stage);
  stage.player.wait(60);
  EXPECT_EQ(lineOf(stage), row + "\n" + row + "\n" + row);
}

TEST(Talk, DelayedAndExitLinesAreLoggedAtOnceAndShownLater) {
  TestStage stage({.blocks = {{"scenario_1", "delay30 客 あとで"}, {"scenario_2", "kyakuExit 猫 さよなら"}}});
  const auto windowShows = [&] { return stage.shows("_kaiwaWindowMC"); };
  nextLine(stage);
  EXPECT_THAT(logOf(stage), HasSubstr("あとで"));
  // The 30 of delay30, counted in frames from the tap that has already put the line into the log.
  EXPECT_EQ(stage.framesUntil(windowShows), 30);

  stage.play("talk");
  stage.play(SOLVE);
  stage.play("tap _completeBtn");
  nextLine(stage);
  EXPECT_THAT(logOf(stage), HasSubstr("さよなら"));
  // The count below starts only when the customer's clip is gone; the window may then take 22 to
  // 26 frames.
  stage.framesUntil([&] { return !stage.shows("_kyaku1Scenario1MC"); });
  EXPECT_NEAR(stage.framesUntil(windowShows), 24, 2);
}

TEST(Talk, AnItemLineEndsItsTalkUnseenAndBringsUpThePuzzle) {
  TestStage stage({.blocks = {{"scenario_1", "item1 客 見えない|- 客 これも"}}});
  stage.play("talk; expect item1 held; expect _itemPop shown; close; expect _sagyoBtn shown; ask");
  // The bar separates two lines. The item line ends the talk, so neither its own text nor the line
  // after it reaches the log.
  EXPECT_THAT(logOf(stage), Not(testing::AnyOf(HasSubstr("見えない"), HasSubstr("これも"))));
}

TEST(Talk, AnItemLineReachedAgainGivesNothing) {
  TestStage stage({.blocks = {{"talk_1_3", "item1 - -"}}});
  // The third ask gives item1. The fourth reaches the same line of talk_1_3 again, and the last
  // shows that asking still works.
  stage.play("talk; ask x3; close; ask; expect _itemPop hidden; expect _sagyoBtn shown; ask");
  // The second slot is where another item1 would have gone.
  EXPECT_TRUE(stage.scene().child<ItemWakuMC>("_item2MC").isEmpty());
}

TEST(Talk, AnItemLineWithBothSlotsFullGivesNothing) {
  TestStage stage(
      {.blocks = {{"scenario_1", "item1 - -"}, {"talk_1_1", "item2 - -"}, {"talk_1_2", "item3 - -"}}});
  // The first two items fill both slots, each with a pop-up to close. The third ask brings no
  // pop-up, so no close follows it.
  stage.play("talk; close; ask; close; ask; expect item3 gone; expect _sagyoBtn shown; ask");
}

TEST(Tutorial, TalksAtTheBoxAndKeepsTheMagnifierUpUntilItIsUsed) {
  TestStage stage({.tag = "NEKOKAN", .blocks = {{"talk_1_1", "item1 - -"}}});
  // Commands are separated by line ends as well as semicolons. The magnifier shows frame 2 both
  // before and after look item1, so it is its being hidden that tells it has been used.
  stage.play(R"(talk; expect _menuBtn hidden; open; talk tutorial_1; tap box; talk tutorial_1; close
                ask; close; refuse item1 _headerMC
                expect _mushiMeganeMC shown; expect _mushiMeganeMC frame 2
                look item1; close; expect _mushiMeganeMC hidden; expect _mushiMeganeMC frame 2
                open; expect _tutorialMC hidden; talk tutorial_2; expect _tutorialMC shown
                drag item1 _hitArea1MC; expect _tutorialMC hidden)");
  stage.player.finishStage();
  // The tutorial goes on to its result without a video offer, and its flag is down once the stage
  // is finished.
  EXPECT_FALSE(stage.shows("_dogaPop"));
  EXPECT_FALSE(stage.game.main.pro->getTutorialFlg());
}

TEST(Tutorial, TheClosedBoxPopUpRefusesDrops) {
  TestStage stage({.tag = "NEKOKAN", .blocks = {{"scenario_1", "item1 - -"}}});
  // There is no open before the drag. The same drop on _hitArea1MC is taken in the test above,
  // where the box was opened first.
  stage.play("talk; close; refuse item1 _hitArea1MC; expect unsolved");
}

}  // namespace
}  // namespace quonta::test
