#include "hako/PanelBox.h"

namespace quonta {
namespace {

constexpr int PANEL_MAX = 4;
// Each panel of the well turns through toys of its own, and should show the one that its scene lacks. The
// roof shows all six: kite, top, ball, cup-and-ball, bamboo copter and fox mask.
//   panel 1: kite top ball cup        - the children at the shrine have no ball
//   panel 2: top ball cup copter mask - nobody on the steps flies the copter
//   panel 3: mask kite top ball cup copter - the kite lies nowhere under the trees
//   panel 4: ball cup copter mask kite - the mask is missing from the empty grounds
constexpr std::array<int, PANEL_MAX> ANS_PANEL_ARR{3, 4, 2, 4};

/// An old well with four picture panels round its curb.
class HAKO_SIN : public PanelBox {
 public:
  HAKO_SIN() : PanelBox("HAKO_SIN", {.tapSound = "SE_KI_TAP", .solvedFrame = 2}) {
    const ClipRow panels{*gimic1MC, "_panel#MC", 1, PANEL_MAX};
    addPanels(panels);
    latchTaps(panels, panelLatch);
  }

 private:
  bool isAnswer() const override { return statesAre(ANS_PANEL_ARR); }
};

const rt::ClassRegistration<HAKO_SIN> registration{"hako.HAKO_SIN"};

}  // namespace
}  // namespace quonta
