#pragma once

#include <optional>

#include "runtime/native/Extension.h"
#include "video/AdType.h"
#include "video/IVideoRewards.h"
#include "video/VideoRewardIDIronSourceOnly.h"

namespace quonta {

/// The videos of Android, all from the ironSource SDK. There are none until the app server has sent its key.
/// It is the system that suspends and resumes the game around a video, so the callback may come before the
/// resume or after it.
class VideoRewardsPlusIronSourceOnly final : public IVideoRewards {
 public:
  /// How one kind of video is to be served. Without a key it is not.
  struct Placement {
    std::string key;
    std::string zoneID;
    /// ironSource's weight among the networks, of which it is the only one.
    int percent = -1;
  };

  explicit VideoRewardsPlusIronSourceOnly(Main& main);

  /// Initialises the SDK, once. If there is no key or no SDK, the run goes without videos.
  void createIronSource(const ByAdType<Placement>& placements);

  bool isAdAvailable() override { return isReady(AdType::REWARD); }
  /// Also asks for an interstitial if none is ready. Rewarded videos the SDK loads by itself.
  bool isAdAvailable_Inter() override;
  bool playAd(OnAdViewed onAdViewed) override { return play(AdType::REWARD, std::move(onAdViewed)); }
  bool playAd_Inter(OnAdViewed onAdViewed) override {
    return play(AdType::INTERSTITIAL, std::move(onAdViewed));
  }
  bool isVideoPlaying() const override { return isVideoPlaying_; }
  IVideoResume& videoNG() override { return videoNG_; }
  void resetFlg() override;

 private:
  /// Nothing if there is no SDK or the call fails.
  std::optional<rt::NativeValue> call(const std::string& function, const rt::NativeArguments& arguments = {});
  void listen();
  bool isReady(AdType type);
  bool play(AdType type, OnAdViewed onAdViewed);
  void onSdkEvent(const rt::StatusEvent& event);
  void close(bool watched);
  void endPlay();

  Main& main_;
  std::unique_ptr<rt::ExtensionContext> sdk_;
  ByAdType<Placement> placements_;
  /// Held until the close, even when an activation has already ended the playing state.
  OnAdViewed onAdViewedFunction_;
  bool isIronSourceEndView_ = false;
  bool isVideoPlaying_ = false;
  rt::Subscription events_, activated_, deactivated_;
  VideoRewardIDIronSourceOnly videoNG_;
};

}  // namespace quonta
