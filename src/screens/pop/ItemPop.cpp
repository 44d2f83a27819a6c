/*
 * Shows one item in a pop-up, plain or as a close-up, and turns taps and drops on it into signals.
 * popOpen loads the item and chooses how it appears; play_loop then either runs the animation or
 * acts on the last press noted. Changes to the player's items are not made here: the item flags
 * are raised, and the picture changes only when popOpen is called again. Close-ups are built on
 * first use and kept by item number, and kakudaiFlg_ tells which of the two views is up.
 */
#include "screens/pop/ItemPop.h"

#include <algorithm>
#include <utility>

#include "data/Pro.h"
#include "frame/BitmapDataMaster.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "kakudaiItem/KakudaiBaseMC.h"
#include "runtime/clip/Library.h"
#include "runtime/display/TextField.h"
#include "screens/mc/ItemMC.h"
#include "screens/mc/SwipeItemMC.h"
#include "screens/pop/ItemTaps.h"

namespace quonta {
namespace {

constexpr int SA_HEIGHT_MAX = 70;
/// What items 1 and 2 make together.
constexpr int UNION_ITEM = 3;
constexpr double LONGEST_ZOOM_WAIT_SECONDS = 0.5;

const rt::ClassRegistration<ItemPop> registration{"ItemPop"};

// An entry in the tap table is not enough: it must turn the item into another, or the item must
// have a close-up.
bool reactsToTap(const std::string& tag, int itemNo) {
  const ItemTap* tap = findItemTap(tag, itemNo);
  return tap && (tap->becomes > 0 || KakudaiBaseMC::exists(tag, itemNo));
}

}  // namespace

ItemPop::ItemPop()
    : BasePop("ItemPop"),
      closeBtn_(dialogMC.child("_closeBtn")),
      kakudaiBackBtn_(dialogMC.child("_kakudaiBackBtn")),
      kakudaiBackMC_(dialogMC.child("_kakudaiBackMC")),
      itemHitAreaMC_(dialogMC.child("_itemHitAreaMC")),
      itemGetMC_(dialogMC.child("_itemGetMC")),
      itemAnimMC_(dialogMC.child("_itemAnimMC")),
      itemMC_(itemAnimMC_.child("_pictureMC").add<ItemMC>()) {
  // A getStdY of -50 moves the button down by 50, one of -120 by only 70.
  closeBtn_.y += std::min(-main.pro->getStdY(), SA_HEIGHT_MAX);
  // Makes a handler for each button that just notes the press; play_loop takes it up, and a later
  // press replaces an earlier one.
  const auto latch = [this](Button button) { return [this, button] { buttonFlg_ = button; }; };
  main.buttonManager->addEventListenerDownUp(closeBtn_, latch(Button::CLOSE), PRESS_SCALE);
  main.buttonManager->addEventListenerDownUp(kakudaiBackBtn_, latch(Button::KAKUDAI_BACK), PRESS_SCALE);
  main.myClickManager->addEventListener(itemHitAreaMC_, latch(Button::ITEM));
  Tutility::toEnabled(kakudaiBackMC_, false);
}

int ItemPop::getItemNo() const { return itemMC_.getItemNo(); }

void ItemPop::popOpen(const std::string& tag, int itemNo, Timing timing, OpenEndFunction openEnd) {
  // OPEN leaves a pop-up that is already showing alone, even while it closes, and drops openEnd.
  if (timing == Timing::OPEN && stat) return;
  if (timing == Timing::GET) {
    main.soundMaster->playSE("SE_ITEM_GET");
    // Must stand before showItem, which enters the item in shownItems_. An item already shown gets
    // the sound but neither the pop-up nor the openEnd call.
    if (wasShown(itemNo)) return;
  }
  showItem(tag, itemNo);
  itemGetMC_.visible = timing == Timing::GET;
  // CHANGE swaps the item in place, without an opening, and does not use openEnd.
  if (timing != Timing::CHANGE) {
    openEndFunction_ = std::move(openEnd);
    present();
    return;
  }
  main.soundMaster->playSE("SE_KI_TAP");
  // If the old item was seen close up, the new one is treated as tapped at once, so that its own
  // close-up opens where it has one.
  if (kakudaiFlg_) {
    showPlainView();
    itemTouchAction();
  }
}

void ItemPop::showItem(const std::string& tag, int itemNo) {
  // Ends a wait for the previous item's close-up before the item changes.
  zoomHold_.end();
  shownItems_.insert(itemNo);
  itemMC_.setItemBmp(tag, itemNo);
  itemMC_.drawArtAhead(true);
  // And its close-up, should it have one and be tapped.
  if (!kakudaiItem(itemNo)) {
    KakudaiBaseMC::drawAhead(tag, itemNo, dialogMC);
    kakudaiBackMC_.drawArtAhead();
  }
  // And what a tap brings, should it turn the item into another.
  tapResults_.clear();
  if (const ItemTap* tap = findItemTap(tag, itemNo)) {
    for (const int result : {tap->becomes, tap->gives}) {
      // A 0 in the table means that there is no such item.
      if (result == 0) continue;
      if (auto picture = main.bitmapDataMaster->getItemBmp(ItemMC::pictureName(tag, result)))
        tapResults_.push_back(std::move(picture));
    }
  }
  drawTapResultAhead();
  itemHitAreaMC_.gotoAndStop(reactsToTap(tag, itemNo) ? 1 : 2);
  // An empty picture leaves the hit area at its former size instead of shrinking it to nothing.
  if (const rt::Rect picture = itemMC_.localBounds(); !picture.empty()) {
    itemHitAreaMC_.setWidth(picture.width);
    itemHitAreaMC_.setHeight(picture.height);
  }
  closeBtn_.field("_itemNameTxt")
      .setText(main._tables->getStageItemName(main.pro->getStageSelectNo(), itemNo));
}

void ItemPop::present() {
  kakudaiItemAllClose();
  itemAnimMC_.visible = itemHitAreaMC_.visible = closeBtn_.visible = false;
  // Closing the pop-up hides a close-up but does not reset its open state, so an item left in
  // close-up comes back in close-up. Only the back button and a successful drop on the close-up
  // call changeStat(false).
  const KakudaiBaseMC* zoom = kakudaiItem(getItemNo());
  if (zoom && zoom->getOpenStat()) {
    openCommon();
    // Has to follow kakudaiItemAllClose, which clears kakudaiFlg_; with the flag set again,
    // animate leaves out the item's entrance.
    showKakudaiItem();
  } else if (!stat || popAnimStat == STEP_FADE_OUT) {
    openCommon();
  } else {
    playItemAnim();
  }
}

void ItemPop::playItemAnim() {
  // Sends the next ticks to animate, so presses are dropped until the entrance has played.
  popAnimStat = STEP_ANIM;
  itemAnimMC_.visible = true;
  itemAnimMC_.gotoAndPlay("ANIM_START");
}

bool ItemPop::play_loop() {
  if (!stat) return false;
  // Taken on each tick, also during an animation, so that an early press does not act once the
  // animation is over.
  const Button button = std::exchange(buttonFlg_, Button::NONE);
  if (popAnimStat != STEP_END) {
    animate();
    return true;
  }
  drawTapResultAhead();
  act(button);
  return false;
}

// The pop-up shows them the moment the item is tapped. Asked for in every frame that it shows the item, for
// the cache lets go first of what waits unseen.
void ItemPop::drawTapResultAhead() const {
  for (const auto& picture : tapResults_) picture->drawAhead();
}

void ItemPop::animate() {
  // The medal that the item comes in on shows only once the pop-up has opened: drawn ahead as it began to
  // open, it could be pushed out of a full cache by the item's own close-ups before then.
  if (popAnimStat == STEP_FADE_IN) itemAnimMC_.drawArtAhead(true);
  if (popAnimStat == STEP_FADE_IN && openingEnded()) {
    if (kakudaiFlg_) {
      popAnimStat = STEP_END;
    } else {
      playItemAnim();
    }
    // Moved out before the call, so it runs once and the callee may set up a new opening.
    if (const auto openEnd = std::exchange(openEndFunction_, {})) openEnd("item");
  } else if (popAnimStat == STEP_ANIM && itemAnimMC_.currentFrame() == itemAnimMC_.totalFrames()) {
    popAnimStat = STEP_END;
    showPlainView();
  }
}

void ItemPop::act(Button button) {
  switch (button) {
    case Button::NONE: break;
    case Button::CLOSE:
      // Otherwise a close-up still being waited for could appear while the pop-up closes.
      zoomHold_.end();
      popCloseFlg = true;
      closeCommon();
      break;
    case Button::ITEM: itemTouchAction(); break;
    case Button::KAKUDAI_BACK:
      if (KakudaiBaseMC* zoom = kakudaiItem(getItemNo())) zoom->changeStat(false);
      showPlainView();
      break;
  }
}

void ItemPop::showPlainView() {
  kakudaiItemAllClose();
  closeBtn_.visible = itemAnimMC_.visible = true;
  // Goes straight to the entrance's last frame, its resting pose, since the view may be reached
  // without the entrance having played.
  itemAnimMC_.gotoAndStop(itemAnimMC_.totalFrames());
  itemHitAreaMC_.visible = isTapStage(itemMC_.getStageTag());
}

void ItemPop::itemTouchAction() {
  const ItemTap* tap = findItemTap(itemMC_.getStageTag(), getItemNo());
  if (!tap) return;
  // With nothing to become, the tap asks for the close-up. Otherwise three signals go out: for
  // item 2 that becomes 4 and gives 5, they are 2, 4 and 5, and a gives of 0 hands over nothing.
  if (tap->becomes == 0) return addKakudaiItem();
  itemUwagakiFlg = getItemNo();
  itemUwagakiNo = tap->becomes;
  itemGetFlg = tap->gives;
}

void ItemPop::addKakudaiItem() {
  const int itemNo = getItemNo();
  if (!kakudaiItem(itemNo)) {
    const auto zoom = KakudaiBaseMC::create(itemMC_.getStageTag(), itemNo);
    // An item without a close-up simply stays in the plain view.
    if (!zoom) return;
    zoom->name = "_kakudai" + std::to_string(itemNo) + "MC";
    zoom->setPosition(itemAnimMC_.position());
    dialogMC.addChild(zoom);
    // The map holds plain pointers; the close-up lives on as a child of dialogMC.
    kakudaiItems_[itemNo] = zoom.get();
    // The card is laid into the notebook, which stays open at the same page.
    if (itemMC_.getStageTag() == "KAITO" && itemNo == UNION_ITEM && kakudaiItem(1)) {
      zoom->gotoAndStop(std::min(kakudaiItem(1)->currentFrame(), zoom->totalFrames()));
    }
    // It is already in the dialog, so it must stay hidden until its art is at hand.
    zoom->changeVisible(false);
  }
  // The plain view stays until the zoomed view, its backdrop and its back button are at hand, half a second
  // at most.
  const auto waiting = [this, &zoom = *kakudaiItem(itemNo)] {
    bool toCome = zoom.drawArtAhead();
    // The call stands before the || on purpose: the other way round, one part still to come would
    // keep the next from being asked for.
    for (const rt::Clip* part : {&kakudaiBackMC_, &kakudaiBackBtn_}) toCome = part->drawArtAhead() || toCome;
    return toCome;
  };
  // With all art at hand the close-up appears in the same tick, without a hold.
  if (!waiting()) return showKakudaiItem();
  zoomHold_.start(main.frames(LONGEST_ZOOM_WAIT_SECONDS), waiting, [this, itemNo] {
    // The item may have changed during the wait, and showKakudaiItem works on the one shown now.
    if (getItemNo() == itemNo) showKakudaiItem();
  });
}

// The current item's close-up must already be in kakudaiItems_, as the pointer is used without a
// test.
void ItemPop::showKakudaiItem() {
  const int itemNo = getItemNo();
  closeBtn_.visible = kakudaiBackBtn_.visible = kakudaiBackMC_.visible = true;
  itemAnimMC_.visible = itemGetMC_.visible = itemHitAreaMC_.visible = false;
  kakudaiFlg_ = true;
  kakudaiItem(itemNo)->changeStat(true);
  kakudaiItem(itemNo)->changeVisible(true);
  main.soundMaster->playSE("SE_TAP");
}

void ItemPop::kakudaiItemAllClose() {
  // Only hides them; their open state stays, and present reads it the next time the item is shown.
  for (const auto& [itemNo, zoom] : kakudaiItems_) zoom->changeVisible(false);
  kakudaiBackBtn_.visible = kakudaiBackMC_.visible = false;
  kakudaiFlg_ = false;
}

KakudaiBaseMC* ItemPop::kakudaiItem(int itemNo) const {
  const auto found = kakudaiItems_.find(itemNo);
  return found == kakudaiItems_.end() ? nullptr : found->second;
}

bool ItemPop::hitTestMC(const SwipeItemMC& item) {
  const int shown = getItemNo();
  const int dropped = item.getItemNo();
  // Accepts the pair in either order: shown 2 with dropped 1 passes, while 1 on 1 fails because
  // the larger is not 2.
  if (!stat || std::min(shown, dropped) != 1 || std::max(shown, dropped) != 2) return false;

  if (itemMC_.getStageTag() == "KAITO") {
    KakudaiBaseMC* zoom = kakudaiItem(shown);
    // In this stage item 2 must be dropped on item 1, and on its close-up, once that says it can
    // be used.
    if (shown != 1 || !zoom || !zoom->getItemUseCheck() || !item.isOver(*zoom)) return false;
    zoom->changeStat(false);
  } else if (itemMC_.getStageTag() != "UREI" || !hakoUnionOkFlg_ || !item.isOver(itemMC_)) {
    return false;
  }
  // With item 1 shown and 2 dropped, the signals say to remove 2 and to replace 1 with 3.
  itemRemoveFlg = dropped;
  itemUwagakiFlg = shown;
  itemUwagakiNo = UNION_ITEM;
  return true;
}

}  // namespace quonta
