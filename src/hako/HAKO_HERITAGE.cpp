#include <algorithm>
#include <array>
#include <cmath>

#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

constexpr int DIAL_MAX = 9, DIAL_PASSWORD_MAX = 4, BUTTON_MAX = 28;
constexpr double DEGREES_PER_DIGIT = 360.0 / (DIAL_MAX + 1);
// The panel slides aside until its left edge stands here, clear of the view.
constexpr double PANEL_END_X = 500;

// The will's lines begin は, ち, に, く, ご: はち, に, く, ご. Entries not yet made count as 0, so the code
// must not end in 0 or it would open a push early.
constexpr std::array DIAL_ANS_ARR{8, 2, 9, 5};
static_assert(DIAL_ANS_ARR.back() != 0);
// The drawers run Sunday to Saturday, week by week. The pill case is seen from beneath, so its days are
// mirrored: the four still full are Tuesday of week 1, Friday of week 2, Monday of week 3 and Thursday of
// week 4.
constexpr std::array BUTTON_OFF_ARR{3, 13, 16, 26};

enum class Step { TAIKI = 1, ROTATION, GIMIC1_OPEN, PUSH_DELAY };

/// A medicine chest whose brass panel takes a code on a rotary dial and a push button, then slides aside;
/// behind it are the days of four weeks, and exactly the right four drawers must stand open.
class HAKO_HERITAGE : public HAKO_BASE {
 public:
  HAKO_HERITAGE() : HAKO_BASE("HAKO_HERITAGE") {
    buttons_.setEnabled(false);
    gimic1MC->mouseChildren = false;
    latchTaps(*gimic1MC, touchPos_);
    panelMoveSpeed_ = (PANEL_END_X - panel1MC_.x) / PANEL_MOVE_MAX;
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    dialPushNum_ = 0;
    dialNo_ = 0;
    dialPushArr_.fill(0);
    buttonStatArr_.fill(true);
    animStat_ = Step::TAIKI;
    // A push flash cut short by a reset must not leave the button hidden.
    if (gimicStat_ == 1) pushBtnMC_.visible = true;
    checkDialButton();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const auto touch = take(touchPos_);
    const bool asked = take(clearShinseiFlg);
    switch (animStat_) {
      case Step::TAIKI:
        if (touch) touchCheck(*touch);
        if (asked && !isSolved() && judge(clearCheckFlg_, "SE_KI_OPEN")) hakoCloseMC->gotoAndStop(3);
        break;
      case Step::ROTATION: turnDial(); break;
      case Step::GIMIC1_OPEN: slidePanel(); break;
      case Step::PUSH_DELAY:
        if (++pushDelayCnt_ >= PUSH_DELAY_MAX) {
          pushBtnMC_.visible = true;
          animStat_ = Step::TAIKI;
        }
        break;
    }
  }

  bool isBusy() const override { return animStat_ != Step::TAIKI || HAKO_BASE::isBusy(); }

 private:
  void touchCheck(rt::Point point) {
    if (gimicStat_ == 2) {
      if (const auto number = buttons_.numberAt(point)) {
        playSE("SE_KI_TAP");
        buttonStatArr_.at(static_cast<std::size_t>(*number - 1)) ^= true;
        checkDialButton();
      }
      return;
    }
    if (dialMC_.hitTestPoint(point)) {
      dialNo_ = (dialNo_ + 1) % (DIAL_MAX + 1);
      animStat_ = Step::ROTATION;
      playSE("SE_KATI");
    }
    if (pushBtnMC_.hitTestPoint(point)) dialPushCheck();
  }

  void dialPushCheck() {
    if (++dialPushNum_ > DIAL_PASSWORD_MAX) {
      setYure();
      restartStep(false);
      return;
    }
    playSE("SE_KI_TAP");
    dialPushArr_.at(static_cast<std::size_t>(dialPushNum_ - 1)) = dialNo_;
    pushBtnMC_.visible = false;
    if (dialPushArr_ == DIAL_ANS_ARR) {
      gimicStat_ = 2;
      animStat_ = Step::GIMIC1_OPEN;
      panelMoveCnt_ = 0;
      show({ansOkBtn, resetBtn, closeBtn, hakoPopChudanBtn}, false);
      gimic1MC->mouseEnabled = false;
      hakoCloseMC->gotoAndStop(2);
      playSE("SE_MOVE");
    } else {
      pushDelayCnt_ = 0;
      animStat_ = Step::PUSH_DELAY;
    }
  }

  void turnDial() {
    setDialRotation(dialMC_.rotation - DEGREES_PER_DIGIT / ROTATION_MAX);
    if (++rotationCnt_ < ROTATION_MAX) return;
    animStat_ = Step::TAIKI;
    rotationCnt_ = 0;
    setDialRotation(dialAngle());
  }

  /// Turns the dial, and each of its digits back as far, so that the digits stay upright.
  void setDialRotation(double degrees) {
    dialMC_.rotation = degrees;
    for (rt::Clip& digit : digits_) digit.rotation = -degrees;
  }

  void slidePanel() {
    panel1MC_.x += panelMoveSpeed_;
    // The push button comes back while the panel is on its way, as it would on the brass.
    if (++panelMoveCnt_ == PUSH_DELAY_MAX) pushBtnMC_.visible = true;
    if (panelMoveCnt_ < PANEL_MOVE_MAX) return;
    panel1MC_.x = PANEL_END_X;
    animStat_ = Step::TAIKI;
    // The closed picture stays hidden until the view closes: the drawers do not cover all of it, and the
    // chest's feet would show beneath them.
    show({ansOkBtn, resetBtn, closeBtn, hakoPopChudanBtn}, true);
    gimic1MC->mouseEnabled = true;
  }

  void checkDialButton() {
    rotationCnt_ = 0;
    setDialRotation(dialAngle());
    for (int number = 1; number <= BUTTON_MAX; ++number)
      buttons_[number].visible = buttonStatArr_.at(static_cast<std::size_t>(number - 1));
    bool right = true;
    for (int number = 1; number <= BUTTON_MAX; ++number) {
      const bool off = std::ranges::find(BUTTON_OFF_ARR, number) != BUTTON_OFF_ARR.end();
      right = right && buttonStatArr_.at(static_cast<std::size_t>(number - 1)) != off;
    }
    clearCheckFlg_ = right;
  }

  double dialAngle() const { return -DEGREES_PER_DIGIT * dialNo_; }

  const int ROTATION_MAX = main.frames(0.4);
  const int PUSH_DELAY_MAX = main.frames(0.2);
  const int PANEL_MOVE_MAX = main.fps;

  rt::Clip& panel1MC_ = gimic1MC->child("_panel1MC");
  rt::Clip& dialMC_ = panel1MC_.child("_dialMC");
  const ClipRow digits_{dialMC_, "_digit#MC", 0, DIAL_MAX};
  rt::Clip& pushBtnMC_ = panel1MC_.child("_pushBtnMC");
  const ClipRow buttons_{*gimic1MC, "_button#MC", 1, BUTTON_MAX};

  /// 1 while the dial takes the code, 2 once the panel has gone and the drawers take the taps.
  int gimicStat_ = 1;
  Step animStat_ = Step::TAIKI;
  int dialNo_ = 0, dialPushNum_ = 0;
  std::array<int, DIAL_PASSWORD_MAX> dialPushArr_{};
  /// True while a drawer is shut.
  std::array<bool, BUTTON_MAX> buttonStatArr_{};
  int rotationCnt_ = 0, pushDelayCnt_ = 0, panelMoveCnt_ = 0;
  double panelMoveSpeed_ = 0;
  std::optional<rt::Point> touchPos_;
  bool clearCheckFlg_ = false;
};

const rt::ClassRegistration<HAKO_HERITAGE> registration{"hako.HAKO_HERITAGE"};

}  // namespace
}  // namespace quonta
