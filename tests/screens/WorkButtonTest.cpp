#include <gtest/gtest.h>

#include "stage/Catalogue.h"
#include "support/Clearance.h"
#include "support/OpenStage.h"

namespace quonta::test {
namespace {

/// What takes a tap or shows something in the puzzle phase besides the work button, in stage coordinates.
std::vector<std::pair<std::string, rt::Rect>> puzzleControls(walkthrough::Player& player) {
  GameScene& scene = player.scene();
  std::vector<std::pair<std::string, rt::Rect>> controls;
  for (const std::string name : {"_kyaku1HitAreaMC", "_kyaku1HukidasiMC", "_kyaku2HitAreaMC",
                                 "_kyaku2HukidasiMC", "_sagyoHitAreaMC"}) {
    if (const rt::DisplayObject* found = scene.find("_gameAreaMC._stageMC." + name)) {
      controls.emplace_back(name, found->globalBounds());
    }
  }
  for (const char* name : {"_item1MC", "_item2MC", "_mushiMeganeMC", "_menuBtn", "_headerMC",
                           "_logHintPop._dialogMC._logBtn", "_logHintPop._dialogMC._hintBtn"}) {
    controls.emplace_back(name, scene.child(name).globalBounds());
  }
  controls.emplace_back("_itemGetMC", boundsOverFrames(scene.child("_itemGetMC")));
  return controls;
}

/// Asks customer 1 for a talk, reads it to the end and answers where the talk window took taps meanwhile.
rt::Rect talkWindowZone(walkthrough::Player& player) {
  player.tap(stage::hitAreaName(1));
  const rt::DisplayObject& zone = player.scene().child("_kaiwaWindowMC._hitAreaMC");
  player.waitFor("the talk window", [&] { return zone.isShown(); });
  const rt::Rect bounds = zone.globalBounds();
  player.talk();
  return bounds;
}

class WorkButton : public testing::TestWithParam<Screen> {};

TEST_P(WorkButton, StandsClearOfTheTalkWindowAndEveryOtherControlOnEveryStage) {
  const rt::Device device = rt::Device::profile(GetParam().kind, GetParam().width, GetParam().height);
  for (const stage::ViewSpec& view : stage::catalogue()) {
    // The last stage has no box to work on, and so no work button.
    if (view.tag == "QUONTA") continue;
    OpenStage stage(std::string(view.tag), "talk", device);
    ASSERT_EQ(stage.game.main.displayHeight, GetParam().visibleHeight);
    if (stage.player.scene().child<ItemPop>("_itemPop").getStat()) stage.player.close();
    const std::string where(view.tag);

    const rt::DisplayObject& button = stage.player.scene().child("_sagyoBtn");
    ASSERT_TRUE(button.isShown()) << where;
    const rt::Rect reach = button.globalBounds().inflated(CLEARANCE);
    EXPECT_TRUE(stage.game.main.displayArea().contains(reach)) << where;
    for (const auto& [name, bounds] : puzzleControls(stage.player)) {
      EXPECT_FALSE(reach.intersects(bounds)) << where << ": " << name;
    }
    EXPECT_FALSE(reach.intersects(talkWindowZone(stage.player))) << where << ": the talk window";
    EXPECT_TRUE(button.isShown()) << where << ", after the talk";
  }
}

// The work button keeps its place over the shop on every height.
INSTANTIATE_TEST_SUITE_P(ShortestAndTallest, WorkButton, testing::ValuesIn(SHORTEST_AND_TALLEST),
                         [](const auto& screen) { return std::to_string(screen.param.visibleHeight); });

}  // namespace
}  // namespace quonta::test
