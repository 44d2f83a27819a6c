#pragma once

#include <array>

#include "video/AdType.h"

namespace quonta {

/// All that tells one of the six iOS ad extensions from another. An empty text is something it does not have.
struct ExtensionSpec {
  struct Functions {
    std::string_view load, isReady, show;
  };
  /// The codes that contain one of the two marks, or are exactly `code`, belong to the class of events.
  struct Route {
    std::string_view eventClass, mark, otherMark, code;
  };

  std::string_view name;
  std::string_view id;
  /// The build of the extension that can live in one app with the Firebase extension.
  std::string_view idBesideFirebase;
  std::string_view extensionVersion;
  std::string_view sdkVersion;

  std::string_view setup;
  ByAdType<Functions> functions;
  /// Each call takes a placement id before the ad's own. We have none, and pass no value for it.
  bool takesPlacement = false;
  /// False: a show returns nothing and counts as started.
  bool showAnswers = true;

  /// The item of a level that repeats the id of the ad.
  std::string_view idKey;
  /// Tried in order. A route without marks takes every code.
  std::array<Route, 2> routes;
};

inline constexpr ExtensionSpec IronSourceExtension{
    .name = "IronSourceExtension",
    .id = "jp.norvane.IronSourceExtension",
    .extensionVersion = "1.0.0",
    .sdkVersion = "6.16.3.0",
    .setup = "QZIrnSrcSetup",
    .functions = {{"QZIrnSrcLoadRewardedVideo", "QZIrnSrcHasRewardedVideo", "QZIrnSrcShowRewardedVideo"},
                  {"QZIrnSrcLoadInterstitial", "QZIrnSrcHasInterstitial", "QZIrnSrcShowInterstitial"}},
    .showAnswers = false,
    .idKey = "InstanceID:",
    .routes = {{{"IronSourceRewardedVideoEvent", "rewardedVideo"},
                {"IronSourceInterstitialEvent", "interstitial", "", "didClickInterstitial"}}},
};

inline constexpr ExtensionSpec MintegralExtension{
    .name = "MintegralExtension",
    .id = "jp.norvane.MintegralExtension",
    .extensionVersion = "1.0.0",
    .sdkVersion = "6.3.2",
    .setup = "QZMtgrlSetup",
    .functions = {{"QZMtgrlLoadRewardedVideoAd", "QZMtgrlIsReadyRewardedVideoAd",
                   "QZMtgrlShowRewardedVideoAd"},
                  {"QZMtgrlLoadInterstitialVideoAd", "QZMtgrlIsReadyInterstitialVideoAd",
                   "QZMtgrlShowInterstitialVideoAd"}},
    .takesPlacement = true,
    .idKey = "UnitID:",
    .routes = {{{"MintegralVideoEvent", "onAd", "onVideo"},
                {"MintegralInterstitialAdEvent", "onInterstitial"}}},
};

inline constexpr ExtensionSpec AppLovinExtension{
    .name = "AppLovinExtension",
    .id = "jp.norvane.AppLovinExtension",
    .extensionVersion = "1.0.0",
    .sdkVersion = "6.12.8",
    .functions = {{"QZAppLovinLoadIncentivizedInterstitialAd", "QZAppLovinIsReadyIncentivizedInterstitialAd",
                   "QZAppLovinShowIncentivizedInterstitialAd"},
                  {"QZAppLovinLoadInterstitialAd", "QZAppLovinIsReadyInterstitialAd",
                   "QZAppLovinShowInterstitialAd"}},
    .idKey = "ZoneID:",
    .routes = {{{"AppLovinRewardEvent", "reward"}, {"AppLovinEvent", "ad", "videoPlayback"}}},
};

inline constexpr ExtensionSpec AdMobExtension{
    .name = "AdMobExtension",
    .id = "jp.norvane.AdMobExtension",
    .idBesideFirebase = "jp.norvane.AdMobExtension-ConflictAvoidVer",
    .extensionVersion = "1.0.2",
    .sdkVersion = "7.59.0",
    .functions = {{"QZAdMobLoadRewarded", "QZAdMobIsReadyRewarded", "QZAdMobShowRewarded"},
                  {"QZAdMobLoadInterstitial", "QZAdMobIsReadyInterstitial", "QZAdMobShowInterstitial"}},
    .idKey = "AdUnitID:",
    .routes = {{{"AdMobInterstitialEvent", "interstitial"}, {"AdMobRewardedAdEvent", "rewarded"}}},
};

inline constexpr ExtensionSpec PangleExtension{
    .name = "PangleExtension",
    .id = "jp.norvane.PangleExtension",
    .extensionVersion = "1.0.0",
    .sdkVersion = "2.9.5.6",
    .setup = "QZPnglSetup",
    .functions = {{"QZPnglLoadRewardedVideoAd", "", "QZPnglShowRewardedVideoAd"},
                  {"QZPnglLoadFullscreenVideoAd", "", "QZPnglShowFullscreenVideoAd"}},
    .idKey = "SlotID:",
    .routes = {{{"PangleFullscreenVideoAdEvent", "fullscreen"}, {"PangleRewardedVideoAdEvent", "rewarded"}}},
};

inline constexpr ExtensionSpec UnityAdsExtension{
    .name = "UnityAdsExtension",
    .id = "jp.norvane.UnityAdsExtension",
    .extensionVersion = "1.0.0",
    .sdkVersion = "2.2.0",
    .setup = "QZUnityAdsSetup",
    .functions = {{"", "QZUnityAdsIsReady", "QZUnityAdsShow"}, {"", "QZUnityAdsIsReady", "QZUnityAdsShow"}},
    .idKey = "PlacementID:",
    .routes = {{{"UnityAdsEvent"}}},
};

}  // namespace quonta
