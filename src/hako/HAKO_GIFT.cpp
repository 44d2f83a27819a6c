#include "hako/WheelBox.h"

namespace quonta {
namespace {

// The white gaps between the black scraps on the side, taken in the order in which the tag's cord runs
// through their eyelets.
constexpr std::array DIAL_ANS_ARR{0, 7, 4, 2};
// The lid sits loose on the box once the wheels have let it go.
constexpr int SOLVED_FRAME = 2;

/// A white gift box under a black ribbon, locked with the numbers that its wrapping leaves out.
class HAKO_GIFT : public WheelBox {
 public:
  HAKO_GIFT()
      : WheelBox("HAKO_GIFT",
                 {.answer = DIAL_ANS_ARR, .clearSound = "SE_KINZOKU_OPEN", .solvedFrame = SOLVED_FRAME}) {}
};

const rt::ClassRegistration<HAKO_GIFT> registration{"hako.HAKO_GIFT"};

}  // namespace
}  // namespace quonta
