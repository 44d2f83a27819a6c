/*
 * Picks the video facade by platform, the ironSource-only one on Android and the mediation
 * elsewhere, and gives the caller ownership of it.
 */
#include "video/IVideoRewards.h"

#include "runtime/Runtime.h"
#include "video/VideoRewardMediation.h"
#include "video/VideoRewardsPlusIronSourceOnly.h"

namespace quonta {

std::unique_ptr<IVideoRewards> createVideoRewards(Main& main) {
  if (rt::runtime().device.isAndroid()) return std::make_unique<VideoRewardsPlusIronSourceOnly>(main);
  return std::make_unique<VideoRewardMediation>(main);
}

}  // namespace quonta
