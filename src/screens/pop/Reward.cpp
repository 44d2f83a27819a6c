/*
 * Grants the reward outright on Windows and elsewhere trades it for a video; one platform test
 * decides both the grant and the wording, so the two cannot disagree.
 */
#include "screens/pop/Reward.h"

#include "frame/Main.h"
#include "runtime/Runtime.h"
#include "video/IVideoRewards.h"

namespace quonta {
namespace {

bool rewardsAreFree() { return rt::runtime().device.isWindows(); }

}  // namespace

bool requestReward(std::function<void(bool watched)> onResult) {
  if (rewardsAreFree()) {
    onResult(true);
    return true;
  }
  IVideoRewards& videos = *Main::getInstance().videoRewards;
  // The callback is handed over only once a video is available.
  return videos.isAdAvailable() && videos.playAd(std::move(onResult));
}

void showRewardWording(rt::Clip& clip) { clip.gotoAndStop(rewardsAreFree() ? 2 : 1); }

}  // namespace quonta
