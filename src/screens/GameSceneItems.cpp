// The stage screen's items: giving them, and dragging them from the slots to whatever takes them.

#include <utility>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "screens/GameScene.h"
#include "stage/STAGE_BASE.h"

namespace quonta {
namespace {

// Turns pointer input into dragging an item out of one of two slots. A press can lift an item into
// the one carried clip. A release offers it to the stage, then the box if the item pop-up is
// closed, then the pop-up and the magnifier, and putBack ends the drag. What the pop-up decides
// comes back as flags, which itemPopFlgCatch turns into changes to the slots. Item number 0 means
// an empty slot.
constexpr rt::Point LIFT{0, SwipeItemMC::LIFT};

}  // namespace

void GameScene::listenToPointer() {
  const auto onDown = [this](const rt::PointerEvent& event) {
    mouseFlg_ = Pointer::PRESS;
    // The press keeps the raw point, because pickUp tests it against the slots, whereas a move
    // stores its point with LIFT already taken off.
    mousePoint_ = event.stage;
  };
  // The drop point is where the last move left the item, so a release only latches.
  const auto onUp = [this](const rt::PointerEvent&) {
    mouseFlg_ = Pointer::RELEASE;
    mushiMeganeMC_.visible = tutorialMeganeVisible_;
  };
  const auto onMove = [this](const rt::PointerEvent& event) {
    // Moves come in every frame, and would bury a press or a release that has not been seen yet.
    if (mouseFlg_ == Pointer::PRESS || mouseFlg_ == Pointer::RELEASE) return;
    mouseFlg_ = Pointer::MOVE;
    mousePoint_ = event.stage - LIFT;
  };
  main.myClickManager->addEventListenerDownUp(*this, onDown, onUp);
  main.myClickManager->addEventListenerMove(*this, onMove);
  main.myClickManager->addEventListenerOut(*this, [this] { putBack(); });
}

ItemWakuMC* GameScene::slotHolding(int itemNo) const {
  if (item1MC_.getItemNo() == itemNo) return &item1MC_;
  return item2MC_.getItemNo() == itemNo ? &item2MC_ : nullptr;
}

void GameScene::getItemMC(int itemNo, ItemPop::OpenEndFunction openEnd) {
  ItemWakuMC* free = slotHolding(0);
  // With both slots full nothing is given and openEnd is dropped, so giveScriptItem checks for an
  // empty slot before it relies on the callback.
  if (!free) return;
  free->itemSet(stageTag_, itemNo);
  itemPop_.popOpen(stageTag_, itemNo, ItemPop::Timing::GET, std::move(openEnd));
  itemGetMC_.visible = true;
  itemGetMC_.gotoAndPlay("ANIM_OPEN");
  hakoPop_.setTutorialItemFlg();
}

void GameScene::itemPopFlgCatch() {
  // Each flag is zeroed as it is read, so a request is carried out once. Giving comes last, since
  // getItemMC needs an empty slot.
  if (const int removed = std::exchange(itemPop_.itemRemoveFlg, 0)) {
    if (ItemWakuMC* holder = slotHolding(removed)) holder->useItemCallBack();
  }
  if (const int replaced = std::exchange(itemPop_.itemUwagakiFlg, 0)) {
    const int newItem = std::exchange(itemPop_.itemUwagakiNo, 0);
    if (ItemWakuMC* holder = slotHolding(replaced)) holder->itemSet(stageTag_, newItem);
    if (itemPop_.getStat()) itemPop_.popOpen(stageTag_, newItem, ItemPop::Timing::CHANGE);
  }
  if (const int given = std::exchange(itemPop_.itemGetFlg, 0)) getItemMC(given);
}

void GameScene::pickUp() {
  // A new press can overwrite a release that no frame has seen yet, so an earlier drag may still
  // be open here.
  putBack();
  if (logHintPop_.getStat() || menuPop_.getStat()) return;
  for (const int wakuNo : {1, 2}) {
    ItemWakuMC& from = slot(wakuNo);
    if (from.isEmpty() || !from.hitTestPoint(mousePoint_)) continue;

    itemCloseFlg_ = itemPop_.getStat() && itemPop_.getItemNo() == from.getItemNo();
    if (itemCloseFlg_) return;
    main.soundMaster->playSE("SE_TAP");
    from.chatchItemDown();
    swipeItemMC_.itemSet(stageTag_, from.getItemNo(), wakuNo);
    swipeItemMC_.useItemStart();
    swipeItemMC_.setPosition(mousePoint_ - LIFT);
    if (!itemPop_.getStat()) mushiMeganeMC_.visible = true;
    return;
  }
}

void GameScene::release() {
  if (std::exchange(itemCloseFlg_, false)) {
    itemPop_.onClose();
    main.soundMaster->playSE("SE_TAP");
  } else if (swipeItemMC_.getItemStat() && !offerDrop()) {
    main.soundMaster->playSE("SE_TAP");
    if (swipeItemMC_.isOver(mushiMeganeMC_)) {
      itemPop_.popOpen(stageTag_, swipeItemMC_.getItemNo());
      hideMagnifier();
    }
  }
  putBack();
}

bool GameScene::offerDrop() {
  // The order matters: the box is not asked once the stage has accepted the item, nor while the
  // item pop-up is open.
  const bool usedUp =
      stageMC_->hitTestMC(swipeItemMC_) || (!itemPop_.getStat() && hakoPop_.hitTestMC(swipeItemMC_));
  if (usedUp) {
    slot(swipeItemMC_.getWakuNo()).useItemCallBack();
    hideMagnifier();
    return true;
  }
  if (!itemPop_.hitTestMC(swipeItemMC_)) return false;
  itemPopFlgCatch();
  return true;
}

void GameScene::putBack() {
  itemCloseFlg_ = false;
  // Without a carried item this changes only itemCloseFlg_, so press, release and leaving the
  // screen can all call it.
  if (!swipeItemMC_.getItemStat()) return;
  slot(swipeItemMC_.getWakuNo()).chatchItemUp();
  swipeItemMC_.upItemMC();
  mushiMeganeMC_.visible = tutorialMeganeVisible_;
}

// The magnifier keeps the tutorial's look for the rest of the visit.
void GameScene::hideMagnifier() { tutorialMeganeVisible_ = mushiMeganeMC_.visible = false; }

}  // namespace quonta
