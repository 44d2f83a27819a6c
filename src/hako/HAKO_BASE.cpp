/*
 * Runs the part of a puzzle box that does not depend on its puzzle: which picture shows, and what
 * each tick advances. Taps on zones and lent buttons reach virtual handlers until the box is
 * solved, and those switch views or set latches. The tick then moves the solve effect or the
 * shake, and after it the pause. Solving raises the solved flag at once, but the open picture
 * waits for the effect's counter to run out.
 */
#include "hako/HAKO_BASE.h"

#include "data/Pro.h"
#include "frame/ButtonManager.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "screens/pop/BasePop.h"

namespace quonta {
namespace {

/// Where the box stands in each tick of the shake.
constexpr std::array<rt::Point, 8> YURE_ANIM{
    {{0, 0}, {-3, -20}, {0.45, -8.5}, {4, 3}, {1, -7}, {0.5, -3.5}, {0, 0}, {0, 0}}};

}  // namespace

HAKO_BASE::HAKO_BASE(std::string_view libraryName, Buttons buttons)
    : Clip(libraryName),
      main(Main::getInstance()),
      hakoCloseMC(optionalChild("_hakoCloseMC")),
      hakoOpenMC(optionalChild("_hakoOpenMC")),
      gimic1MC(optionalChild("_gimic1MC")),
      gimic2MC(optionalChild("_gimic2MC")),
      gimic3MC(optionalChild("_gimic3MC")),
      tutorialMC(optionalChild("_tutorialMC")),
      buttons_(buttons) {
  // The handlers are virtual and run only on a tap, after construction, so a derived box's
  // override is the one called.
  if (rt::Clip* zone = optionalChild("_gimic1HitAreaMC")) addGimic1Event(*zone);
  if (rt::Clip* zone = optionalChild("_gimic2HitAreaMC")) addGimic2Event(*zone);
  if (rt::Clip* zone = optionalChild("_gimic3HitAreaMC")) addGimic3Event(*zone);
  if (tutorialMC) Tutility::toEnabled(*tutorialMC, false);
}

rt::Clip* HAKO_BASE::optionalChild(std::string_view childName) const {
  return dynamic_cast<rt::Clip*>(find(childName));
}

void HAKO_BASE::show(std::initializer_list<rt::Clip*> clips, bool shown) {
  for (rt::Clip* clip : clips) {
    if (clip) clip->visible = shown;
  }
}

// Input

void HAKO_BASE::setHakosBtn(rt::Clip& reset, rt::Clip& answer, rt::Clip& close) {
  resetBtn = borrow(reset, buttons_.reset, &HAKO_BASE::onReset);
  ansOkBtn = borrow(answer, buttons_.answer, &HAKO_BASE::onAnsCheck);
  closeBtn = borrow(close, buttons_.close, &HAKO_BASE::onClose);
}

rt::Clip* HAKO_BASE::borrow(rt::Clip& button, bool used, void (HAKO_BASE::*handler)()) {
  // Hidden even when unused, since the button is lent. The null returned for an unused one makes
  // later show calls skip it.
  button.visible = false;
  if (!used) return nullptr;
  const auto action = [this, handler] {
    if (!isSolved()) (this->*handler)();
  };
  main.buttonManager->addEventListenerDownUp(button, action, BasePop::PRESS_SCALE);
  return &button;
}

void HAKO_BASE::setKakudaiBackMC(rt::Clip& backdrop) {
  // The mascot suit's view is drawn to lie on the bench.
  if (hakoTag_ != "KIGURUMI") hakoPopBackMC = &backdrop;
}

void HAKO_BASE::addGimic1Event(rt::Clip& zone) { addZone(*(gimic1HitAreaMC = &zone), &HAKO_BASE::onHako1); }

void HAKO_BASE::addGimic2Event(rt::Clip& zone) { addZone(*(gimic2HitAreaMC = &zone), &HAKO_BASE::onHako2); }

void HAKO_BASE::addGimic3Event(rt::Clip& zone) { addZone(*(gimic3HitAreaMC = &zone), &HAKO_BASE::onHako3); }

void HAKO_BASE::addZone(rt::Clip& zone, void (HAKO_BASE::*handler)()) {
  onTap(zone, [this, handler] {
    if (!isSolved()) (this->*handler)();
  });
}

void HAKO_BASE::onTap(rt::Clip& clip, PointerHandler handler) {
  main.myClickManager->addEventListener(clip, std::move(handler));
}

void HAKO_BASE::latchTaps(rt::Clip& clip, bool& latch) {
  // The latch is captured by reference, so it must live as long as the handler can be called.
  onTap(clip, [&latch] { latch = true; });
}

void HAKO_BASE::latchTaps(rt::Clip& clip, std::optional<rt::Point>& latch) {
  onTap(clip, [&latch](const rt::PointerEvent& event) { latch = event.stage; });
}

void HAKO_BASE::latchTaps(const ClipRow& row, std::optional<int>& latch) {
  for (int number = row.first(); number <= row.last(); ++number) {
    row[number].mouseChildren = false;
    // The row shares one latch: a second tap before it is taken replaces the first.
    onTap(row[number], [&latch, number] { latch = number; });
  }
}

// Views

void HAKO_BASE::restartStep(bool hierarchy) {
  if (hierarchy) hierarchyReset();
}

void HAKO_BASE::hierarchyReset() {
  show({gimic1HitAreaMC, gimic2HitAreaMC, gimic3HitAreaMC}, true);
  showClosedPicture();
  hakoStat = View::CLOSED;
}

void HAKO_BASE::showClosedPicture() {
  show({hakoOpenMC, gimic1MC, gimic2MC, gimic3MC, closeBtn, ansOkBtn, resetBtn, tutorialMC}, false);
  show({hakoCloseMC}, true);
}

void HAKO_BASE::openView(rt::Clip* view, View stat) {
  playSE("SE_TAP");
  // Hides the other views first, so that a view can open straight from another.
  showClosedPicture();
  show({hakoCloseMC, gimic1HitAreaMC, gimic2HitAreaMC, gimic3HitAreaMC}, false);
  show({view, closeBtn, hakoPopBackMC}, true);
  show({ansOkBtn, resetBtn}, stat == View::GIMIC_1);
  hakoStat = stat;
}

void HAKO_BASE::onClose() {
  // The qualified call bypasses a derived override, so a box that adds to the reset must repeat
  // its addition in its own onClose.
  HAKO_BASE::hierarchyReset();
  show({hakoPopBackMC}, false);
}

// Time

void HAKO_BASE::play_loop() {
  if (clearEffectCnt_) {
    tickClearEffect();
  } else if (yureCnt_) {
    yureAnim();
  }
  tickPause();
}

void HAKO_BASE::pause(int ticks, std::function<void()> then) {
  // Replaces a running pause, whose callback is then dropped uncalled.
  pause_ = {std::max(1, ticks), std::move(then)};
}

void HAKO_BASE::tickPause() {
  if (!pause_) return;
  // Zero means that the callback's tick is over. After pause(3), the third tick runs the callback
  // and still counts as paused; the fourth clears the pause here.
  if (pause_->ticksLeft == 0) return cancelPause();
  if (--pause_->ticksLeft > 0) return;
  // The callback is moved to a local first, so it may itself start a new pause, which overwrites
  // pause_.
  if (const auto then = take(pause_->then)) then();
}

void HAKO_BASE::yureAnim() {
  setPosition(YURE_ANIM.at((*yureCnt_)++));
  // The eighth tick uses the last entry, {0, 0}, so the box ends the shake at its origin.
  if (*yureCnt_ == YURE_ANIM.size()) yureCnt_.reset();
}

// The solve

bool HAKO_BASE::judge(bool right, std::string_view clearSound) {
  if (right) {
    gimicClear(clearSound);
  } else {
    setYure();
  }
  return right;
}

void HAKO_BASE::gimicClear(std::string_view clearSound) {
  // A repeated solve would restart the effect and change its sound.
  if (clearFlg_) return;
  showClosedPicture();
  show({hakoPopChudanBtn, hakoPopCompleteBtn, hakoPopBackMC}, false);
  Tutility::toEnabled(*this, false);
  if (hakoCloseMC) Tutility::toEnabled(*hakoCloseMC, false);
  clearFlg_ = true;
  clearEffectCnt_ = 0;
  clearSeStr_ = clearSound;
}

void HAKO_BASE::tickClearEffect() {
  // With fps at 30, the first 29 ticks return here and the 30th opens the box.
  if (++*clearEffectCnt_ < main.fps) return;
  clearEffectCnt_.reset();
  show({hakoCloseMC}, false);
  show({hakoOpenMC, hakoPopCompleteBtn}, true);
  if (!clearSeStr_.empty()) playSE(clearSeStr_);
}

void HAKO_BASE::tutorialTalkSet() {
  if (hakoTag_ != "NEKOKAN" || !main.pro->getTutorialFlg()) return;
  changeStepTag = tutorialItemGetFlg_ ? "tutorial_2" : "tutorial_1";
}

}  // namespace quonta
