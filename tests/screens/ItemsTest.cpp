/*
 * Plays stages through scripted steps and checks where items end up: in a slot, on the finger, in
 * the item pop-up or in its close-up. Each test builds its own TestStage, whose options swap in
 * script blocks, close-ups and box classes, then feeds it strings of steps parted by semicolons.
 * Steps starting with expect or refuse are checks themselves; the EXPECT lines read state that the
 * strings don't cover. The first group of tests deals with slots and dragging, the ItemPop group
 * with what the pop-up does to an item.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "frame/BitmapDataMaster.h"
#include "kakudaiItem/KakudaiBaseMC.h"
#include "runtime/render/RasterCache.h"
#include "screens/mc/ItemMC.h"
#include "support/FirstSight.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

const std::map<std::string, std::string> TWO_ITEMS{{"scenario_1", "item1 - -"}, {"talk_1_1", "item2 - -"}};
// Each item gained brings up a pop-up, so each of the two steps that give one is followed by its
// own close.
constexpr const char* GET_BOTH = "talk; close; ask; close";

// An empty slot reads as 0, which the test of the two keys relies on.
int itemIn(TestStage& stage, const char* slot) { return stage.scene().child<ItemWakuMC>(slot).getItemNo(); }
int itemOnDisplay(TestStage& stage) { return stage.scene().child<ItemPop>("_itemPop").getItemNo(); }

TEST(Items, FillTheFirstFreeSlotAndAreLostWhenThereIsNone) {
  TestStage stage;
  // The third tap on the key finds both slots taken, so no pop-up comes and no close follows it.
  stage.play("talk; open; tap _gimic1HitAreaMC; tap _key3MC; close; tap _key3MC; close; tap _key3MC");
  EXPECT_EQ(itemIn(stage, "_item1MC"), 1);
  EXPECT_EQ(itemIn(stage, "_item2MC"), 2);
  EXPECT_FALSE(stage.shows("_itemPop"));
  EXPECT_NEAR(stage.scene().child("_item1MC._itemMC").width(), 67, 0.01);
}

TEST(Items, AnItemThatTheBoxGivesAgainReturnsWithoutItsPopUp) {
  TestStage stage;
  stage.play("talk; open; tap _gimic1HitAreaMC; tap _key3MC; close");
  // Empties the slot first, so that item 1 has somewhere to return to when the box gives it a
  // second time.
  stage.scene().child<ItemWakuMC>("_item1MC").useItemCallBack();
  stage.box().nextGift = 1;
  stage.play("tap _key3MC; expect item1 held; expect _itemPop hidden");
}

TEST(Items, TheBoxCanAskToLeaveItsViewBehindTheItemPopUp) {
  TestStage stage;
  stage.play("talk; open; tap _gimic1HitAreaMC");
  // Has to be set before the key is tapped, since getting the item is what makes the view change.
  stage.box().itemGetFunctionFlg = true;
  stage.play("tap _key3MC; expect _gimic1MC hidden; expect _hakoCloseMC shown");
}

TEST(Items, ADropCountsAboveTheFingerAndAMissReturns) {
  TestStage stage({.blocks = TWO_ITEMS});
  stage.play(GET_BOTH);
  // The same item on the same area is refused at an offset of -40 and accepted at -60 below, so
  // only the height of the drop decides.
  stage.play("open; refuse item1 _hitArea1MC; refuse item2 _hitArea1MC@0,-40; expect _item2MC._itemMC shown");
  stage.play("drag item2 _hitArea1MC@0,-60; expect solved; expect item1 held");
}

TEST(Items, TheItemFallsWhereTheLastMoveLeftItWhereverTheReleaseComes) {
  TestStage stage({.blocks = TWO_ITEMS});
  stage.play(GET_BOTH);
  stage.play("open");
  rt::Stage& screen = stage.game.headless.runtime.stage;
  screen.pointerDown(stage.player.reach("item2"));
  // The waits give press, move and release frames of their own, so the item is in hand before it
  // moves and has moved before it is let go.
  stage.player.wait(2);
  // The finger goes LIFT further along y than the target, which cancels the offset at which the
  // item is carried and puts the item itself on the spot.
  screen.pointerMove(stage.player.locate("_hitArea1MC@0,-60") + rt::Point{0, SwipeItemMC::LIFT});
  stage.player.wait(2);
  // The release is reported over item1, far from the hit area; the stage is solved only if that
  // position is ignored.
  screen.pointerUp(stage.player.reach("item1"));
  stage.play("wait 2; expect solved");
}

TEST(Items, ATapOnASlotShowsItsItemAndASecondOnePutsItAway) {
  TestStage stage({.blocks = TWO_ITEMS});
  stage.play(GET_BOTH);
  for (const int itemNo : {1, 2}) {
    const std::string tap = "tap item" + std::to_string(itemNo);
    // A hidden _itemGetMC tells a mere look at an item from the moment of getting it.
    stage.play(tap + "; expect _itemPop shown; expect _itemGetMC hidden");
    EXPECT_EQ(itemOnDisplay(stage), itemNo);
    stage.play(tap + "; expect _itemPop hidden");
  }
}

TEST(Items, AnItemCarriedOutOfTheWindowGoesBack) {
  TestStage stage({.blocks = TWO_ITEMS});
  stage.play(GET_BOTH);
  rt::Stage& screen = stage.game.headless.runtime.stage;
  // Off the whole unit, so that moves are reported from the first frame on.
  screen.pointerDown(stage.player.reach("item1") + rt::Point{0.5, 0.5});
  stage.play(
      "wait 2; expect _swipeItemMC shown; expect _mushiMeganeMC shown; expect _item1MC._itemMC hidden");
  // No pointerUp follows: leaving the window has to end the carrying by itself and give the slot
  // its picture back.
  screen.pointerLeave();
  stage.play(
      "wait 2; expect _swipeItemMC hidden; expect _mushiMeganeMC hidden; expect _item1MC._itemMC shown");
}

TEST(ItemPop, ATapChangesTheItemAndMayGiveAnother) {
  TestStage stage({.tag = "HERITAGE", .blocks = {{"scenario_1", "item1 - -"}}, .zooms = {2}});
  stage.play("talk; tap picture; expect _itemGetMC shown");
  // Item 1 has turned into item 2 in its own slot, while the extra item 3 took the next free one
  // and is the one on display.
  EXPECT_EQ(itemIn(stage, "_item1MC"), 2);
  EXPECT_EQ(itemIn(stage, "_item2MC"), 3);
  EXPECT_EQ(itemOnDisplay(stage), 3);
  // Item 3 has no close-up, so tapping it opens nothing; item 2, listed in zooms, opens one.
  stage.play("tap picture; expect _kakudaiBackBtn hidden; close; look item2; tap picture; expect zoom shown");
}

TEST(ItemPop, ReopensOnTheCloseUpUntilItsBackButtonIsUsed) {
  TestStage stage({.tag = "HARU", .blocks = TWO_ITEMS, .zooms = {1}});
  stage.play(GET_BOTH);
  // Closing the pop-up with the close-up open leaves it remembered; only the back button in the
  // next step returns the item to its plain picture.
  stage.play("look item1; tap picture; close; look item1; expect zoom shown; expect _itemAnimMC hidden");
  stage.play("tap _kakudaiBackBtn; close; look item1; expect _itemAnimMC shown; expect _kakudai1MC hidden");
}

TEST(ItemPop, TheCloseUpComesOnlyOnceItsArtIsAtHand) {
  TestStage stage({.tag = "HARU", .blocks = TWO_ITEMS, .zooms = {1}, .drawingThreads = 2});
  rt::RasterCache& rasters = stage.game.headless.runtime.rasters();
  stage.play(GET_BOTH);
  {
    // What the look drew ahead, the close-up among it, is gone again, as if the cache had needed the room.
    const rt::RasterCache::Scratch forgotten(rasters);
    stage.play("look item1");
  }
  stage.game.headless.render();
  // Tapped by hand and not by a script step, so that firstSight follows the frames from the tap
  // on.
  stage.player.hand.tap(stage.player.reach("picture"));
  const FirstSight sight = firstSight(stage.game.headless, [&] {
    // find may come back empty while the close-up doesn't exist yet, hence the test of the
    // pointer.
    const auto* zoom = stage.scene().find("_itemPop._dialogMC._kakudai1MC");
    return zoom && zoom->isShown();
  });
  // The change may be held back for less than half a second, but then no drawing or waiting may
  // fall on the frame that shows it.
  EXPECT_LT(sight.heldFrames, stage.game.main.frames(0.5));
  EXPECT_EQ(sight.drawnHere, 0);
  EXPECT_EQ(sight.waitedFor, 0);
}

TEST(ItemPop, WhatATapTurnsTheItemIntoIsDrawnAheadWhileItShows) {
  TestStage stage({.tag = "HERITAGE", .blocks = {{"scenario_1", "item1 - -"}}, .drawingThreads = 2});
  {
    // What was drawn ahead before is gone again, as if the cache had needed the room.
    const rt::RasterCache::Scratch forgotten(stage.game.headless.runtime.rasters());
    stage.play("talk");
  }
  // A moment to look at the envelope, with the workers given a device's time.
  for (int frame = 0; frame < stage.game.main.frames(0.5); ++frame) {
    stage.game.headless.step();
    stage.game.headless.render();
    // Headless frames take hardly any real time, so without the sleep the drawing threads would
    // get no chance to finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  BitmapDataMaster& pictures = *stage.game.main.bitmapDataMaster;
  // Items 2 and 3 are what a tap makes of item 1 in this stage. drawAhead returning false means
  // that nothing is left to draw.
  for (const int itemNo : {2, 3}) {
    EXPECT_FALSE(pictures.getItemBmp(ItemMC::pictureName("HERITAGE", itemNo))->drawAhead())
        << "item " << itemNo << " is still to be drawn";
  }
}

TEST(ItemPop, APlainPictureOfATapStageCanAlwaysBeTapped) {
  TestStage stage({.tag = "HARU", .blocks = TWO_ITEMS, .zooms = {1}});
  stage.play(GET_BOTH);
  stage.play("look item2; tap picture x2; close; look item1; tap picture; expect zoom shown");
  stage.play("close; look item2; expect picture shown");
}

TEST(ItemPop, TheTwoKeysCombineOnlyOnceTheBoxAllowsIt) {
  TestStage stage({.tag = "UREI", .blocks = TWO_ITEMS});
  stage.play(GET_BOTH);
  // Uses the same drop target that succeeds below, so the flag alone makes the difference.
  stage.play("open; look item2; expect picture hidden; refuse item1 _itemAnimMC");
  stage.box().hakoUnionOkFlg = true;
  stage.play("refuse item1 _headerMC; drag item1 _itemAnimMC");
  // Both keys are used up: slot 1 is empty and slot 2 holds the combined item 3.
  EXPECT_EQ(itemIn(stage, "_item1MC"), 0);
  EXPECT_EQ(itemIn(stage, "_item2MC"), 3);
  EXPECT_EQ(itemOnDisplay(stage), 3);
}

// A close-up whose pages turn on a tap and which takes an item only while its last frame shows.
struct Notebook : KakudaiBaseMC {
  Notebook() : KakudaiBaseMC("KAITO_KAKUDAI_1_MC") { turnOnTap("SE_KAMI_MEKURU"); }
  bool getItemUseCheck() const override { return currentFrame() == totalFrames(); }
};

TEST(ItemPop, TheCardGoesIntoTheNotebookOnlyAtItsLastPage) {
  TestStage stage(
      {.tag = "KAITO",
       .blocks = TWO_ITEMS,
       .zooms = {1, 2, 3},
       .classes = {{"kakudaiItem.KAITO_KAKUDAI_1_MC", [] { return std::make_shared<Notebook>(); }}}});
  stage.play(GET_BOTH);
  // The card is refused on the plain picture and on the first page; three taps later the notebook
  // is at its last page and takes it.
  stage.play(
      "look item1; refuse item2 picture; tap picture; refuse item2 zoom; tap zoom x3; drag item2 zoom");
  stage.play("expect item1 gone; expect item3 held; expect _kakudai3MC shown; expect zoom frame 2");
}

}  // namespace
}  // namespace quonta::test
