#include "screens/pop/Reward.h"

#include "runtime/Runtime.h"

namespace quonta {
namespace {

bool rewardsAreFree() { return rt::runtime().device.isWindows(); }

}  // namespace

bool requestReward(std::function<void(bool watched)> onResult) {
  if (!rewardsAreFree()) return false;
  onResult(true);
  return true;
}

void showRewardWording(rt::Clip& clip) { clip.gotoAndStop(rewardsAreFree() ? 2 : 1); }

}  // namespace quonta
