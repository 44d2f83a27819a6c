#include "hako/PanelBox.h"

namespace quonta {
namespace {

constexpr int PEN_MAX = 5;
// 1 for a pen that sticks out, clockwise from the top. Pens 5, 1 and 2, tapped once each, put them all away.
constexpr std::array<int, PEN_MAX> PEN_START_ARR{1, 0, 1, 1, 0};
constexpr std::array<int, PEN_MAX> ALL_IN{};

/// A pencil case whose zip is blocked by a ring of pens. Each pen takes both its neighbours with it.
class HAKO_FUDEBAKO : public PanelBox {
 public:
  HAKO_FUDEBAKO()
      : PanelBox("HAKO_FUDEBAKO", {.tapSound = "SE_FUDEBAKO_PEN",
                                   .clearSound = "SE_FUDEBAKO_ZIP",
                                   .solvedFrame = 2,
                                   .tie = Tie::ANSWER_THEN_TAP}) {
    const ClipRow pens{*gimic1MC, "_pen#MC", 1, PEN_MAX};
    int number = 0;
    for (const int start : PEN_START_ARR) addPanel(pens[++number], {0, 1, start, showPen});
    latchTaps(pens, panelLatch);
  }

 private:
  // Only the barrel goes in: the pen's button stays, to be tapped again.
  static void showPen(rt::Clip& pen, int state) { pen.child("_barrelMC").visible = state > 0; }

  void onPanel(int pen) override {
    advance(pen);
    advance(pen == PEN_MAX ? 1 : pen + 1);
    advance(pen == 1 ? PEN_MAX : pen - 1);
  }
  bool isAnswer() const override { return statesAre(ALL_IN); }
};

const rt::ClassRegistration<HAKO_FUDEBAKO> registration{"hako.HAKO_FUDEBAKO"};

}  // namespace
}  // namespace quonta
