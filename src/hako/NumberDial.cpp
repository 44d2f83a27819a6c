/*
 * A turn sets the digit and the notch count at once, then each play_loop moves the drawn angle a
 * little until the ticks run out.
 */
#include "hako/NumberDial.h"

#include <algorithm>

namespace quonta {

NumberDial::NumberDial(rt::Clip& ring, int ticksPerTurn)
    : ring_(ring), ticksPerTurn_(std::max(1, ticksPerTurn)), oneMovement_(ONE_ROTATION / ticksPerTurn_) {
  reset();
}

void NumberDial::reset() {
  number_ = notches_ = ticks_ = 0;
  angle_ = 0;
  draw();
}

void NumberDial::turn(Way way) {
  if (isTurning()) return;
  way_ = way;
  const int step = way == Way::CLOCKWISE ? 1 : -1;
  notches_ += step;
  // Adding DIGITS before the second remainder keeps the result positive: clockwise from 0 gives
  // -1, then 9.
  number_ = ((number_ - step) % DIGITS + DIGITS) % DIGITS;
  ticks_ = ticksPerTurn_;
}

bool NumberDial::play_loop() {
  if (!isTurning()) return false;
  angle_ += way_ == Way::CLOCKWISE ? oneMovement_ : -oneMovement_;
  if (--ticks_ == 0) angle_ = notches_ * ONE_ROTATION;
  draw();
  return ticks_ == 0;
}

}  // namespace quonta
