/*
 * Leads the player through the steps held in `reviewStat_`. The buttons record a press,
 * `play_loop` takes it and passes it to `answer`, and `enter` puts the clips on the frame of the
 * new step. Steps only move forward: nothing here goes back to `ENJOYING`, not even a new opening.
 */
#include "social/ReviewPop.h"

#include <utility>

#include "data/Pro.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/Tutility.h"

namespace quonta {
namespace {

constexpr double LONE_BUTTON_X = 320;

}  // namespace

ReviewPop::ReviewPop() : BasePop("ReviewPop") {
  Tutility::toEnabled(dialogMC.child("_txtMC"), false);
  const auto latch = [this](std::string_view name, Button button) {
    main.buttonManager->addEventListenerDownUp(
        dialogMC.child(name), [this, button] { buttonFlg_ = button; }, PRESS_SCALE);
  };
  latch("_yesBtn", Button::YES);
  latch("_noBtn", Button::NO);
}

bool ReviewPop::play_loop() {
  if (!stat) return false;
  const Button button = std::exchange(buttonFlg_, Button::NONE);
  if (button != Button::NONE) answer(button == Button::YES);
  return true;
}

void ReviewPop::answer(bool yes) {
  switch (reviewStat_) {
    // A player who says no is never asked for a review and goes straight to the thanks.
    case Step::ENJOYING: enter(yes ? Step::REVIEW : Step::THANKS); break;
    case Step::REVIEW:
      if (yes) MyUtil::_review();
      enter(Step::THANKS);
      break;
    case Step::THANKS:
      if (!yes) closeCommon();
      break;
  }
}

void ReviewPop::enter(Step step) {
  reviewStat_ = step;
  for (const char* name : {"_txtMC", "_yesBtn", "_noBtn"}) {
    dialogMC.child(name).gotoAndStop(static_cast<int>(step));
  }
  if (step != Step::THANKS) return;
  // Set on reaching the thanks, which both answers lead to, and not on closing.
  main.pro->setReviewFlg(Pro::REVIEW_NEVER);
  dialogMC.child("_yesBtn").visible = false;
  // With yes hidden, the no button is the one left to close the pop-up.
  dialogMC.child("_noBtn").x = LONE_BUTTON_X;
}

}  // namespace quonta
