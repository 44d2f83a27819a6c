#include <array>

#include "frame/ButtonManager.h"
#include "hako/HAKO_BASE.h"
#include "hako/NumberDial.h"
#include "screens/pop/BasePop.h"

namespace quonta {
namespace {

using Way = NumberDial::Way;

struct Stop {
  Way way;
  int number;
};

// The four pinwheels along the fuse on the door, from the match onwards: each spins the way its sparks
// trail from, and its burning tube stands where that number stands on the dial. The ways alternate, or
// spinning one way round and round would open the safe.
constexpr std::array<Stop, 4> COMBINATION{
    {{Way::CLOCKWISE, 3}, {Way::COUNTER_CLOCKWISE, 8}, {Way::CLOCKWISE, 1}, {Way::COUNTER_CLOCKWISE, 6}}};
constexpr int DIAL_NUM_MAX = static_cast<int>(COMBINATION.size());
constexpr double ONE_FRAME = 0.5;

/// A powder safe with a combination dial, turned a number at a time by two buttons. It clicks at each right
/// stop; the answer button opens it after the fourth.
class HAKO_TAMUKE : public HAKO_BASE {
 public:
  HAKO_TAMUKE() : HAKO_BASE("HAKO_TAMUKE") {
    for (auto [button, latch] : {std::pair{&rightBtn_, 1}, std::pair{&leftBtn_, 2}}) {
      main.buttonManager->addEventListenerDownUp(
          *button, [this, latch] { buttonFlg_ = latch; }, BasePop::PRESS_SCALE);
    }
    showButtons(false);
  }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    dial_.reset();
    buttonFlg_ = 0;
    dialNum_ = 0;
  }

  void hierarchyReset() override {
    HAKO_BASE::hierarchyReset();
    showButtons(false);
  }

  void play_loop() override {
    HAKO_BASE::play_loop();
    const int button = take(buttonFlg_);
    const bool asked = take(clearShinseiFlg);
    if (dial_.isTurning()) {
      if (dial_.play_loop()) endTurn();
      return;
    }
    if (isSolved()) return;
    if (button != 0) dial_.turn(button == 1 ? Way::CLOCKWISE : Way::COUNTER_CLOCKWISE);
    if (!asked) return;
    if (dialNum_ < DIAL_NUM_MAX) return setYure();
    gimicClear("SE_KI_OPEN");
    showButtons(false);
  }

  bool isBusy() const override { return HAKO_BASE::isBusy() || dial_.isTurning(); }

 private:
  void onHako1() override {
    HAKO_BASE::onHako1();
    showButtons(true);
  }

  void onClose() override {
    HAKO_BASE::onClose();
    showButtons(false);
  }

  void showButtons(bool shown) { rightBtn_.visible = leftBtn_.visible = shown; }

  /// A turn the wrong way loses every stop; one the right way onto another number loses nothing.
  void endTurn() {
    if (dialNum_ == DIAL_NUM_MAX) {
      dialNum_ = 0;
      return;
    }
    const Stop& stop = COMBINATION[static_cast<std::size_t>(dialNum_)];
    if (dial_.way() != stop.way) {
      dialNum_ = 0;
    } else if (dial_.number() == stop.number) {
      ++dialNum_;
      playSE("SE_KATI");
    }
  }

  rt::Clip& rightBtn_ = child("_rightBtn");
  rt::Clip& leftBtn_ = child("_leftBtn");
  NumberDial dial_{gimic1MC->child("_dialMC"), main.frames(ONE_FRAME)};
  int buttonFlg_ = 0;
  int dialNum_ = 0;
};

const rt::ClassRegistration<HAKO_TAMUKE> registration{"hako.HAKO_TAMUKE"};

}  // namespace
}  // namespace quonta
