/*
 * Describes how the native sides of the video ad networks speak, as plain data. Each builder
 * returns one `VideoNetwork`: its extension id, the functions it accepts, and for each kind of ad
 * the lists of status events that belong to a load, a show, a finish, a close, a click or a
 * failure. Nothing here raises an event. `videoNetworks` builds the tables once and hands out a
 * read-only view of them. Within a list the order of the events matters, since several networks
 * report one step with two events.
 */
#include "host/standins/VideoNetworks.h"

namespace host {
namespace {

// A level in the `Key:value` form, for the networks that describe a failure in words. The ad's id
// is not part of it, as with the other levels here.
constexpr const char* MESSAGE = "Message:The stand-in was told to fail";
// The Android ironSource table reports most failures as a JSON object and not as `Key:value`
// items. The raw string literal spares the quotes their escapes.
constexpr const char* NO_ADS_JSON =
    R"({"error_code": 509, "error_description": "The stand-in was told to fail"})";

// A rewarded video closes with the same event whether or not it was watched to the end, so only
// `rewardedVideoAdRewarded` tells the two apart. The interstitial has no `finished` list, and
// nothing in its events shows how far it ran. A show returns nothing, which leaves the
// `showFailed` events as the only sign of a failure.
VideoNetwork ironSource() {
  // Designated initialisers have to follow the order of the members in the struct, and a member
  // left out keeps its default. That is why no device is given here: it stays iOS.
  return {.name = "ironSource",
          .id = "jp.norvane.IronSourceExtension",
          .otherFunctions = {"QZIrnSrcSetup"},
          .idKey = "InstanceID:",
          .showAnswers = false,
          .kinds = {{.load = "QZIrnSrcLoadRewardedVideo",
                     .isReady = "QZIrnSrcHasRewardedVideo",
                     .show = "QZIrnSrcShowRewardedVideo",
                     .loaded = {{"rewardedVideoDidLoad"}},
                     .loadFailed = {{"rewardedVideoDidFailToLoadWithError", MESSAGE}},
                     .opened = {{"rewardedVideoDidOpen"}},
                     .finished = {{"rewardedVideoAdRewarded"}},
                     .closedFinished = {{"rewardedVideoDidClose"}},
                     .closedEarly = {{"rewardedVideoDidClose"}},
                     .clicked = {{"rewardedVideoDidClick"}},
                     .showFailed = {{"rewardedVideoDidFailToShowWithError", MESSAGE}}},
                    {.load = "QZIrnSrcLoadInterstitial",
                     .isReady = "QZIrnSrcHasInterstitial",
                     .show = "QZIrnSrcShowInterstitial",
                     .loaded = {{"interstitialDidLoad"}},
                     .loadFailed = {{"interstitialDidFailToLoadWithError", MESSAGE}},
                     .opened = {{"interstitialDidOpen"}},
                     .closedFinished = {{"interstitialDidClose"}},
                     .closedEarly = {{"interstitialDidClose"}},
                     .clicked = {{"didClickInterstitial"}},
                     .showFailed = {{"interstitialDidFailToShowWithError", MESSAGE}}}}};
}

// Here the close itself tells how the video ended: a converted or not converted dismissal comes
// first, then the same closing event for both. A load succeeds in two events, and so does a
// finish. The two kinds do not spell their events alike, for instance `onVideoAdLoadFailed` but
// `onInterstitialVideoLoadFail`, so a name cannot be carried over from one kind to the other by
// changing its prefix.
VideoNetwork mintegral() {
  return {.name = "Mintegral",
          .id = "jp.norvane.MintegralExtension",
          .otherFunctions = {"QZMtgrlSetup"},
          .idKey = "UnitID:",
          .kinds = {
              {.load = "QZMtgrlLoadRewardedVideoAd",
               .isReady = "QZMtgrlIsReadyRewardedVideoAd",
               .show = "QZMtgrlShowRewardedVideoAd",
               .loaded = {{"onAdLoadSuccess"}, {"onVideoAdLoadSuccess"}},
               .loadFailed = {{"onVideoAdLoadFailed", MESSAGE}},
               .opened = {{"onVideoAdShowSuccess"}},
               .finished = {{"onVideoPlayCompleted"}, {"onVideoEndCardShowSuccess"}},
               .closedFinished = {{"onVideoAdDismissedConverted"}, {"onVideoAdDidClosed"}},
               .closedEarly = {{"onVideoAdDismissedNotConverted"}, {"onVideoAdDidClosed"}},
               .clicked = {{"onVideoAdClicked"}},
               .showFailed = {{"onVideoAdShowFailed", MESSAGE}}},
              {.load = "QZMtgrlLoadInterstitialVideoAd",
               .isReady = "QZMtgrlIsReadyInterstitialVideoAd",
               .show = "QZMtgrlShowInterstitialVideoAd",
               .loaded = {{"onInterstitialAdLoadSuccess"}, {"onInterstitialVideoLoadSuccess"}},
               .loadFailed = {{"onInterstitialVideoLoadFail", MESSAGE}},
               .opened = {{"onInterstitialVideoShowSuccess"}},
               .finished = {{"onInterstitialVideoPlayCompleted"}, {"onInterstitialVideoEndCardShowSuccess"}},
               .closedFinished = {{"onInterstitialVideoAdDismissedConverted"},
                                  {"onInterstitialVideoAdDidClosed"}},
               .closedEarly = {{"onInterstitialVideoAdDismissedNotConverted"},
                               {"onInterstitialVideoAdDidClosed"}},
               .clicked = {{"onInterstitialVideoAdClick"}},
               .showFailed = {{"onInterstitialVideoShowFail", MESSAGE}}}}};
}

// Both kinds raise the same events and differ only in their functions, so an event's name alone
// does not tell a rewarded ad from an interstitial; the zone in the level has to.
VideoNetwork appLovin() {
  // The suffix completes all three function names: "InterstitialAd" gives
  // `QZAppLovinLoadInterstitialAd`, `QZAppLovinIsReadyInterstitialAd` and
  // `QZAppLovinShowInterstitialAd`.
  const auto kind = [](const std::string& ad) -> VideoNetwork::Kind {
    // There is no `showFailed` list. `showAnswers` keeps its default of true for this network, so
    // a show can be refused by its return value instead.
    return {.load = "QZAppLovinLoad" + ad,
            .isReady = "QZAppLovinIsReady" + ad,
            .show = "QZAppLovinShow" + ad,
            .loaded = {{"adServiceDidLoadAd"}},
            .loadFailed = {{"adServiceDidFailToLoadAd", MESSAGE}},
            .opened = {{"adWasDisplayed"}, {"videoPlaybackBegan"}},
            .finished = {{"videoPlaybackEndedWithCompleted"}},
            .closedFinished = {{"adWasHidden"}},
            .closedEarly = {{"videoPlaybackEndedWithNotCompleted"}, {"adWasHidden"}},
            .clicked = {{"adWasClicked"}}};
  };
  return {.name = "AppLovin",
          .id = "jp.norvane.AppLovinExtension",
          .idKey = "ZoneID:",
          .kinds = {kind("IncentivizedInterstitialAd"), kind("InterstitialAd")}};
}

/// The build that lives beside the analytics extension, which has a stand-in too.
VideoNetwork adMob() {
  // The rewarded ad is dismissed with one event in either case, so the earned reward is the only
  // mark of a full view. The interstitial closes in two steps, will and then did, and has neither
  // a finish nor a failed show; the rewarded ad in turn has no click.
  return {.name = "AdMob",
          .id = "jp.norvane.AdMobExtension-ConflictAvoidVer",
          .idKey = "AdUnitID:",
          .kinds = {{.load = "QZAdMobLoadRewarded",
                     .isReady = "QZAdMobIsReadyRewarded",
                     .show = "QZAdMobShowRewarded",
                     .loaded = {{"rewardedAdDidReceive"}},
                     .loadFailed = {{"rewardedAdDidFailToReceiveWithError", MESSAGE}},
                     .opened = {{"rewardedAdDidPresent"}},
                     .finished = {{"rewardedAdUserDidEarnReward"}},
                     .closedFinished = {{"rewardedAdDidDismiss"}},
                     .closedEarly = {{"rewardedAdDidDismiss"}},
                     .showFailed = {{"rewardedAdDidFailToPresentWithError", MESSAGE}}},
                    {.load = "QZAdMobLoadInterstitial",
                     .isReady = "QZAdMobIsReadyInterstitial",
                     .show = "QZAdMobShowInterstitial",
                     .loaded = {{"interstitialDidReceiveAd"}},
                     .loadFailed = {{"interstitialDidFailToReceiveAdWithError", MESSAGE}},
                     .opened = {{"interstitialWillPresentScreen"}},
                     .closedFinished = {{"interstitialWillDismissScreen"}, {"interstitialDidDismissScreen"}},
                     .closedEarly = {{"interstitialWillDismissScreen"}, {"interstitialDidDismissScreen"}},
                     .clicked = {{"interstitialWillLeaveApplication"}}}}};
}

// Neither kind has an `isReady` function or an `opened` event, so readiness shows only in the load
// events. Closing early adds a click on skip before the close that both endings share. A failed
// load carries a code in its level, while a failed show carries the message.
VideoNetwork pangle() {
  return {.name = "Pangle",
          .id = "jp.norvane.PangleExtension",
          .otherFunctions = {"QZPnglSetup"},
          .idKey = "SlotID:",
          .kinds = {{.load = "QZPnglLoadRewardedVideoAd",
                     .show = "QZPnglShowRewardedVideoAd",
                     .loaded = {{"rewardedVideoShouldLoad"}, {"rewardedVideoAdDidLoad"}},
                     .loadFailed = {{"rewardedVideoAdDidFailWithError", "Code:20001"}},
                     .finished = {{"rewardedVideoAdDidPlayFinish"}},
                     .closedFinished = {{"rewardedVideoAdDidClose"}},
                     .closedEarly = {{"rewardedVideoAdDidClickSkip"}, {"rewardedVideoAdDidClose"}},
                     .clicked = {{"rewardedVideoAdDidClick"}},
                     .showFailed = {{"rewardedVideoAdDidPlayFinishDidFailWithError", MESSAGE}}},
                    {.load = "QZPnglLoadFullscreenVideoAd",
                     .show = "QZPnglShowFullscreenVideoAd",
                     .loaded = {{"fullscreenVideoShouldLoad"}, {"fullscreenVideoMaterialMetaAdDidLoad"}},
                     .loadFailed = {{"fullscreenVideoAdDidFailWithError", "Code:20001"}},
                     .finished = {{"fullscreenVideoAdDidPlayFinish"}},
                     .closedFinished = {{"fullscreenVideoAdDidClose"}},
                     .closedEarly = {{"fullscreenVideoAdDidClickSkip"}, {"fullscreenVideoAdDidClose"}},
                     .clicked = {{"fullscreenVideoAdDidClick"}},
                     .showFailed = {{"fullscreenVideoAdDidPlayFinishDidFailWithError", MESSAGE}}}}};
}

// One kind serves every ad, and without a `load` function it loads by itself. The finish and the
// close are a single event here, whose name holds the result. It therefore stands in the closing
// lists, and `finished` stays empty so that the end is not listed twice.
VideoNetwork unityAds() {
  return {.name = "Unity Ads",
          .id = "jp.norvane.UnityAdsExtension",
          .otherFunctions = {"QZUnityAdsSetup"},
          .idKey = "PlacementID:",
          .kinds = {{.isReady = "QZUnityAdsIsReady",
                     .show = "QZUnityAdsShow",
                     .loaded = {{"unityAdsReady"}},
                     .loadFailed = {{"unityAdsDidError", MESSAGE}},
                     .opened = {{"unityAdsDidStart"}},
                     .closedFinished = {{"unityAdsDidFinishWithCompleted"}},
                     .closedEarly = {{"unityAdsDidFinishWithSkip"}},
                     .showFailed = {{"unityAdsDidFinishWithError", MESSAGE}}}}};
}

// Several events share a name and differ only in their level, so the level must be read as well:
// `canShowChanged` covers both a loaded ad and a failed load. For a video watched to the end the
// lists give `adStarted`, `adFinished` with `Skipped:false`, then `adClosed`. For one closed early
// the middle event has `Skipped:true` and belongs to `closedEarly`, because `finished` does not
// apply.
VideoNetwork maio() {
  return {.name = "maio",
          .id = "quonta.video.maio",
          .otherFunctions = {"start", "removeListener"},
          .idKey = "ZoneID:",
          .showAnswers = false,
          .kinds = {{.isReady = "canShow",
                     .show = "show",
                     .loaded = {{"canShowChanged", "Value:true"}},
                     .loadFailed = {{"canShowChanged", "Value:false"}},
                     .opened = {{"adStarted"}},
                     .finished = {{"adFinished", "Skipped:false"}},
                     .closedFinished = {{"adClosed"}},
                     .closedEarly = {{"adFinished", "Skipped:true"}, {"adClosed"}},
                     .clicked = {{"adClicked"}},
                     .showFailed = {{"failed", "Reason:playback"}}}}};
}

// Ads are named by a handle, and the functions that create and dispose of them are merely
// accepted. The two kinds share their event names, so the handle has to tell them apart; the one
// difference is the extra `rewarded` after a rewarded video completes. Failures carry only a code,
// one for loading and another for showing.
VideoNetwork nend() {
  return {
      .name = "nend",
      .id = "quonta.video.nend",
      .otherFunctions = {"createRewarded", "createInterstitial", "disposeRewarded", "disposeInterstitial"},
      .idKey = "Handle:",
      .showAnswers = false,
      .kinds = {{.load = "loadRewarded",
                 .isReady = "isReadyRewarded",
                 .show = "showRewarded",
                 .loaded = {{"loadComplete"}},
                 .loadFailed = {{"loadError", "Code:204"}},
                 .finished = {{"videoComplete"}, {"rewarded"}},
                 .closedFinished = {{"close"}},
                 .closedEarly = {{"close"}},
                 .clicked = {{"click"}},
                 .showFailed = {{"videoError", "Code:600"}}},
                {.load = "loadInterstitial",
                 .isReady = "isReadyInterstitial",
                 .show = "showInterstitial",
                 .loaded = {{"loadComplete"}},
                 .loadFailed = {{"loadError", "Code:204"}},
                 .finished = {{"videoComplete"}},
                 .closedFinished = {{"close"}},
                 .closedEarly = {{"close"}},
                 .clicked = {{"click"}},
                 .showFailed = {{"videoError", "Code:600"}}}}};
}

// The only table that sets its device. It shares its `name` with the iOS ironSource table, so the
// id or the device must tell the two apart. With no `idKey` there is one ad of each kind, and a
// level such as `true` stands without an ad's id. The rewarded video loads by itself and reports
// success and failure through one event, while the interstitial has a `load` function and separate
// events.
VideoNetwork ironSourceForAndroid() {
  return {.name = "ironSource",
          .id = "quonta.video.ironsource",
          .device = rt::DeviceKind::ANDROID,
          .otherFunctions = {"init", "shouldTrackNetworkState", "onPause", "onResume"},
          .showAnswers = false,
          .kinds = {{.isReady = "isRewardedVideoAvailable",
                     .show = "showRewardedVideo",
                     .loaded = {{"onRewardedVideoAvailabilityChanged", "true"}},
                     .loadFailed = {{"onRewardedVideoAvailabilityChanged", "false"}},
                     .opened = {{"onRewardedVideoAdOpened"}, {"onRewardedVideoAdStarted"}},
                     .finished = {{"onRewardedVideoAdEnded"}, {"onRewardedVideoAdRewarded"}},
                     .closedFinished = {{"onRewardedVideoAdClosed"}},
                     .closedEarly = {{"onRewardedVideoAdClosed"}},
                     .clicked = {{"onRewardedVideoAdClicked"}},
                     .showFailed = {{"onRewardedVideoAdShowFailed", NO_ADS_JSON}}},
                    {.load = "loadInterstitial",
                     .isReady = "isInterstitialReady",
                     .show = "showInterstitial",
                     .loaded = {{"onInterstitialAdReady"}},
                     .loadFailed = {{"onInterstitialAdLoadFailed", NO_ADS_JSON}},
                     .opened = {{"onInterstitialAdOpened"}, {"onInterstitialAdShowSucceeded"}},
                     .closedFinished = {{"onInterstitialAdClosed"}},
                     .closedEarly = {{"onInterstitialAdClosed"}},
                     .clicked = {{"onInterstitialAdClicked"}},
                     .showFailed = {{"onInterstitialAdShowFailed", NO_ADS_JSON}}}}};
}

}  // namespace

// The view stays valid after the call, because it points into a static vector that is filled on
// the first call and is const from then on.
std::span<const VideoNetwork> videoNetworks() {
  // A new builder takes effect only once it is listed here. The element type is deduced from the
  // entries, so each must return a `VideoNetwork`.
  static const std::vector networks{ironSource(), mintegral(), appLovin(),
                                    adMob(),      pangle(),    unityAds(),
                                    maio(),       nend(),      ironSourceForAndroid()};
  return networks;
}

}  // namespace host
