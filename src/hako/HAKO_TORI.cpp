#include "hako/PanelBox.h"

namespace quonta {
namespace {

constexpr int BALL_MAX = 5;
constexpr int BALL_STAT_MAX = 3;
// Left, centre and right on a wire.
constexpr double BALL_X[BALL_STAT_MAX + 1]{0, -40, 0, 40};
// On each perch of the painted back, the place of the one bird that is the sister's own: the cheek, the tail
// and the ring on its right leg all match the portrait.
constexpr std::array<int, BALL_MAX> BALL_ANS_ARR{1, 3, 2, 1, 3};

/// A birdcage whose drawer is held by five beads on five wires. Each bead steps left, centre, right.
class HAKO_TORI : public PanelBox {
 public:
  HAKO_TORI() : PanelBox("HAKO_TORI", {.solvedFrame = 2, .tie = Tie::TAP_ONLY}) {
    const ClipRow balls{*gimic1MC, "_ball#MC", 1, BALL_MAX};
    balls.setEnabled(false);
    addPanels(balls, {1, BALL_STAT_MAX, 2, [](rt::Clip& ball, int state) { ball.x = BALL_X[state]; }});
    latchTaps(ClipRow{*gimic1MC, "_ball#HitAreaMC", 1, BALL_MAX}, panelLatch);
  }

 private:
  bool isAnswer() const override { return statesAre(BALL_ANS_ARR); }
};

const rt::ClassRegistration<HAKO_TORI> registration{"hako.HAKO_TORI"};

}  // namespace
}  // namespace quonta
