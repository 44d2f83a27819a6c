#include "hako/PressOrderBox.h"

namespace quonta {
namespace {

enum Season { SPRING = 1, SUMMER, AUTUMN, WINTER };
// The seasons of the album's photographs, from the smallest ginkgo to the tallest.
constexpr std::array<int, 6> BUTTON_ANS_ARR{SUMMER, WINTER, AUTUMN, SPRING, SUMMER, AUTUMN};

/// A book-shaped case whose four seasons light up when pressed.
class HAKO_KIOKU : public PressOrderBox {
 public:
  HAKO_KIOKU()
      : PressOrderBox("HAKO_KIOKU", {.buttonCount = 4,
                                     .length = BUTTON_ANS_ARR.size(),
                                     .look = SHOWN_WHEN_PRESSED,
                                     .overflow = Overflow::EMPTIES,
                                     .solvedFrame = 2}) {
    latchTaps(ClipRow{*gimic1MC, "_hitArea#MC", 1, buttons.last()}, buttonLatch);
  }

 private:
  bool isAnswer() const override { return orderIs(BUTTON_ANS_ARR); }
};

const rt::ClassRegistration<HAKO_KIOKU> registration{"hako.HAKO_KIOKU"};

}  // namespace
}  // namespace quonta
