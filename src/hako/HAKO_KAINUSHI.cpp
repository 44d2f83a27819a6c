#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

enum Turn { LEFT = 1, AHEAD, RIGHT };
// The six crossings of the map as the dog faces them; he sets out down the page.
constexpr std::array<int, 6> BUTTON_ANS_ARR{LEFT, AHEAD, RIGHT, RIGHT, LEFT, RIGHT};

/// A bone-shaped tin with three paws for buttons.
class HAKO_KAINUSHI : public PressOrderBox {
 public:
  HAKO_KAINUSHI()
      : PressOrderBox("HAKO_KAINUSHI", {.buttonCount = 3,
                                        .length = BUTTON_ANS_ARR.size(),
                                        .overflow = Overflow::EMPTIES,
                                        .pressSound = "SE_PUSH_SUGU",
                                        .solvedFrame = 2}) {
    latchTaps(ClipRow{*gimic1MC, "_buttonHitArea#MC", 1, buttons.last()}, buttonLatch);
  }

 private:
  bool isAnswer() const override { return orderIs(BUTTON_ANS_ARR); }
};

const rt::ClassRegistration<HAKO_KAINUSHI> registration{"hako.HAKO_KAINUSHI"};

}  // namespace
}  // namespace quonta
