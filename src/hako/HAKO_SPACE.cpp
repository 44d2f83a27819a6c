#include <array>

#include "frame/Tutility.h"
#include "hako/HAKO_BASE.h"
#include "hako/NumberDial.h"

namespace quonta {
namespace {

// The last picture on the glowing ring, read with the signs that its sums give away: one is shown by dots.
constexpr std::array ANS_ARR{6, 0, 2, 9, 3};
constexpr int PASSWORD_MAX = static_cast<int>(ANS_ARR.size());
constexpr double ROTATION_SECONDS = 0.4;
constexpr double SEIKAI_SECONDS = 0.3;

// The frames of the push button.
constexpr int PUSH_NORMAL = 1, PUSH_WRONG = 2, PUSH_RIGHT = 3;

/// A flying saucer whose record is a turntable of the ten digits. A tap right of its centre turns it
/// clockwise, one left of it the other way; the button enters the digit at the mark, which is judged at once.
/// A wrong one sends the whole code back to its start.
class HAKO_SPACE : public HAKO_BASE {
 public:
  HAKO_SPACE() : HAKO_BASE("HAKO_SPACE", {.answer = false}) {
    Tutility::toEnabled(ring(), false);
    onTap(tenbanMC_, [this](const rt::PointerEvent& event) {
      buttonFlg_ = tenbanMC_.globalToLocal(event.stage).x > 0 ? Latch::RIGHT : Latch::LEFT;
    });
    pushBtn_.mouseChildren = false;
    onTap(pushBtn_, [this] { buttonFlg_ = Latch::PUSH; });
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    kaitenTable_.reset();
    passwordCnt_ = 0;
    // A turn cut short ends here; a shake or a right digit runs on.
    if (animStat_ == Step::STEP_ROTATION) animStat_ = Step::STEP_TAIKI;
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const Latch latch = take(buttonFlg_);
    switch (animStat_) {
      case Step::STEP_TAIKI:
        if (!isSolved()) idle(latch);
        return;
      case Step::STEP_ROTATION:
        if (kaitenTable_.play_loop()) animStat_ = Step::STEP_TAIKI;
        return;
      case Step::STEP_YURE:
        if (!getYureFlg()) rest();
        return;
      case Step::STEP_SEIKAI:
        if (++seikaiDelay_ >= main.frames(SEIKAI_SECONDS)) rest();
        return;
    }
  }

  bool isBusy() const override { return HAKO_BASE::isBusy() || animStat_ != Step::STEP_TAIKI; }

 protected:
  void setYure() override {
    HAKO_BASE::setYure();
    animStat_ = Step::STEP_YURE;
  }

 private:
  enum class Latch { NONE, RIGHT, LEFT, PUSH };
  enum class Step { STEP_TAIKI, STEP_ROTATION, STEP_YURE, STEP_SEIKAI };

  rt::Clip& ring() { return gimic1MC->child("_kaitenTableMC"); }

  void idle(Latch latch) {
    if (latch == Latch::PUSH) return push();
    if (latch == Latch::NONE) return;
    kaitenTable_.turn(latch == Latch::RIGHT ? NumberDial::Way::CLOCKWISE
                                            : NumberDial::Way::COUNTER_CLOCKWISE);
    animStat_ = Step::STEP_ROTATION;
    playSE("SE_KI_TAP");
  }

  void push() {
    playSE("SE_LIGHT_UP");
    const int digit = kaitenTable_.number();
    if (digit != ANS_ARR[static_cast<std::size_t>(passwordCnt_)]) {
      pushBtn_.gotoAndStop(PUSH_WRONG);
      playSE("SE_SUMAHO_CHANCEL");
      setYure();
      restartStep(false);
      return;
    }
    animStat_ = Step::STEP_SEIKAI;
    seikaiDelay_ = 0;
    pushBtn_.gotoAndStop(PUSH_RIGHT);
    if (++passwordCnt_ < PASSWORD_MAX) return;
    hakoCloseMC->gotoAndStop(2);
    gimicClear("SE_MAHO");
  }

  void rest() {
    animStat_ = Step::STEP_TAIKI;
    pushBtn_.gotoAndStop(PUSH_NORMAL);
  }

  rt::Clip& tenbanMC_ = gimic1MC->child("_tenbanMC");
  rt::Clip& pushBtn_ = gimic1MC->child("_pushBtn");
  NumberDial kaitenTable_{ring(), main.frames(ROTATION_SECONDS)};
  Step animStat_ = Step::STEP_TAIKI;
  Latch buttonFlg_ = Latch::NONE;
  int passwordCnt_ = 0;
  int seikaiDelay_ = 0;
};

const rt::ClassRegistration<HAKO_SPACE> registration{"hako.HAKO_SPACE"};

}  // namespace
}  // namespace quonta
