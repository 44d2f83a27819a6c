/*
 * Plays short command scripts against a staged game and checks where the walkthrough player acts,
 * waits or gives up. A command that can't be carried out leaves stage.play as a
 * walkthrough::Failure, and failureOf turns that into text to compare. The tests talk and open the
 * box before they touch anything in it. The last test leaves this stage aside and plays a whole
 * stage of the game through playStage, collecting the pictures it takes.
 */
#include <gmock/gmock.h>

#include "frame/MyClickManager.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

using testing::HasSubstr;

// Gives "none" when every command goes through, so a failure that should come but doesn't shows up
// as a mismatch. Exceptions of other types are not caught and end the test.
std::string failureOf(TestStage& stage, const std::string& commands) {
  try {
    stage.play(commands);
  } catch (const walkthrough::Failure& failure) {
    return failure.what();
  }
  return "none";
}

TEST(Player, FailsWhereAPersonWouldBeStuckAndSaysWhy) {
  TestStage stage({.blocks = {{"scenario_1", "item1 - -"}}});
  stage.play("talk; close; open; tap _gimic1HitAreaMC");
  stage.box().child("_gimic1MC._key3MC").x += 1000;
  const std::pair<const char*, const char*> cases[]{
      {"# a comment;; dance", "line 3: dance: there is no such command"},
      {"tap", "wrong number of words"},
      {"tap _nothingMC", "there is no _nothingMC"},
      {"tap _gimic2HitAreaMC", "is hidden"},
      {"tap _sagyoBtn", "is covered by"},
      {"tap _key3MC", "is off the screen"},
      {"tap _gimic1MC@0,400", "is covered, or nothing is there"},
      {"talk", "nobody is talking"},
      {"answer", "shakes"},
      {"drag item1 _hitArea1MC", "it is refused"},
      {"drag item2 box", "item 2 is not held"},
      {"expect item1 gone", "it is not gone"},
      {"expect _gimic1MC hidden", "it is not hidden"},
      {"expect _key1MC frame 2", "it is 1"},
      {"expect solved", "it is not solved"},
      {"tap _key#MC 2 1; wrong", "the box opens"},
  };
  for (const auto& [commands, failure] : cases) EXPECT_THAT(failureOf(stage, commands), HasSubstr(failure));
}

TEST(Player, AnUnsolvedBoxFailsTheStage) {
  TestStage stage;
  // These commands all succeed; only finishing with the box unsolved fails.
  stage.play("talk; open");
  EXPECT_THROW(stage.player.finishStage(), walkthrough::Failure);
}

TEST(Player, WaitsForABusyBoxAndFindsTheUncoveredPartOfAKey) {
  TestStage stage;
  stage.play("talk; open; tap _gimic1HitAreaMC");
  stage.box().flashTicks = 40;
  // Brings key 2 from 150 to 30 away from key 1, so that they overlap and a tap has to find a part
  // that still shows.
  stage.box().child("_gimic1MC._key2MC").x -= 120;
  stage.play("tap _key1MC x2; tap _key2MC");
  EXPECT_THAT(stage.box().entry, testing::ElementsAre(1, 1, 2));
}

TEST(Player, StrokesRunWhereTheyAreTold) {
  TestStage stage;
  stage.play("talk; open; tap _gimic1HitAreaMC");
  rt::Clip& view = stage.box().child("_gimic1MC");
  // Presses on a key now count as presses on the view, so the points noted are in the view's
  // coordinates.
  view.mouseChildren = false;
  std::string ends;
  const auto note = [&](const rt::PointerEvent& event) {
    ends +=
        std::to_string(std::lround(event.local.x)) + "," + std::to_string(std::lround(event.local.y)) + " ";
  };
  stage.game.main.myClickManager->addEventListenerDownUp(view, note, note);

  // Each stroke notes where it goes down and where it comes up. A turn of 450 is a full round and
  // a quarter, from the top (0,-100) to the right (100,0); -90 about key 2 at 0,50 takes 150,50 to
  // 0,-100.
  const std::pair<const char*, const char*> cases[]{
      {"swipe _key2MC 0 -90", "0,50 0,-40 "},         {"trace _key#MC 1 2 3", "-150,50 150,50 "},
      {"turn _gimic1MC@0,-100 450", "0,-100 100,0 "}, {"turn _key3MC -90 _key2MC", "150,50 0,-100 "},
      {"hold _key1MC 30", "-150,50 -150,50 "},
  };
  for (const auto& [command, expected] : cases) {
    stage.play(command);
    EXPECT_EQ(std::exchange(ends, {}), expected) << command;
  }
}

TEST(Player, TurnsTheBookToAStageAndShootsEachSightOnce) {
  const TestPackage package({});
  walkthrough::Game game(package.path(), rt::Device::profile(rt::DeviceKind::DESKTOP));
  game.prepareSave(game.stageNoOf("TIME"));
  game.main.pro->setSelectStageNo(1);
  walkthrough::Player player(game.headless, game.main);
  const rt::TemporaryFolder shots;
  player.shootInto(shots.path());
  walkthrough::playStage(player, game.stageNoOf("TIME"),
                         "open\n tap _gimic1HitAreaMC\n tap _key#MC 2 1\n shot entered\n answer");

  // The set sorts by the leading number, so the list also checks the order in which the pictures
  // were taken.
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(shots.path()))
    files.insert(entry.path().stem());
  EXPECT_THAT(files, testing::ElementsAre("01-book", "02-header", "03-scenario_1", "04-puzzle", "05-hint",
                                          "06-answer", "07-box", "08-view1", "09-entered", "10-box-open",
                                          "11-scenario_2", "12-offer", "13-scenario_3", "14-result"));
}

}  // namespace
}  // namespace quonta::test
