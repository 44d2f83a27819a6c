#pragma once

#include <functional>
#include <memory>

namespace quonta {

class Main;

/// Whatever holds work back while the app is suspended.
class IVideoResume {
 public:
  /// Called at every resume that goes ahead.
  virtual void _fukki() = 0;

 protected:
  ~IVideoResume() = default;
};

/// All that the game knows of videos: rewarded ones, and the interstitials between scenes.
class IVideoRewards {
 public:
  using OnAdViewed = std::function<void(bool watched)>;

  virtual ~IVideoRewards() = default;

  /// Whether a play requested now would find a video.
  virtual bool isAdAvailable() = 0;
  virtual bool isAdAvailable_Inter() = 0;

  /// True: the video is starting and the ad manager knows; at its end the callback is told, once, whether the
  /// reward was earned. False: none is ready or one is playing already, and the callback is never called.
  virtual bool playAd(OnAdViewed onAdViewed) = 0;
  virtual bool playAd_Inter(OnAdViewed onAdViewed) = 0;
  virtual bool isVideoPlaying() const = 0;

  virtual IVideoResume& videoNG() = 0;
  /// Android only: forgets the play under way with its callback, for the restart after a long absence.
  virtual void resetFlg() {}
};

/// The facade for this device, already asking the app server for what it needs.
std::unique_ptr<IVideoRewards> createVideoRewards(Main& main);

}  // namespace quonta
