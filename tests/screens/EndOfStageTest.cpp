/*
 * Plays every stage of the catalogue to its end on each screen in SHORTEST_AND_TALLEST and checks
 * that the controls opening after the last talk keep their distance from the talk window. Bounds
 * are noted in a callback while the walkthrough runs, since each sight passes as the scene moves
 * on. They are judged only once the whole stage has been played.
 */
#include <gtest/gtest.h>

#include <map>

#include "runtime/Files.h"
#include "stage/Catalogue.h"
#include "support/Clearance.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

using Controls = std::vector<std::pair<std::string, rt::Rect>>;

Controls offerControls(GameScene& scene) {
  Controls controls;
  for (const char* name : {"_adBtn", "_closeBtn"}) {
    controls.emplace_back(name,
                          boundsOverFrames(scene.child<rt::Clip>("_dogaPop._dialogMC." + std::string(name))));
  }
  return controls;
}

/// The sheet's buttons as they show, and the place of the advertisement that a phone shows among them.
Controls sheetControls(GameScene& scene) {
  // A button that isn't shown is left out, so a stage whose sheet lacks one is judged by the
  // others.
  Controls controls;
  for (const char* name :
       {"_logBtn", "_selectBtn", "_footerMC._shareBtn", "_footerMC._sintyakuBtn", "_footerMC._osusumeBtn"}) {
    const rt::DisplayObject& control = scene.child("_resultPop._dialogMC." + std::string(name));
    if (control.isShown()) controls.emplace_back(name, control.globalBounds());
  }
  // Added without asking whether it shows, so its place is checked on screens that don't show it
  // too.
  controls.emplace_back("_adDummy", scene.child("_resultPop._adDummy").globalBounds());
  return controls;
}

// Called when the suite is instantiated, so the catalogue has to be readable before the first test
// runs.
std::vector<std::string> allTags() {
  std::vector<std::string> tags;
  for (const stage::ViewSpec& view : stage::catalogue()) tags.emplace_back(view.tag);
  return tags;
}

class EndOfStage : public testing::TestWithParam<std::tuple<std::string, Screen>> {};

// Every stage, since each ends in its own way: the tutorial goes straight to the sheet, the others offer an
// epilogue, bright or dark, and the last stage has no box.
TEST_P(EndOfStage, WhatOpensAfterTheLastTalkStandsClearOfTheTalkWindow) {
  const auto& [tag, screen] = GetParam();
  walkthrough::Game game(rt::programFolder(), rt::Device::profile(screen.kind, screen.width, screen.height));
  ASSERT_EQ(game.main.displayHeight, screen.visibleHeight);
  const int stageNo = game.stageNoOf(tag);
  if (stageNo > 1) game.prepareSave(stageNo);
  walkthrough::Player player(game.headless, game.main);

  std::optional<rt::Rect> zone;
  std::map<std::string, Controls> opened;
  // Has to be registered before playStage, which brings up the sights. Both results are captured
  // by reference and read after it returns.
  player.onFirstSight([&](const std::string& sight) {
    if (sight == "scenario_2") zone = player.scene().child("_kaiwaWindowMC._hitAreaMC").globalBounds();
    if (sight == "offer") opened[sight] = offerControls(player.scene());
    if (sight == "result") opened[sight] = sheetControls(player.scene());
  });
  walkthrough::playStage(player, stageNo, walkthrough::readWalkthrough(tag));

  // Stays empty if scenario_2 was never sighted, and the loop below dereferences it.
  ASSERT_TRUE(zone.has_value());
  EXPECT_EQ(opened.contains("offer"), tag != "NEKOKAN");
  ASSERT_TRUE(opened.contains("result"));
  for (const auto& [sight, controls] : opened) {
    for (const auto& [name, bounds] : controls) {
      // The margin counts only towards the talk window; the screen has to hold just the bare
      // bounds.
      const rt::Rect reach = bounds.inflated(CLEARANCE);
      EXPECT_FALSE(reach.intersects(*zone)) << sight << ": " << name;
      EXPECT_TRUE(game.main.displayArea().contains(bounds)) << sight << ": " << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShortestAndTallest, EndOfStage,
                         testing::Combine(testing::ValuesIn(allTags()),
                                          testing::ValuesIn(SHORTEST_AND_TALLEST)),
                         [](const auto& info) {
                           // A visibleHeight of 1000 would give NEKOKAN_1000. The names must
                           // differ, so two screens of equal visible height would clash.
                           return std::get<0>(info.param) + "_" +
                                  std::to_string(std::get<1>(info.param).visibleHeight);
                         });

}  // namespace
}  // namespace quonta::test
