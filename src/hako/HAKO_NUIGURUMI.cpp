#include <algorithm>

#include "hako/PanelBox.h"

namespace quonta {
namespace {

// The frames of a seam.
enum Stitch { BAR = 1, CROSS, ZIGZAG, LOOP };

// Each row of embroidery repeats, and its seam takes the stitch that comes next:
//   cross bar | cross bar | cross bar | cross bar |
//   zigzag loop loop | zigzag loop loop | zigzag loop loop |
//   loop cross bar cross | loop cross bar cross | loop
//   zigzag bar cross zigzag loop | zigzag bar cross zigzag
constexpr std::array<int, 4> NUIME_ANS_ARR{CROSS, ZIGZAG, CROSS, LOOP};
// Every seam starts on its first frame, the bar, which must be no seam's answer.
static_assert(std::ranges::find(NUIME_ANS_ARR, BAR) == NUIME_ANS_ARR.end());

/// A teddy bear with four seams on its tummy.
class HAKO_NUIGURUMI : public PanelBox {
 public:
  HAKO_NUIGURUMI() : PanelBox("HAKO_NUIGURUMI", {.clearSound = "SE_NUNO", .tie = Tie::ANSWER_THEN_TAP}) {
    const ClipRow seams{*gimic1MC, "_nuime#MC", 1, NUIME_ANS_ARR.size()};
    addPanels(seams);
    latchTaps(seams, panelLatch);
  }

 private:
  bool isAnswer() const override { return statesAre(NUIME_ANS_ARR); }
};

const rt::ClassRegistration<HAKO_NUIGURUMI> registration{"hako.HAKO_NUIGURUMI"};

}  // namespace
}  // namespace quonta
