#include "hako/WheelBox.h"

namespace quonta {
namespace {

// The change from 1000 yen in the fewest coins of 500, 100, 50, 10 and 5. The shopping is two leeks at 40, a
// tray of mince at half of 200 and three potatoes at 25: 255 yen, which leaves 745.
constexpr std::array DIAL_ANS_ARR{1, 2, 0, 4, 1};
constexpr int DIAL_MAX = 5;

/// A clasp purse, locked with the change from a day's shopping.
class HAKO_SAIFU : public WheelBox {
 public:
  HAKO_SAIFU() : WheelBox("HAKO_SAIFU", {.answer = DIAL_ANS_ARR, .dialMax = DIAL_MAX}) {}
};

const rt::ClassRegistration<HAKO_SAIFU> registration{"hako.HAKO_SAIFU"};

}  // namespace
}  // namespace quonta
