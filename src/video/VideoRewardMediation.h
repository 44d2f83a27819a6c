#pragma once

#include <cstdint>

#include "runtime/Weak.h"
#include "video/AdUnitPool.h"
#include "video/ApiHelper.h"
#include "video/IVideoRewards.h"

namespace quonta {

class Debugger;

/// The videos of every device but Android: a waterfall over the networks that the app server's ad list names.
/// On iOS the game is suspended for the length of a video, and is running again before the callback.
class VideoRewardMediation final : public IVideoRewards, public IVideoResume {
 public:
  /// The most loads that one reload pass starts for each ad type.
  static constexpr int MAX_AD_RELOAD = 5;

  explicit VideoRewardMediation(Main& main, int poolUpdateIntervalMin = 60, int reloadIntervalMin = 5);
  ~VideoRewardMediation() override;

  bool isAdAvailable() override { return isAvailable(AdType::REWARD); }
  bool isAdAvailable_Inter() override { return isAvailable(AdType::INTERSTITIAL); }
  bool playAd(OnAdViewed onAdViewed) override { return play(AdType::REWARD, std::move(onAdViewed)); }
  bool playAd_Inter(OnAdViewed onAdViewed) override {
    return play(AdType::INTERSTITIAL, std::move(onAdViewed));
  }
  bool isVideoPlaying() const override { return playing_ != nullptr; }
  IVideoResume& videoNG() override { return *this; }
  void _fukki() override;

  /// A developer's panel over the game. Nothing in the game calls these.
  void showDebugger(double x, double y);
  void hideDebugger();
  /// Null until the first list has come.
  const AdUnitPool::Table* adPool_Test() const;
  /// Seconds since 1970.
  std::optional<std::int64_t> lastAdPoolUpdatedAt, lastAdReloadedAt;

 private:
  void startStoppedTimers();
  /// A timer whose first tick during a suspension stops it.
  void keepTicking(rt::Subscription& timer, int minutes, void (VideoRewardMediation::*tick)());
  void loadList();
  void applyList(const std::string& json);
  void reloadUnits();

  bool isAvailable(AdType type) const { return adPool_ && adPool_->getReadyAdUnit(type); }
  bool play(AdType type, OnAdViewed onAdViewed);
  void endPlay(bool watched);

  Main& main_;
  const int poolUpdateIntervalMin_, reloadIntervalMin_;
  std::optional<AdUnitPool> adPool_;
  /// Shared with the pool, so that a new list cannot take the unit away before its play has ended.
  std::shared_ptr<AdUnit> playing_;
  OnAdViewed onAdViewed_;
  ApiHelper apiHelper_;
  rt::Subscription adPoolUpdateTimer_, adReloadTimer_;
  rt::Weak<Debugger> debugger_;
};

}  // namespace quonta
