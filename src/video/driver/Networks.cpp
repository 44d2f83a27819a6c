/*
 * Holds the constant tables that let one driver class serve networks with different status codes.
 * Each network has one set of reports for rewarded ads and one for interstitials, in that order.
 * ExtensionDriver compares every event with the set for its unit's type, so a report that a set
 * leaves out is never made for that type.
 */
#include "video/driver/Networks.h"

#include <algorithm>

namespace quonta::driver {
namespace {

// The finish code is a parameter because it differs by type: REWARD for rewarded ads and none for
// interstitials, whose views are therefore never reported as finished.
template <class Event>
constexpr Reports ironSourceReports(StatusCode finished) {
  return {.didLoad = Event::DID_LOAD,
          .didFailLoad = Event::DID_FAIL_LOAD,
          .didFinishVideo = finished,
          .didCloseAd = Event::DID_CLOSE,
          .willLeaveApp = Event::DID_CLICK,
          .didError = Event::DID_FAIL_SHOW};
}

// A video counts as watched when the network calls the view converted, not when its playback completes.
template <class Event>
constexpr Reports mintegralReports(StatusCode loadFailed) {
  // The load failure is passed in because the two event classes name it differently,
  // VIDEO_LOAD_FAILED and VIDEO_LOAD_FAIL.
  return {.didLoad = Event::VIDEO_LOAD_SUCCESS,
          .didFailLoad = loadFailed,
          .didFinishVideo = Event::DISMISSED_CONVERTED,
          .didCloseAd = Event::DID_CLOSED,
          .willLeaveApp = Event::CLICK,
          .didError = Event::SHOW_FAIL};
}

// The two codes in unloaded reach no callback of the unit. They only clear the driver's loaded
// state, so a skip does not count as a finished video.
template <class Event>
constexpr Reports PANGLE_REPORTS{.didLoad = Event::LOAD_COMPLETE,
                                 .didFailLoad = Event::LOAD_FAILED,
                                 .didFinishVideo = Event::COMPLETE,
                                 .didCloseAd = Event::CLOSE,
                                 .willLeaveApp = Event::CLICK,
                                 .didError = Event::ERROR,
                                 .unloaded = {Event::SHOULD_LOAD, Event::SKIP}};

// Both ad types use this one set, and the driver tells their events apart by zone code.
constexpr Reports APP_LOVIN_REPORTS{.didLoad = AppLovinEvent::DID_LOAD,
                                    .didFailLoad = AppLovinEvent::DID_FAIL_LOAD,
                                    .didFinishVideo = AppLovinEvent::VIDEO_COMPLETED,
                                    .didCloseAd = AppLovinEvent::HIDDEN,
                                    .willLeaveApp = AppLovinEvent::CLICKED};

// The finish is the earning of the reward, not the dismissal, so an ad dismissed before that only
// closes.
constexpr Reports AD_MOB_REWARD_REPORTS{.didLoad = AdMobRewardedAdEvent::DID_RECEIVE,
                                        .didFailLoad = AdMobRewardedAdEvent::DID_FAIL_TO_RECEIVE,
                                        .didFinishVideo = AdMobRewardedAdEvent::DID_EARN_REWARD,
                                        .didCloseAd = AdMobRewardedAdEvent::DID_DISMISS,
                                        .didError = AdMobRewardedAdEvent::DID_FAIL_PRESENT};

// There is no finish code here, so an interstitial reports its close but never a finished video.
constexpr Reports AD_MOB_INTERSTITIAL_REPORTS{.didLoad = AdMobInterstitialEvent::DID_RECEIVE,
                                              .didFailLoad = AdMobInterstitialEvent::DID_FAIL_TO_RECEIVE,
                                              .didCloseAd = AdMobInterstitialEvent::DID_DISMISS_SCREEN,
                                              .willLeaveApp = AdMobInterstitialEvent::WILL_LEAVE_APP};

// DID_FINISH_WITH_COMPLETED stands for both finish and close, so one event makes the driver call
// both callbacks, finish first. DID_FINISH_WITH_SKIP makes it call the close alone.
constexpr Reports UNITY_ADS_REPORTS{.didLoad = UnityAdsEvent::READY,
                                    .didFailLoad = UnityAdsEvent::DID_ERROR,
                                    .didFinishVideo = UnityAdsEvent::DID_FINISH_WITH_COMPLETED,
                                    .didCloseAd = UnityAdsEvent::DID_FINISH_WITH_COMPLETED,
                                    .didCloseAdEarly = UnityAdsEvent::DID_FINISH_WITH_SKIP,
                                    .didError = UnityAdsEvent::DID_FINISH_WITH_ERROR};

constexpr Network IronSource{
    "ironsource",
    IronSourceExtension,
    {ironSourceReports<IronSourceRewardedVideoEvent>(IronSourceRewardedVideoEvent::REWARD),
     ironSourceReports<IronSourceInterstitialEvent>({})}};
// The last value names a settings key, which makes the setup pass two codes. The networks without
// one pass the application code alone.
constexpr Network Mintegral{
    "mintegral",
    MintegralExtension,
    {mintegralReports<MintegralVideoEvent>(MintegralVideoEvent::VIDEO_LOAD_FAILED),
     mintegralReports<MintegralInterstitialAdEvent>(MintegralInterstitialAdEvent::VIDEO_LOAD_FAIL)},
    "mintegral"};
constexpr Network AppLovin{"applovin", AppLovinExtension, {APP_LOVIN_REPORTS, APP_LOVIN_REPORTS}};
constexpr Network AdMob{"admob", AdMobExtension, {AD_MOB_REWARD_REPORTS, AD_MOB_INTERSTITIAL_REPORTS}};
constexpr Network Pangle{
    "pangle",
    PangleExtension,
    {PANGLE_REPORTS<PangleRewardedVideoAdEvent>, PANGLE_REPORTS<PangleFullscreenVideoAdEvent>}};
constexpr Network UnityAds{"unityad", UnityAdsExtension, {UNITY_ADS_REPORTS, UNITY_ADS_REPORTS}};

// Holds pointers and not copies, because shareExtension uses a network's address as the key to its
// shared wrapper.
constexpr std::array NETWORKS{&IronSource, &Mintegral, &AppLovin, &AdMob, &Pangle, &UnityAds};

}  // namespace

const Network* findNetwork(std::string_view prefix) {
  // The whole prefix has to match, so "unityad" is found and "unityads" gives null.
  const auto found = std::ranges::find(NETWORKS, prefix, &Network::prefix);
  return found == NETWORKS.end() ? nullptr : *found;
}

}  // namespace quonta::driver
