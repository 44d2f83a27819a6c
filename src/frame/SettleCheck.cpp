#include "frame/SettleCheck.h"

namespace quonta {
namespace {

constexpr double GIVE_UP_MILLISECONDS = 3000;

}  // namespace

void SettleCheck::start(Rule rule, int fps, double now) {
  *this = {};
  framesNeeded_ = static_cast<int>(fps * rule.seconds) * rule.ratio;
  windowLength_ = 1000 * rule.seconds;
  windowStart_ = lastFrame_ = now;
}

void SettleCheck::countFrame(double now) {
  ++frames_;
  runningTime_ += now - lastFrame_;
  lastFrame_ = now;
}

void SettleCheck::test(double now) {
  const bool filled = frames_ >= framesNeeded_;
  if ((filled && now - windowStart_ <= windowLength_) || runningTime_ >= GIVE_UP_MILLISECONDS) {
    passed_ = true;
  } else if (filled) {
    frames_ = 0;
    windowStart_ = now;
  }
}

}  // namespace quonta
