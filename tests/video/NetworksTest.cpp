// The eight networks of the mediation, each against the stand-in for its native side.

#include "Phone.h"
#include "runtime/native/PhoneServices.h"
#include "video/driver/Nend.h"
#include "video/extensions/AdExtension.h"

namespace quonta::test {
namespace {

using testing::MatchesRegex;

// What the parameterized tests expect of one network, with a flag for each of two points in which
// the networks differ.
struct NetworkCase {
  std::string prefix;
  std::string idPart;
  /// Patterns of the calls, joined by ';', for a reward in zone R and an interstitial in zone I.
  std::string setUpAndLoads, showReward, showInterstitial;
  // False where an interstitial seen to its end still reports false to the callback.
  bool interstitialCanBeWatched = true;
  // False where a failed show leaves the unit READY instead of putting it into ERROR.
  bool reportsErrors = true;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as raw bytes.
void PrintTo(const NetworkCase& network, std::ostream* out) { *out << network.prefix; }

// A "-" in a pattern stands for an argument that is neither a string nor true, as Phone writes it.
// The order is part of the expectation: set-up first, then the reward's load, then the
// interstitial's. A network with no load call in its pattern is ready after its set-up alone.
const NetworkCase NETWORKS[]{
    {"ironsource", "IronSourceExtension",
     "QZIrnSrcSetup APP;QZIrnSrcLoadRewardedVideo R;QZIrnSrcLoadInterstitial I",
     "QZIrnSrcShowRewardedVideo R", "QZIrnSrcShowInterstitial I", false},
    {"mintegral", "Mintegral",
     "QZMtgrlSetup APP [0-9a-f]{32};QZMtgrlLoadRewardedVideoAd - R;QZMtgrlLoadInterstitialVideoAd - I",
     "QZMtgrlShowRewardedVideoAd - R", "QZMtgrlShowInterstitialVideoAd - I"},
    {"applovin", "AppLovin", "QZAppLovinLoadIncentivizedInterstitialAd R;QZAppLovinLoadInterstitialAd I",
     "QZAppLovinShowIncentivizedInterstitialAd R", "QZAppLovinShowInterstitialAd I", true, false},
    {"admob", "AdMob", "QZAdMobLoadRewarded R;QZAdMobLoadInterstitial I", "QZAdMobShowRewarded R",
     "QZAdMobShowInterstitial I", false},
    {"pangle", "Pangle", "QZPnglSetup APP;QZPnglLoadRewardedVideoAd R;QZPnglLoadFullscreenVideoAd I",
     "QZPnglShowRewardedVideoAd R", "QZPnglShowFullscreenVideoAd I"},
    {"unityad", "UnityAds", "QZUnityAdsSetup APP", "QZUnityAdsShow R", "QZUnityAdsShow I"},
    {"maio", "maio", "start APP", "show R", "show I"},
    {"nend", "nend",
     "createRewarded [0-9]+ R APP;loadRewarded [0-9]+;createInterstitial [0-9]+ I LATER;loadInterstitial "
     "[0-9]+",
     "showRewarded [0-9]+", "showInterstitial [0-9]+"},
};

// Makes one text of the calls, so that a single pattern, which has to match all of it, also
// catches a call that is missing, extra or out of order.
std::string joined(const Texts& calls) {
  std::string text;
  for (const std::string& call : calls) text += (text.empty() ? "" : ";") + call;
  return text;
}

struct EachNetwork : testing::TestWithParam<NetworkCase> {
  // Declared before list, whose initializer reads it; members are initialized in the order of
  // their declaration.
  const NetworkCase& network = GetParam();
  // The two codes differ to show which one is used: a network that is set up once gets APP from
  // the reward unit, while nend passes each unit's own.
  const std::string list = adList({{network.prefix + " R APP"}}, {{network.prefix + " I LATER"}});
};

TEST_P(EachNetwork, LoadsShowsRewardsAndLoadsAgain) {
  Phone phone(list);
  EXPECT_THAT(joined(phone.takeCalls()), MatchesRegex(network.setUpAndLoads));

  for (const AdType type : ALL_AD_TYPES) {
    SCOPED_TRACE(nameOf(type));
    const bool reward = type == AdType::REWARD;
    EXPECT_TRUE(reward ? phone.videos().isAdAvailable() : phone.videos().isAdAvailable_Inter());
    phone.app.wait(1);
    EXPECT_EQ(phone.firstUnit(type).status(), AdUnitStatus::READY);

    phone.takeCalls();
    ASSERT_TRUE(phone.play(type));
    EXPECT_THAT(joined(phone.takeCalls()),
                MatchesRegex(reward ? network.showReward : network.showInterstitial));
    // A click on the ad must neither end the play nor set the game going again.
    phone.standIn(network.idPart).click();
    phone.app.wait(SECOND);
    EXPECT_TRUE(phone.app.main().chudanFlg);
    phone.watchToEnd();
    // That a second play starts shows that the unit was loaded again after the first. Closing it
    // early reports false, so maio's endings are true, false for either type, and admob's
    // interstitial gives false, false.
    ASSERT_TRUE(phone.play(type));
    phone.closeCard();

    // Taking the endings out leaves an empty list for the next ad type.
    EXPECT_THAT(std::exchange(phone.endings, {}),
                ElementsAre(reward || network.interstitialCanBeWatched, false));
    EXPECT_TRUE(phone.isRunning());
  }
}

TEST_P(EachNetwork, SurvivesFailedLoadsRefusalsAndFailedShows) {
  Phone phone(list, Fault::NO_FILL);
  for (const AdType type : ALL_AD_TYPES) {
    EXPECT_FALSE(phone.play(type));
    phone.app.wait(1);
    EXPECT_EQ(phone.firstUnit(type).status(), AdUnitStatus::LOAD_FAILED);
  }

  phone.setFault(Fault::REFUSE_SHOW);
  // Five minutes are enough for a reload pass to try the failed units again, and this time they
  // fill.
  phone.idle(5 * MINUTE);
  EXPECT_TRUE(phone.videos().isAdAvailable());
  // A refusal is known at once: play returns false and the callback is not called. With FAIL_SHOW
  // below, play returns true and the failure arrives later as an ending of false.
  EXPECT_FALSE(phone.play());
  phone.app.wait(SECOND);
  EXPECT_THAT(phone.endings, IsEmpty());
  EXPECT_TRUE(phone.isRunning());

  phone.setFault(Fault::FAIL_SHOW);
  for (const AdType type : ALL_AD_TYPES) {
    EXPECT_TRUE(phone.play(type));
    phone.app.wait(SECOND);
    EXPECT_TRUE(phone.isRunning());
  }
  EXPECT_THAT(phone.endings, ElementsAre(false, false));
  EXPECT_EQ(phone.firstUnit().status(), network.reportsErrors ? AdUnitStatus::ERROR : AdUnitStatus::READY);
}

TEST_P(EachNetwork, IgnoresMalformedEventsDuringAPlay) {
  Phone phone(list);
  ASSERT_TRUE(phone.play());
  // Every network gets every code, also those by which another network reports a reward or a
  // closing. The levels hold no usable id: nothing, bare separators, bytes that are not UTF-8, and
  // near misses of zone R such as "r" and "RR".
  for (const char* code : {"", "nonsense", "close", "unityAdsDidFinishWithCompleted", "rewardedVideoDidClose",
                           "onVideoAdDidClosed", "adWasHidden", "rewardedAdUserDidEarnReward",
                           "rewardedVideoAdDidPlayFinish", "adFinished", "loadError"}) {
    for (const char* level : {"", ",, ,", "\xff\xfe:", "ZoneID: R,InstanceID:r,UnitID:RR,Handle:,Code:x"}) {
      phone.raise(network.idPart, code, level);
    }
  }
  EXPECT_THAT(phone.endings, IsEmpty());
  // The closing still reports false, so none of the reward codes above has been credited to the
  // play.
  phone.closeCard();
  EXPECT_THAT(phone.endings, ElementsAre(false));
  EXPECT_TRUE(phone.isRunning());
}

TEST_P(EachNetwork, EndsAPlayWhoseUnitANewListHasDropped) {
  Phone phone(list);
  // The hourly request is left hanging so that the play can start while it is open; the empty list
  // then arrives in the middle of the video.
  phone.server.script(LIST_PATH, Answer::hang());
  phone.idle(60 * MINUTE);
  ASSERT_TRUE(phone.play());
  phone.server.script(LIST_PATH, Answer::text(adList({})));
  phone.app.wait(SECOND);
  ASSERT_THAT(phone.mediation().adPool_Test()->at(AdType::REWARD), IsEmpty());
  EXPECT_TRUE(phone.app.main().chudanFlg);

  phone.takeCalls();
  phone.watchToEnd();
  EXPECT_THAT(phone.endings, ElementsAre(true));
  // Each also accepts an empty list, for networks with nothing to dispose of. What it rules out is
  // a load for the dropped unit.
  EXPECT_THAT(phone.takeCalls(), testing::Each(MatchesRegex("dispose.*|removeListener")));
  EXPECT_TRUE(phone.isRunning());
}

// GoogleTest allows only letters, digits and underscores in these names, so a new prefix has to
// keep to them.
INSTANTIATE_TEST_SUITE_P(Networks, EachNetwork, testing::ValuesIn(NETWORKS),
                         [](const auto& each) { return each.param.prefix; });

TEST(Maio, ReportsGoToTheUnitThatPlaysThoughAnotherHasItsZone) {
  // Maio's reports name only a zone, and here two units share it. The interstitial is the one
  // playing, so its callback must get the true.
  Phone phone(adList({{"maio Z"}}, {{"maio Z"}}));
  ASSERT_TRUE(phone.play(AdType::INTERSTITIAL));
  phone.watchToEnd();
  EXPECT_THAT(phone.endings, ElementsAre(true));
  EXPECT_TRUE(phone.isRunning());
}

TEST(Maio, AnotherZonesFailureLeavesTheRunningPlayItsReward) {
  Phone phone(adList({{"maio R"}}, {{"maio I"}}));
  ASSERT_TRUE(phone.play());
  phone.raise("maio", "failed", "ZoneID:I,Reason:no stock");
  phone.watchToEnd();
  EXPECT_THAT(phone.endings, ElementsAre(true));

  // With no play running, the same failure followed by the closing of R puts the reward unit into
  // ERROR but adds no second ending.
  phone.raise("maio", "failed", "ZoneID:I,Reason:no stock");
  phone.raise("maio", "adClosed", "ZoneID:R");
  EXPECT_EQ(phone.firstUnit().status(), AdUnitStatus::ERROR);
  EXPECT_THAT(phone.endings, ElementsAre(true));
}

TEST(Pangle, IsReadyOnlyFromALoadToTheNextNewsOfItsAd) {
  Phone phone(adList({{"pangle R"}}));
  for (const char* code :
       {"rewardedVideoShouldLoad", "rewardedVideoAdDidClick", "rewardedVideoAdDidClickSkip"}) {
    // Raised anew in each round because the code of the round before has taken the readiness away.
    // The fullscreen click carries the same slot but belongs to the other kind of ad, so it
    // changes nothing.
    phone.raise("Pangle", "rewardedVideoAdDidLoad", "SlotID:R");
    phone.raise("Pangle", "fullscreenVideoAdDidClick", "SlotID:R");
    EXPECT_TRUE(phone.videos().isAdAvailable());
    phone.raise("Pangle", code, "SlotID:R");
    EXPECT_FALSE(phone.videos().isAdAvailable()) << code;
  }
}

TEST(Mintegral, AViewThatIsNotConvertedEarnsNothing) {
  Phone phone(adList({{"mintegral R"}}));
  ASSERT_TRUE(phone.play());
  // Playing to the end is not enough: the dismissal says that the view was not converted, and the
  // closing then reports false. The unit is found by UnitID, as PlacementID is empty.
  for (const char* code : {"onVideoPlayCompleted", "onVideoAdDismissedNotConverted", "onVideoAdDidClosed"}) {
    phone.raise("Mintegral", code, "PlacementID:,UnitID:R");
  }
  EXPECT_THAT(phone.endings, ElementsAre(false));
}

TEST(Nend, DescribesItsLoadErrors) {
  EXPECT_EQ(driver::Nend::describeLoadError(603), "603: ネットワークが無効");
  EXPECT_EQ(driver::Nend::describeLoadError(599), "599: サーバーエラー");
  EXPECT_EQ(driver::Nend::describeLoadError(7), "7: 不明なエラー");
}

TEST(AdExtension, AdMobTakesItsOtherBuildOnlyBesideTheAnalytics) {
  Phone phone(adList({}));
  // The braces matter: AdExtension(AdMobExtension) would declare a variable of that name instead
  // of making a temporary.
  EXPECT_NO_THROW(AdExtension{AdMobExtension});
  phone.app.runtime().extensions.remove(rt::Analytics::ID);
  EXPECT_THAT([] { AdExtension{AdMobExtension}; },
              testing::ThrowsMessage<std::exception>(testing::EndsWith("jp.norvane.AdMobExtension")));
}

TEST(AdExtension, RoutesCodesToTheirClasses) {
  Phone phone(adList({}));
  // A code need not be known to be routed: "rewardedVideoUnheardOf" still gets its class, while
  // "InterstitialDidLoad" yields no class text, so case and position count.
  const std::tuple<const ExtensionSpec&, const char*, const char*> cases[]{
      {IronSourceExtension, "didClickInterstitial", "IronSourceInterstitialEvent"},
      {IronSourceExtension, "InterstitialDidLoad", ""},
      {IronSourceExtension, "rewardedVideoUnheardOf", "IronSourceRewardedVideoEvent"},
      {MintegralExtension, "onAdLoadSuccess", "MintegralVideoEvent"},
      {MintegralExtension, "onInterstitialVideoAdClick", "MintegralInterstitialAdEvent"},
      {AppLovinExtension, "rewardLoaded", "AppLovinRewardEvent"},
      {UnityAdsExtension, "anything", "UnityAdsEvent"},
      {UnityAdsExtension, "", ""},
  };
  for (const auto& [spec, code, expected] : cases) {
    AdExtension extension(spec);
    std::string heard;
    // Appended rather than assigned, so that a code delivered twice would show as a doubled name.
    const auto listener = extension.onEvent.connect([&](const AdEvent& event) { heard += event.eventClass; });
    phone.raise(spec.id, code);
    EXPECT_EQ(heard, expected) << code;
  }
}

TEST(Level, ReadsItemsAsTheyStand) {
  // White space beside a comma goes with the comma, but at either end of the text it stays. The
  // value is the item with the key cut out of it, wherever the key stands: "ID:aMessage:b" asked
  // for "Message:" gives "ID:ab". Of two items with the same key the last one counts, and a comma
  // inside a message ends it.
  const std::array<const char*, 3> cases[]{
      {",\tID:a ,\n Message:b ,,", "a", "b"},
      {"", "", ""},
      {"ID:a,Message:no fill, sorry", "a", "no fill"},
      {" ID:a,Message: b ", " a", " b "},
      {"ID:a,ID:b", "b", ""},
      {"ID:aMessage:b", "aMessage:b", "ID:ab"},
  };
  for (const auto& [text, id, message] : cases) {
    EXPECT_EQ(Level(text)["ID:"], id) << text;
    EXPECT_EQ(Level(text)["Message:"], message) << text;
  }
}

}  // namespace
}  // namespace quonta::test
