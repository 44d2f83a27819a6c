#include "hako/WheelBox.h"

namespace quonta {
namespace {

// The goldfish, lanterns, fans and masks in the crayon picture on the safe's side.
constexpr std::array DIAL_ANS_ARR{5, 7, 3, 4};

/// A company's safe, locked with a child's picture of a festival.
class HAKO_IMPORTANT : public WheelBox {
 public:
  HAKO_IMPORTANT() : WheelBox("HAKO_IMPORTANT", {.answer = DIAL_ANS_ARR}) {}
};

const rt::ClassRegistration<HAKO_IMPORTANT> registration{"hako.HAKO_IMPORTANT"};

}  // namespace
}  // namespace quonta
