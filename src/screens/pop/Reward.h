#pragma once

#include <functional>

#include "runtime/display/Clip.h"

namespace quonta {

/// Asks for a reward, which costs a video on a phone and nothing on the desktop. True: `onResult` is called
/// once, now or when the video ends, with whether the reward was earned. False: there is no video to show.
[[nodiscard]] bool requestReward(std::function<void(bool watched)> onResult);

/// Puts a clip that speaks of a reward on the frame that is true here: 1 mentions the video, 2 does not.
void showRewardWording(rt::Clip& clip);

}  // namespace quonta
