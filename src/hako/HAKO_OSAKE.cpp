#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

// Each vessel on the brewer's board is a numeral joined to its mirror image: these are their right halves.
constexpr std::array BUTTON_ANS_ARR{5, 3, 7, 6, 2};

/// A sake barrel with a keypad whose keys spring back. A sixth press empties the entry.
class HAKO_OSAKE : public PressOrderBox {
 public:
  HAKO_OSAKE()
      : PressOrderBox("HAKO_OSAKE", {.firstButton = 0,
                                     .buttonCount = 10,
                                     .length = BUTTON_ANS_ARR.size(),
                                     .overflow = Overflow::EMPTIES,
                                     .pressSound = "SE_PUSH_SUGU",
                                     .clearSound = "SE_KINZOKU_OPEN",
                                     .solvedFrame = 2}) {
    buttons.setEnabled(false);
    latchTaps(ClipRow{*gimic1MC, "_buttonHitArea#MC", 0, 9}, buttonLatch);
  }

 private:
  bool isAnswer() const override { return orderIs(BUTTON_ANS_ARR); }
};

const rt::ClassRegistration<HAKO_OSAKE> registration{"hako.HAKO_OSAKE"};

}  // namespace
}  // namespace quonta
