/*
 * Plays one latched press per tick, adds it to order_ and then, if the rules let both count,
 * judges the answer button. The verdict is kept in clearCheckFlg_, refreshed whenever the buttons
 * are released and, for buttons that stay down, at each counted press. A wrong answer restarts the
 * box, which empties the order.
 */
#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

constexpr double FLASH_SECONDS = 0.2;

}  // namespace

PressOrderBox::PressOrderBox(std::string_view libraryName, Rules rules)
    : HAKO_BASE(libraryName),
      buttons(*gimic1MC, rules.buttonNames, rules.firstButton, rules.firstButton + rules.buttonCount - 1),
      rules_(rules) {}

void PressOrderBox::restartStep(bool hierarchy) {
  HAKO_BASE::restartStep(hierarchy);
  if (rules_.resetEndsFlash) cancelPause();
  buttonLatch.reset();
  order_.clear();
  // Has to follow the clear, because it judges order_ afresh.
  releaseButtons();
}

void PressOrderBox::play_loop() {
  HAKO_BASE::play_loop();
  // Both are taken before the early return, so input during a pause is dropped instead of acting
  // once the pause ends.
  const auto number = take(buttonLatch);
  const bool asked = take(clearShinseiFlg);
  if (isSolved() || isPaused()) return;
  const bool counted = number && press(*number);
  if (!asked) return;
  switch (rules_.answerAfterPress) {
    case AnswerAfterPress::NEVER:
      if (!number) answer();
      break;
    case AnswerAfterPress::IF_COUNTED:
      if (!number || counted) answer();
      break;
    case AnswerAfterPress::ALWAYS: answer(); break;
  }
}

bool PressOrderBox::press(int number) {
  const bool stays = rules_.press != Press::FLASHES;
  if (number == NO_BUTTON || (stays && std::ranges::count(order_, number) > 0)) return false;
  record(number);
  rules_.look(buttons[number], true);
  playSE(rules_.pressSound);
  if (stays) {
    clearCheckFlg_ = isAnswer();
    if (rules_.press == Press::STAYS_AND_PAUSES) pause(main.frames(FLASH_SECONDS));
  } else {
    pause(main.frames(FLASH_SECONDS), [this] { releaseButtons(); });
  }
  return true;
}

void PressOrderBox::record(int number) {
  // With a length of 4, a fifth press under SPOILS makes five entries, which orderIs finds unequal
  // to any four. Under EMPTIES the fifth press only clears the order and is not recorded itself.
  if (order_.size() < rules_.length || rules_.overflow == Overflow::SPOILS) {
    order_.push_back(number);
  } else if (rules_.overflow == Overflow::REPLACES_LAST) {
    order_.back() = number;
  } else {
    order_.clear();
  }
}

void PressOrderBox::releaseButtons() {
  for (rt::Clip& button : buttons) rules_.look(button, false);
  clearCheckFlg_ = isAnswer();
}

void PressOrderBox::answer() {
  if (clearCheckFlg_) return onRightAnswer();
  setYure();
  restartStep(false);
}

void PressOrderBox::onRightAnswer() {
  hakoCloseMC->gotoAndStop(rules_.solvedFrame);
  gimicClear(rules_.clearSound);
}

}  // namespace quonta
