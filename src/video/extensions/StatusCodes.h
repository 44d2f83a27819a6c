/*
 * Names the codes as compile-time string views, one struct for each event class that the routes in
 * ExtensionSpecs.h name. A route claims a code by a piece of text inside it or by the whole text,
 * so a struct's name, the spelling of its codes and the marks of its route have to change
 * together. Once the class is known, codes need comparing whole, since some are the beginning of
 * others.
 */
#pragma once

#include <string_view>

// The status codes that the six ad extensions raise, by class of event. They are the wire format with the
// native side, irregular as some are, and no two are alike.
namespace quonta {

using StatusCode = std::string_view;

// All codes here contain "rewardedVideo", the mark of the first IronSource route; a new code
// without it would not reach this class.
struct IronSourceRewardedVideoEvent {
  static constexpr StatusCode DID_LOAD = "rewardedVideoDidLoad";
  static constexpr StatusCode DID_FAIL_LOAD = "rewardedVideoDidFailToLoadWithError";
  static constexpr StatusCode DID_FAIL_SHOW = "rewardedVideoDidFailToShowWithError";
  static constexpr StatusCode DID_OPEN = "rewardedVideoDidOpen";
  static constexpr StatusCode DID_CLOSE = "rewardedVideoDidClose";
  static constexpr StatusCode DID_CLICK = "rewardedVideoDidClick";
  // Has "Ad" after the prefix, which the other codes of this struct lack.
  static constexpr StatusCode REWARD = "rewardedVideoAdRewarded";
};

struct IronSourceInterstitialEvent {
  static constexpr StatusCode DID_LOAD = "interstitialDidLoad";
  static constexpr StatusCode DID_FAIL_LOAD = "interstitialDidFailToLoadWithError";
  static constexpr StatusCode DID_FAIL_SHOW = "interstitialDidFailToShowWithError";
  static constexpr StatusCode DID_OPEN = "interstitialDidOpen";
  static constexpr StatusCode DID_CLOSE = "interstitialDidClose";
  static constexpr StatusCode DID_CLICK = "didClickInterstitial";
};

// Needs both marks of its route: "onAd" matches only AD_LOAD_SUCCESS, and "onVideo" matches the
// rest.
struct MintegralVideoEvent {
  static constexpr StatusCode AD_LOAD_SUCCESS = "onAdLoadSuccess";
  static constexpr StatusCode VIDEO_LOAD_SUCCESS = "onVideoAdLoadSuccess";
  static constexpr StatusCode VIDEO_LOAD_FAILED = "onVideoAdLoadFailed";
  static constexpr StatusCode SHOW_SUCCESS = "onVideoAdShowSuccess";
  static constexpr StatusCode SHOW_FAIL = "onVideoAdShowFailed";
  static constexpr StatusCode PLAY_COMPLETED = "onVideoPlayCompleted";
  static constexpr StatusCode END_CARD_SHOW_SUCCESS = "onVideoEndCardShowSuccess";
  static constexpr StatusCode CLICK = "onVideoAdClicked";
  static constexpr StatusCode DISMISSED_CONVERTED = "onVideoAdDismissedConverted";
  static constexpr StatusCode DISMISSED_NOT_CONVERTED = "onVideoAdDismissedNotConverted";
  static constexpr StatusCode DID_CLOSED = "onVideoAdDidClosed";
};

// These contain neither "onAd" nor "onVideo", so the Mintegral route tried first leaves them
// alone. They are not the video codes with another prefix: failures end in "Fail" rather than
// "Failed", and the click in "Click" rather than "Clicked".
struct MintegralInterstitialAdEvent {
  static constexpr StatusCode AD_LOAD_SUCCESS = "onInterstitialAdLoadSuccess";
  static constexpr StatusCode VIDEO_LOAD_SUCCESS = "onInterstitialVideoLoadSuccess";
  static constexpr StatusCode VIDEO_LOAD_FAIL = "onInterstitialVideoLoadFail";
  static constexpr StatusCode SHOW_SUCCESS = "onInterstitialVideoShowSuccess";
  static constexpr StatusCode SHOW_FAIL = "onInterstitialVideoShowFail";
  static constexpr StatusCode PLAY_COMPLETED = "onInterstitialVideoPlayCompleted";
  static constexpr StatusCode END_CARD_SHOW_SUCCESS = "onInterstitialVideoEndCardShowSuccess";
  static constexpr StatusCode CLICK = "onInterstitialVideoAdClick";
  static constexpr StatusCode DISMISSED_CONVERTED = "onInterstitialVideoAdDismissedConverted";
  static constexpr StatusCode DISMISSED_NOT_CONVERTED = "onInterstitialVideoAdDismissedNotConverted";
  static constexpr StatusCode DID_CLOSED = "onInterstitialVideoAdDidClosed";
  // This code and the next have no counterpart in MintegralVideoEvent.
  static constexpr StatusCode PLAY_VIDEO_ACHIEVED = "onInterstitialVideoAdPlayVideoAchieved";
  static constexpr StatusCode PLAY_VIDEO_NOT_ACHIEVED = "onInterstitialVideoAdPlayVideoNotAchieved";
};

// Holds the only load and display codes of AppLovin, so the code alone does not tell a rewarded ad
// from an interstitial. The playback codes lack a lower-case "ad" and depend on the second mark,
// "videoPlayback".
struct AppLovinEvent {
  static constexpr StatusCode DID_FAIL_LOAD = "adServiceDidFailToLoadAd";
  static constexpr StatusCode DID_LOAD = "adServiceDidLoadAd";
  static constexpr StatusCode DISPLAYED = "adWasDisplayed";
  static constexpr StatusCode HIDDEN = "adWasHidden";
  static constexpr StatusCode CLICKED = "adWasClicked";
  static constexpr StatusCode VIDEO_BEGIN = "videoPlaybackBegan";
  static constexpr StatusCode VIDEO_COMPLETED = "videoPlaybackEndedWithCompleted";
  static constexpr StatusCode VIDEO_NOT_COMPLETED = "videoPlaybackEndedWithNotCompleted";
};

// Holds just the outcomes of the reward validation, split from AppLovinEvent by the mark "reward".
struct AppLovinRewardEvent {
  static constexpr StatusCode DID_EXCEED_QUOTA_WITH_RESPONSE =
      "rewardValidationRequestDidExceedQuotaWithResponse";
  static constexpr StatusCode DID_FAIL_WITH_ERROR = "rewardValidationRequestDidFailWithError";
  static constexpr StatusCode DID_SUCCEED_WITH_RESPONSE = "rewardValidationRequestDidSucceedWithResponse";
  static constexpr StatusCode WAS_REJECTED_WITH_RESPONSE = "rewardValidationRequestWasRejectedWithResponse";
};

// Unlike AdMobInterstitialEvent, this has codes for a failed presentation and for an earned
// reward. The word order differs too: "rewardedAdDidReceive" here, "interstitialDidReceiveAd"
// there.
struct AdMobRewardedAdEvent {
  static constexpr StatusCode DID_RECEIVE = "rewardedAdDidReceive";
  static constexpr StatusCode DID_FAIL_TO_RECEIVE = "rewardedAdDidFailToReceiveWithError";
  static constexpr StatusCode DID_EARN_REWARD = "rewardedAdUserDidEarnReward";
  static constexpr StatusCode DID_PRESENT = "rewardedAdDidPresent";
  static constexpr StatusCode DID_FAIL_PRESENT = "rewardedAdDidFailToPresentWithError";
  static constexpr StatusCode DID_DISMISS = "rewardedAdDidDismiss";
};

// Dismissal comes as two codes, before and after, where the rewarded ad has one; presentation has
// only the code sent beforehand.
struct AdMobInterstitialEvent {
  static constexpr StatusCode DID_RECEIVE = "interstitialDidReceiveAd";
  static constexpr StatusCode DID_FAIL_TO_RECEIVE = "interstitialDidFailToReceiveAdWithError";
  static constexpr StatusCode WILL_PRESENT_SCREEN = "interstitialWillPresentScreen";
  static constexpr StatusCode WILL_DISMISS_SCREEN = "interstitialWillDismissScreen";
  static constexpr StatusCode DID_DISMISS_SCREEN = "interstitialDidDismissScreen";
  static constexpr StatusCode WILL_LEAVE_APP = "interstitialWillLeaveApplication";
};

// CLICK is the beginning of SKIP, and COMPLETE is the beginning of ERROR, so matching by prefix
// would take a skip for a click and a playback error for a finished video.
// PangleFullscreenVideoAdEvent has the same two pairs.
struct PangleRewardedVideoAdEvent {
  static constexpr StatusCode SHOULD_LOAD = "rewardedVideoShouldLoad";
  static constexpr StatusCode LOAD_COMPLETE = "rewardedVideoAdDidLoad";
  static constexpr StatusCode LOAD_FAILED = "rewardedVideoAdDidFailWithError";
  static constexpr StatusCode CLICK = "rewardedVideoAdDidClick";
  static constexpr StatusCode SKIP = "rewardedVideoAdDidClickSkip";
  static constexpr StatusCode COMPLETE = "rewardedVideoAdDidPlayFinish";
  static constexpr StatusCode ERROR = "rewardedVideoAdDidPlayFinishDidFailWithError";
  static constexpr StatusCode CLOSE = "rewardedVideoAdDidClose";
};

struct PangleFullscreenVideoAdEvent {
  static constexpr StatusCode SHOULD_LOAD = "fullscreenVideoShouldLoad";
  // Cannot be had by swapping the prefix of the rewarded code, "rewardedVideoAdDidLoad".
  static constexpr StatusCode LOAD_COMPLETE = "fullscreenVideoMaterialMetaAdDidLoad";
  static constexpr StatusCode LOAD_FAILED = "fullscreenVideoAdDidFailWithError";
  static constexpr StatusCode CLICK = "fullscreenVideoAdDidClick";
  static constexpr StatusCode SKIP = "fullscreenVideoAdDidClickSkip";
  static constexpr StatusCode COMPLETE = "fullscreenVideoAdDidPlayFinish";
  static constexpr StatusCode ERROR = "fullscreenVideoAdDidPlayFinishDidFailWithError";
  static constexpr StatusCode CLOSE = "fullscreenVideoAdDidClose";
};

// The UnityAds route has no marks and takes every code, so these need no common text. Both kinds
// of ad use the same show function and share these codes, which leaves the placement id in the
// level to tell them apart.
struct UnityAdsEvent {
  static constexpr StatusCode READY = "unityAdsReady";
  static constexpr StatusCode DID_ERROR = "unityAdsDidError";
  static constexpr StatusCode DID_START = "unityAdsDidStart";
  static constexpr StatusCode DID_FINISH_WITH_ERROR = "unityAdsDidFinishWithError";
  static constexpr StatusCode DID_FINISH_WITH_SKIP = "unityAdsDidFinishWithSkip";
  static constexpr StatusCode DID_FINISH_WITH_COMPLETED = "unityAdsDidFinishWithCompleted";
};

}  // namespace quonta
