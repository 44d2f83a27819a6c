/*
 * Plays the last stage at the level of its view, without the stage screen around it. Dropping the
 * key on the door starts a run of ticks that ends in the clear signal; the test then moves the
 * view to scenario_2 itself and starts the closing effect.
 */
#include "screens/mc/SwipeItemMC.h"
#include "stage/ViewFixture.h"

namespace quonta::test {
namespace {

using enum stage::Layer;

class LastStage : public ViewFixture {
 protected:
  LastStage() { visit("QUONTA", "nazotoki"); }

  // Builds a new item for each drop and puts it at the point first, because the view judges the
  // drop by where the item stands.
  bool drop(int itemNo, rt::Point point) {
    SwipeItemMC item;
    item.itemSet("QUONTA", itemNo, 1);
    item.setPosition(point);
    return view->hitTestMC(item);
  }
  int ticksUntilClear() {
    return ticksUntil([&] { return view->clearDentatuFlg == STAGE_BASE::ClearSignal::RAISED; });
  }
};

TEST_F(LastStage, OnlyTheKeyOnTheDoorOpensIt) {
  // The wrong item in the right place and the right item beside the door both fail; the 100 ticks
  // then show that nothing was set off late.
  EXPECT_FALSE(drop(2, DOOR));
  EXPECT_FALSE(drop(1, {499, DOOR.y}));
  tick(100);
  EXPECT_EQ(view->clearDentatuFlg, STAGE_BASE::ClearSignal::NONE);
  EXPECT_FALSE(view->child("_haikei2MC").visible);

  EXPECT_TRUE(drop(1, DOOR));
  EXPECT_TRUE(sounds("SE_SUZU_DOOR"));
  EXPECT_FALSE(view->child("_kyaku1HukidasiMC").visible);
}

TEST_F(LastStage, TheDoorOpensUndisturbedAndTheCatStaysGone) {
  drop(1, DOOR);
  // Tapped while the door is opening: the tap neither changes the tick count nor asks for a talk.
  app.headless().tap(CUSTOMER_1);
  EXPECT_EQ(ticksUntilClear(), 20 + 36);
  tick();
  EXPECT_EQ(view->changeStep1Tag, "");

  view->chengeStep("scenario_2");
  EXPECT_EQ(view->getKyakuExitFlg(), Exit::IDLE);
  EXPECT_LE(layer(cOsuwari).alpha, 0);
  EXPECT_TRUE(view->child("_haikei2MC").visible);
  EXPECT_GE(view->child("_haikei2MC").alpha, 1);
}

TEST_F(LastStage, TheClosingEffectEndsOnTheFinalPoseAndCallsBackOnce) {
  drop(1, DOOR);
  ticksUntilClear();
  view->chengeStep("scenario_2");

  int calls = 0;
  view->startLastStageEffect([&] { ++calls; });
  EXPECT_EQ(ticksUntil([&] { return calls > 0; }), 20 + 36);
  // Runs on well past the end, where a second callback would be counted.
  tick(100);
  EXPECT_EQ(calls, 1);
  EXPECT_THAT(shownLayers(), ::testing::ElementsAre(cOsuwari, k1S2_2));
}

}  // namespace
}  // namespace quonta::test
