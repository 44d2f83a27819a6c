#include "hako/WheelBox.h"

namespace quonta {
namespace {

// The children's own heights, from sole to crown: straw hat 9 - 3, cap 10 - 2, paper helmet 6 + 1 (she
// stands in the hole) and bobble hat 9 - 4.
constexpr std::array DIAL_ANS_ARR{6, 8, 7, 5};
constexpr int DIAL_MAX = 10;

/// A time capsule, locked with the heights of the four who buried it.
class HAKO_TIME : public WheelBox {
 public:
  HAKO_TIME()
      : WheelBox("HAKO_TIME",
                 {.answer = DIAL_ANS_ARR, .dialMax = DIAL_MAX, .clearSound = "SE_KINZOKU_OPEN"}) {}
};

const rt::ClassRegistration<HAKO_TIME> registration{"hako.HAKO_TIME"};

}  // namespace
}  // namespace quonta
