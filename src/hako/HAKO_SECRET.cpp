#include "hako/PanelBox.h"

namespace quonta {
namespace {

constexpr int BUTTON_MAX = 8;
// 1 for a pin pressed into the lid, so that the painted strand runs over it. Followed from the ball, the yarn
// on the side of the trunk goes over, under, under, over, under, over, over and under its eight needles.
constexpr std::array<int, BUTTON_MAX> BUTTON_ANS_ARR{1, 0, 0, 1, 0, 1, 1, 0};

/// A wrestler's trunk, locked by eight pins standing through a strand of painted yarn.
class HAKO_SECRET : public PanelBox {
 public:
  HAKO_SECRET() : PanelBox("HAKO_SECRET", {.tie = Tie::TAP_ONLY}) {
    const ClipRow pins{*gimic1MC, "_button#MC", 1, BUTTON_MAX};
    pins.setVisible(false);
    addPanels(pins, TOGGLE);
    latchTaps(ClipRow{*gimic1MC, "_buttonHitArea#MC", 1, BUTTON_MAX}, panelLatch);
  }

 private:
  bool isAnswer() const override { return statesAre(BUTTON_ANS_ARR); }
};

const rt::ClassRegistration<HAKO_SECRET> registration{"hako.HAKO_SECRET"};

}  // namespace
}  // namespace quonta
