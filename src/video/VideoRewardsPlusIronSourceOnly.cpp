/*
 * Runs both kinds of video through one native extension, with named calls going out and status
 * codes coming back. A play that starts stores its callback, a reward or a click on a rewarded
 * video sets a flag, and the close hands that flag to the callback. Until createIronSource has
 * succeeded, placements_ holds no keys and call() answers nothing, so no play can start.
 */
#include "video/VideoRewardsPlusIronSourceOnly.h"

#include <utility>

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

using Placement = VideoRewardsPlusIronSourceOnly::Placement;

constexpr const char* EXTENSION_ID = "quonta.video.ironsource";
constexpr ByAdType<const char*> READY_QUERIES{"isRewardedVideoAvailable", "isInterstitialReady"};
constexpr ByAdType<const char*> SHOW_REQUESTS{"showRewardedVideo", "showInterstitial"};
constexpr int PERCENT_PER_TICKET = 5;

void log(const std::string& text) { rt::debugLog("VideoRewardsPlusIronSourceOnly: " + text); }

ByAdType<Placement> defaultPlacements(const std::string& key) {
  // One key serves both types, and a weight of 100 passes isOffered.
  return {{key, "DefaultRewardedVideo", 100}, {key, "DefaultInterstitial", 100}};
}

/// Networks are drawn by tickets. With one network every ticket is its own, so all that counts is whether it
/// has any; a weight of 0 stands for a network that is used without them.
bool isOffered(const Placement& placement) {
  // A weight of 4 is less than one ticket and is refused, 5 is offered, and the default of -1 is
  // refused too.
  return !placement.key.empty() && (placement.percent >= PERCENT_PER_TICKET || placement.percent == 0);
}

}  // namespace

// videoNG_ is declared last in the class, so every other member already exists when it gets a
// callback that writes to them.
VideoRewardsPlusIronSourceOnly::VideoRewardsPlusIronSourceOnly(Main& main)
    : main_(main),
      videoNG_(main, [this](const std::string& key) { createIronSource(defaultPlacements(key)); }) {}

void VideoRewardsPlusIronSourceOnly::createIronSource(const ByAdType<Placement>& placements) {
  if (sdk_ || (placements.reward.key.empty() && placements.interstitial.key.empty())) return;
  sdk_ = rt::runtime().extensions.createContext(EXTENSION_ID);
  // The chain stops at the first call that fails, and a null context fails at the first. Dropping
  // sdk_ then lets a later createIronSource try again, which the check at the top would otherwise
  // prevent.
  if (!call("init", {placements.reward.key}) || !call("shouldTrackNetworkState", {true}) ||
      !call("loadInterstitial")) {
    sdk_.reset();
    return log("the SDK cannot be reached");
  }
  placements_ = placements;
  listen();
}

void VideoRewardsPlusIronSourceOnly::listen() {
  events_ = sdk_->onStatus.connect([this](const auto& event) { onSdkEvent(event); });
  deactivated_ = rt::runtime().onDeactivate.connect([this] { call("onPause"); });
  activated_ = rt::runtime().onActivate.connect([this] {
    call("onResume");
    isVideoPlaying_ = false;
  });
}

std::optional<rt::NativeValue> VideoRewardsPlusIronSourceOnly::call(const std::string& function,
                                                                    const rt::NativeArguments& arguments) {
  if (!sdk_) return std::nullopt;
  try {
    return sdk_->call(function, arguments);
  } catch (const rt::Error&) {
    log(function + " failed");
    return std::nullopt;
  }
}

bool VideoRewardsPlusIronSourceOnly::isReady(AdType type) {
  // A missing SDK or a failed call counts as not ready.
  return rt::isTrue(call(READY_QUERIES[type]).value_or(false));
}

bool VideoRewardsPlusIronSourceOnly::isAdAvailable_Inter() {
  if (isReady(AdType::INTERSTITIAL)) return true;
  call("loadInterstitial");
  return false;
}

// False means that onAdViewed is not kept and will not be called. The ready query comes last
// because it goes to the native side.
bool VideoRewardsPlusIronSourceOnly::play(AdType type, OnAdViewed onAdViewed) {
  if (isVideoPlaying_ || !isOffered(placements_[type]) || !isReady(type)) return false;
  isVideoPlaying_ = true;
  isIronSourceEndView_ = false;
  if (!call(SHOW_REQUESTS[type], {placements_[type].zoneID})) {
    onAdViewedFunction_ = nullptr;
    endPlay();
    return false;
  }
  onAdViewedFunction_ = std::move(onAdViewed);
  main_.adManager->_videoStart();
  return true;
}

// A rewarded event followed by the close reports true, and a close alone reports false. An
// interstitial reports false in every case.
void VideoRewardsPlusIronSourceOnly::onSdkEvent(const rt::StatusEvent& event) {
  const std::string& code = event.code;
  log(code.ends_with("Failed") ? code + " " + event.level : code);

  if (code == "onRewardedVideoAdRewarded") {
    isIronSourceEndView_ = true;
  } else if (code == "onRewardedVideoAdClicked") {
    // Whoever follows the ad leaves before its end, and has earned the reward all the same.
    isIronSourceEndView_ = true;
    main_.adManager->_videoLeft();
  } else if (code == "onInterstitialAdClicked") {
    main_.adManager->_videoLeft();
  } else if (code == "onRewardedVideoAdClosed") {
    close(isIronSourceEndView_);
  } else if (code == "onInterstitialAdClosed") {
    close(false);
    call("loadInterstitial");
  } else if (code == "onRewardedVideoAdShowFailed" || code == "onInterstitialAdShowFailed") {
    close(false);
  }
}

void VideoRewardsPlusIronSourceOnly::close(bool watched) {
  // The member is emptied before the callback runs, so a second closing event for the same play
  // finds nothing to call.
  if (const auto onAdViewed = std::exchange(onAdViewedFunction_, nullptr)) onAdViewed(watched);
  isIronSourceEndView_ = false;
  endPlay();
}

void VideoRewardsPlusIronSourceOnly::endPlay() {
  isVideoPlaying_ = false;
  main_.adManager->_videoEnd();
}

// Unlike close, this drops the callback without calling it and does not tell adManager that the
// video has ended.
void VideoRewardsPlusIronSourceOnly::resetFlg() {
  isVideoPlaying_ = false;
  isIronSourceEndView_ = false;
  onAdViewedFunction_ = nullptr;
}

}  // namespace quonta
