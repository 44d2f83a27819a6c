#include <algorithm>

#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

// The orange branch first winds the egg's foot, then comes back out of the drawer with the blue one.
constexpr int ORANGE_BRANCH = 1;
constexpr int BLUE_BRANCH = 2;
constexpr int BUTTON_MAX = 9;

/// A porcelain egg with two birds on its lid. A branch in its foot opens a drawer of two branches; with one
/// in each bird's beak, its nine flowers take presses, which must go round the ring of flowers from any
/// start.
class HAKO_RIMOJU : public HAKO_BASE {
 public:
  HAKO_RIMOJU() : HAKO_BASE("HAKO_RIMOJU", {.answer = false}) {
    latchTaps(daidaiEdaHitAreaMC_, orangeTapped_);
    latchTaps(aoEdaHitAreaMC_, blueTapped_);
    latchTaps(*gimic1MC, touchPos_);
    show({&daidaiEdaMC_, &aoEdaMC_, &daidaiEdaHitAreaMC_, &aoEdaHitAreaMC_, &daidaiKuwaeteiruEdaMC_,
          &aoKuwaeteiruEdaMC_},
         false);
    for (rt::Clip* blind : {&daidaiEdaMC_, &aoEdaMC_, &daidaiKuwaeteiruEdaMC_, &aoKuwaeteiruEdaMC_})
      Tutility::toEnabled(*blind, false);
    buttons_.setEnabled(false);
    lights_.setEnabled(false);
    // The ring can only be pressed with both branches held, and the drawer's picture only looked at once the
    // blue branch has left it.
    Tutility::toEnabled(*gimic1HitAreaMC, false);
    Tutility::toEnabled(*gimic2HitAreaMC, false);
    gimic2HitAreaMC->visible = false;
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    lit_.fill(false);
    oldPushNo_ = 0;
    buttons_.setVisible(false);
    lights_.setVisible(false);
    blink_.reset();
  }

  bool isBusy() const override { return HAKO_BASE::isBusy() || blink_.has_value(); }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const bool orange = take(orangeTapped_);
    const bool blue = take(blueTapped_);
    const auto touch = take(touchPos_);
    if (blink_) return tickBlink();
    if (orange && hakoOpenStat_ == Phase::BRANCHES_OUT) return takeOrange();
    if (blue && hakoOpenStat_ == Phase::BRANCHES_OUT) return takeBlue();
    if (touch && hakoStat == View::GIMIC_1) checkButton(buttons_.numberAt(*touch));
  }

  bool hitTestMC(const SwipeItemMC& item) override {
    if (hakoStat != View::CLOSED) return false;
    const int itemNo = item.getItemNo();
    if (hakoOpenStat_ == Phase::WAITING) {
      if (itemNo != ORANGE_BRANCH || !item.isOver(daidaiToritukeHitAreaMC_)) return false;
      hakoOpenStat_ = Phase::BRANCHES_OUT;
      hakoCloseMC->gotoAndStop(2);
      show({&daidaiEdaMC_, &aoEdaMC_, &daidaiEdaHitAreaMC_}, true);
      playSE("SE_KI_OPEN");
      return true;
    }
    if (hakoOpenStat_ != Phase::BRANCHES_OUT) return false;
    if (itemNo == ORANGE_BRANCH && item.isOver(daidaiKuwaeHitAreaMC_)) return hold(daidaiKuwaeteiruEdaMC_);
    if (itemNo == BLUE_BRANCH && item.isOver(aoKuwaeHitAreaMC_)) return hold(aoKuwaeteiruEdaMC_);
    return false;
  }

 private:
  enum class Phase { WAITING = 1, BRANCHES_OUT, BRANCHES_HELD };
  // Frames of the blink after a press out of turn, as parts of a second: lit, dark, lit, over.
  static constexpr double BLINK_DARK = 0.2, BLINK_LIT = 0.4, BLINK_END = 0.6;

  void takeOrange() {
    show({&daidaiEdaMC_, &daidaiEdaHitAreaMC_}, false);
    show({&aoEdaHitAreaMC_}, true);
    itemGetFlg = ORANGE_BRANCH;
  }

  void takeBlue() {
    show({&aoEdaMC_, &aoEdaHitAreaMC_}, false);
    show({gimic2HitAreaMC}, true);
    Tutility::toEnabled(*gimic2HitAreaMC, true);
    itemGetFlg = BLUE_BRANCH;
  }

  bool hold(rt::Clip& heldPicture) {
    if (heldPicture.visible) return false;
    heldPicture.visible = true;
    if (++kuwaeFlg_ < 2) {
      playSE("SE_KI_TAP");
      return true;
    }
    hakoOpenStat_ = Phase::BRANCHES_HELD;
    Tutility::toEnabled(*gimic1HitAreaMC, true);
    show({&daidaiKuwaeteiruEdaMC_, &aoKuwaeteiruEdaMC_}, false);
    hakoCloseMC->gotoAndStop(3);
    playSE("SE_KI_OPEN");
    return true;
  }

  void checkButton(std::optional<int> button) {
    if (!button || lit_[*button]) return;
    const bool inTurn = oldPushNo_ == 0 || *button == oldPushNo_ % BUTTON_MAX + 1;
    if (!inTurn) {
      blink_ = 0;
      oldPushNo_ = 0;
      buttons_.setVisible(false);
      lights_.setVisible(false);
      playSE("SE_SUMAHO_CHANCEL");
      return;
    }
    lit_[*button] = true;
    buttons_[*button].visible = lights_[*button].visible = true;
    oldPushNo_ = *button;
    playSE("SE_TAP");
    if (std::ranges::count(lit_, true) < BUTTON_MAX) return;
    hakoCloseMC->gotoAndStop(4);
    gimicClear("SE_KI_OPEN");
  }

  void tickBlink() {
    const int count = ++*blink_;
    const auto at = [this](double seconds) { return static_cast<int>(main.fps * seconds); };
    if (count == 1 || count == at(BLINK_LIT)) lights_.setVisible(true);
    if (count == at(BLINK_DARK)) lights_.setVisible(false);
    if (count >= at(BLINK_END)) restartStep(false);
  }

  rt::Clip& daidaiToritukeHitAreaMC_ = child("_daidaiToritukeHitAreaMC");
  rt::Clip& daidaiEdaMC_ = child("_daidaiEdaMC");
  rt::Clip& aoEdaMC_ = child("_aoEdaMC");
  rt::Clip& daidaiEdaHitAreaMC_ = child("_daidaiEdaHitAreaMC");
  rt::Clip& aoEdaHitAreaMC_ = child("_aoEdaHitAreaMC");
  rt::Clip& daidaiKuwaeHitAreaMC_ = child("_daidaiKuwaeHitAreaMC");
  rt::Clip& aoKuwaeHitAreaMC_ = child("_aoKuwaeHitAreaMC");
  rt::Clip& daidaiKuwaeteiruEdaMC_ = child("_daidaiKuwaeteiruEdaMC");
  rt::Clip& aoKuwaeteiruEdaMC_ = child("_aoKuwaeteiruEdaMC");
  ClipRow buttons_{*gimic1MC, "_button#MC", 1, BUTTON_MAX};
  ClipRow lights_{*gimic1MC, "_light#MC", 1, BUTTON_MAX};

  Phase hakoOpenStat_ = Phase::WAITING;
  int kuwaeFlg_ = 0;
  /// Indexed by button number; slot 0 is unused.
  std::array<bool, BUTTON_MAX + 1> lit_{};
  /// The last button pressed in turn, 0 before a ring begins.
  int oldPushNo_ = 0;
  /// Ticks into the blink, while it runs.
  std::optional<int> blink_;
  bool orangeTapped_ = false, blueTapped_ = false;
  std::optional<rt::Point> touchPos_;
};

const rt::ClassRegistration<HAKO_RIMOJU> registration{"hako.HAKO_RIMOJU"};

}  // namespace
}  // namespace quonta
