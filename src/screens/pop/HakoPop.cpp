/*
 * Hosts the stage's box in a pop-up and stands between it and the stage screen. Button presses are
 * only noted when they happen; play_loop acts on them, ticks the box and copies the box's requests
 * into the public fields. An opening has two parts, the pop-up's own timeline and then the box
 * area's animation, and the box takes input only after both. setHako has to run before popOpen can
 * do anything.
 */
#include "screens/pop/HakoPop.h"

#include <algorithm>
#include <utility>

#include "data/Pro.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"
#include "runtime/Error.h"

namespace quonta {
namespace {

constexpr int SA_HEIGHT_MAX = 70;

const rt::ClassRegistration<HakoPop> registration{"HakoPop"};

}  // namespace

HakoPop::HakoPop()
    : BasePop("HakoPop"),
      chudanBtn_(dialogMC.child("_chudanBtn")),
      completeBtn_(dialogMC.child("_completeBtn")),
      hakoAreaMC_(dialogMC.child("_hakoAreaMC")),
      kakudaiBackMC_(dialogMC.child("_kakudaiBackMC")) {
  addSilentButton(chudanBtn_, Button::CHUDAN);
  addSilentButton(completeBtn_, Button::COMPLETE);
  // The buttons move down by the negated getStdY, up to the limit: -50 gives 50, -120 gives 70.
  const int saHeight = std::min(-main.pro->getStdY(), SA_HEIGHT_MAX);
  dialogMC.child("_ansOkBtn").y += saHeight;
  completeBtn_.y += saHeight;
}

void HakoPop::addSilentButton(rt::Clip& clip, Button button) {
  // A press waits here for the next play_loop; if two come before it, the later one counts.
  const auto latch = [this, button] { buttonFlg_ = button; };
  main.buttonManager->addEventListenerDownUp(clip, latch, PRESS_SCALE);
  main.buttonManager->changeSoundEfect(clip, "");
}

void HakoPop::setHako(const std::string& tag) {
  // On the last stage hakoMC_ stays null, which is why popOpen and the tutorial methods test it.
  if (hakoMC_ || tag == main._tables->getStageTag(Pro::STAGE_MAX)) return;
  const auto box = rt::Library::create<HAKO_BASE>("hako.HAKO_" + tag);
  if (!box) throw rt::Error("there is no box class hako.HAKO_" + tag);
  box->name = "_hakoMC";
  hakoAreaMC_.child("_animMC").addChild(box);
  // This plain pointer does not keep the box alive; its place among the children of _animMC does.
  hakoMC_ = box.get();

  box->setTag(tag);
  box->restartStep();
  box->setHakosBtn(dialogMC.child("_resetBtn"), dialogMC.child("_ansOkBtn"), dialogMC.child("_closeBtn"));
  box->setChudanBtn(chudanBtn_);
  box->setCompleteBtn(completeBtn_);
  box->setKakudaiBackMC(kakudaiBackMC_);
}

void HakoPop::popOpen(OpenEndFunction openEnd) {
  // Without a box, openEnd is dropped and never called.
  if (!hakoMC_) return;
  openCommon();
  chudanBtn_.visible = completeBtn_.visible = hakoAreaMC_.visible = kakudaiBackMC_.visible = false;
  hakoMC_->hierarchyReset();
  openEndFunction_ = std::move(openEnd);
  // The box stays disabled until play_loop finds the opening over.
  Tutility::toEnabled(*hakoMC_, false);
  main.soundMaster->playSE("SE_SAGYO");
}

bool HakoPop::play_loop(bool talking) {
  if (!stat) return false;
  // Taken before the checks below, so that a press made during a talk or an animation is lost
  // instead of acting later.
  const Button button = std::exchange(buttonFlg_, Button::NONE);
  if (talking) {
    hakoMC_->changeStepTag.clear();
    return false;
  }
  // Reached only when stat is true, which takes a popOpen with a box, so hakoMC_ is not null here.
  hakoMC_->play_loop();
  relaySignals();
  if (popAnimStat != STEP_END) {
    animate();
    return true;
  }
  // Has to come before act, which disables the box again when a press is carried out.
  Tutility::toEnabled(*hakoMC_, true);
  act(button);
  return false;
}

// Each request is cleared in the box as it is taken, so it is passed on once. A field is written
// only when the box has something new, so a request not yet read outlives quiet ticks.
void HakoPop::relaySignals() {
  HAKO_BASE& box = *hakoMC_;
  if (!box.changeStepTag.empty()) changeStepTag = std::exchange(box.changeStepTag, {});
  if (box.itemGetFlg > 0) itemGetFlg = std::exchange(box.itemGetFlg, 0);
  if (std::exchange(box.itemGetFunctionFlg, false)) {
    itemGetFunction = [&box](std::string_view) { box.hierarchyReset(); };
  }
  if (std::exchange(box.hakoUnionOkFlg, false)) hakoUnionOkFlg = true;
}

void HakoPop::animate() {
  // A closing matches neither branch; the timeline's last frame ends it through frameEnd.
  if (popAnimStat == STEP_FADE_IN && openingEnded()) {
    popAnimStat = STEP_ANIM;
    hakoAreaMC_.visible = true;
    hakoAreaMC_.gotoAndPlay("ANIM_START");
    // Emptied before the call, so it runs once even if the pop-up is opened again.
    if (const auto openEnd = std::exchange(openEndFunction_, {})) openEnd("hako");
  } else if (popAnimStat == STEP_ANIM && hakoAreaMC_.currentFrame() == hakoAreaMC_.totalFrames()) {
    popAnimStat = STEP_END;
    chudanBtn_.visible = true;
    hakoMC_->tutorialTalkSet();
    hakoMC_->hakoPopOpenAnimEnd();
  }
}

void HakoPop::act(Button button) {
  // A press that was under way when the box was solved must not shut the complete button away.
  if (button == Button::NONE || (button == Button::CHUDAN && hakoMC_->isSolved())) return;
  main.soundMaster->playSE("SE_SAGYO");
  if (button == Button::CHUDAN) {
    closeCommon();
  } else {
    // The pop-up stays open here and only raises the signal; the closing has to be asked for from
    // outside.
    clearDentatuFlg = ClearSignal::RAISED;
  }
  Tutility::toEnabled(*hakoMC_, false);
}

void HakoPop::frameEnd() {
  BasePop::frameEnd();
  // A closing by the other button leaves the signal at NONE and so does not raise this flag.
  if (clearDentatuFlg != ClearSignal::NONE) clearFrameEndFlg = true;
}

bool HakoPop::hitTestMC(const SwipeItemMC& item) {
  return stat && popAnimStat == STEP_END && !hakoMC_->isSolved() && hakoMC_->hitTestMC(item);
}

void HakoPop::setTutorialItemFlg() {
  if (hakoMC_) hakoMC_->setTutorialItemFlg();
}

void HakoPop::startTutorial() {
  if (hakoMC_) hakoMC_->startTutorial();
}

}  // namespace quonta
