#include <array>

#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"

namespace quonta {
namespace {

/// Weight 1, work, is bolted to the left pan and has no pictures.
constexpr int BUTTON_MAX = 6;
constexpr int WORK = 1;

// Work, sleep, meals, family, friends, dreams. A weight weighs its points and one more: 9, 1, 2, 6, 5, 3,
// drawn in that order of size. Only meals, family and friends on the right pan (13) level the rest (13).
constexpr std::array<int, BUTTON_MAX + 1> BUTTON_TOKUTEN_ARR{0, 8, 0, 1, 5, 4, 2};

/// The sign's frames.
enum class Hutogo { LEVEL = 1, LEFT_HEAVIER, RIGHT_HEAVIER };

/// A time clock with a balance on top: the weights of a life against the one of work.
class HAKO_SERVICE : public HAKO_BASE {
 public:
  HAKO_SERVICE() : HAKO_BASE("HAKO_SERVICE") {
    Tutility::toEnabled(hutogoMC_, false);
    leftButtons_.setEnabled(false);
    rightButtons_.setEnabled(false);
    latchTaps(*gimic1MC, touchPos_);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    BUTTON_STAT_ARR.fill(LEFT);
    checkButtons();
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const bool asked = take(clearShinseiFlg);
    if (const auto point = take(touchPos_)) changeButtonStat(*point);
    if (!asked) return;
    if (!clearCheckFlg_) return setYure();
    hakoCloseMC->gotoAndStop(2);
    gimicClear("SE_MAHO");
  }

 private:
  static constexpr int LEFT = 0, RIGHT = 1;

  // A picture counts where it would stand, shown or not, so a tap on a weight's empty place moves it back.
  void changeButtonStat(rt::Point point) {
    for (int n = WORK + 1; n <= BUTTON_MAX; ++n) {
      if (!leftButtons_[n].hitTestPoint(point) && !rightButtons_[n].hitTestPoint(point)) continue;
      BUTTON_STAT_ARR[n] = BUTTON_STAT_ARR[n] == LEFT ? RIGHT : LEFT;
      playSE("SE_TAP");
      checkButtons();
      return;
    }
  }

  void checkButtons() {
    int left = BUTTON_TOKUTEN_ARR[WORK] + 1, right = 0;
    for (int n = WORK + 1; n <= BUTTON_MAX; ++n) {
      const bool onLeft = BUTTON_STAT_ARR[n] == LEFT;
      leftButtons_[n].visible = onLeft;
      rightButtons_[n].visible = !onLeft;
      (onLeft ? left : right) += BUTTON_TOKUTEN_ARR[n] + 1;
    }
    clearCheckFlg_ = left == right;
    const Hutogo sign = left == right  ? Hutogo::LEVEL
                        : left > right ? Hutogo::LEFT_HEAVIER
                                       : Hutogo::RIGHT_HEAVIER;
    hutogoMC_.gotoAndStop(static_cast<int>(sign));
  }

  rt::Clip& hutogoMC_ = gimic1MC->child("_hutogoMC");
  ClipRow leftButtons_{*gimic1MC, "_leftButton#MC", WORK + 1, BUTTON_MAX};
  ClipRow rightButtons_{*gimic1MC, "_rightButton#MC", WORK + 1, BUTTON_MAX};
  /// Entries 2 to 6: on which pan each weight lies.
  std::array<int, BUTTON_MAX + 1> BUTTON_STAT_ARR{};
  bool clearCheckFlg_ = false;
  std::optional<rt::Point> touchPos_;
};

const rt::ClassRegistration<HAKO_SERVICE> registration{"hako.HAKO_SERVICE"};

}  // namespace
}  // namespace quonta
