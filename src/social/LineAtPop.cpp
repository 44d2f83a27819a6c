/*
 * The buttons only record a press; `play_loop` takes the record and acts on it, so the action runs
 * in the loop and not inside the button's event.
 */
#include "social/LineAtPop.h"

#include <utility>

#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/Tutility.h"

namespace quonta {

LineAtPop::LineAtPop() : BasePop("LineAtPop") {
  Tutility::toEnabled(dialogMC.child("_kokutiMC"), false);
  const auto latch = [this](std::string_view name, Button button) {
    main.buttonManager->addEventListenerDownUp(
        dialogMC.child(name), [this, button] { buttonFlg_ = button; }, PRESS_SCALE);
  };
  latch("_tuikaBtn", Button::TUIKA);
  latch("_closeBtn", Button::CLOSE);
}

bool LineAtPop::play_loop() {
  if (!stat) return false;
  // Taken before the `isPlaying` test, so that a press made during an animation is used up there
  // and does not fire when it ends.
  const Button button = std::exchange(buttonFlg_, Button::NONE);
  if (isPlaying()) return true;
  if (button == Button::TUIKA) MyUtil::_line_friend();
  if (button == Button::CLOSE) closeCommon();
  return true;
}

}  // namespace quonta
