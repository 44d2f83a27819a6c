// The mediation with its ad list, its pool and its debug view.

#include "Phone.h"
#include "runtime/display/TextField.h"

namespace quonta::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

// Titles of the reward units, group by group, in the pool's own order; interstitials are left out.
// A test that cannot know the order within a group reads it here first.
std::vector<Texts> titlesOf(const AdUnitPool::Table& pool) {
  std::vector<Texts> groups;
  for (const auto& group : pool.at(AdType::REWARD)) {
    groups.emplace_back();
    for (const auto& unit : group) groups.back().push_back(unit->title);
  }
  return groups;
}

TEST(Mediation, PlaysByPriorityAndTakesTurnsWithinAGroup) {
  // Prefixes are matched with their case, so "AdMob x" is as unknown as "nobody y". Both leave
  // their groups and are gathered in a last one, behind c.
  Phone phone(adList({{"AdMob x", "admob a", "admob b"}, {"nobody y"}, {"applovin c"}}));
  const auto groups = titlesOf(*phone.mediation().adPool_Test());
  ASSERT_THAT(groups, ElementsAre(UnorderedElementsAre("a", "b"), ElementsAre("c"), ElementsAre("x", "y")));

  // Earlier calls are dropped first, so the call at index 0 is the show itself; a load that
  // follows the closing comes after it.
  const auto nextShow = [&] {
    phone.takeCalls();
    EXPECT_TRUE(phone.play());
    phone.closeCard();
    return phone.takeCalls().at(0);
  };
  EXPECT_EQ(nextShow(), "QZAdMobShowRewarded " + groups[0][0]);
  // The first unit was loaded again before the fault is set, so it can play once more after the
  // second. Neither gets another ad after that, and the play falls through to c, whose network has
  // no fault.
  phone.standIn("AdMob").fault = Fault::NO_FILL;
  EXPECT_EQ(nextShow(), "QZAdMobShowRewarded " + groups[0][1]);
  EXPECT_EQ(nextShow(), "QZAdMobShowRewarded " + groups[0][0]);
  EXPECT_EQ(nextShow(), "QZAppLovinShowIncentivizedInterstitialAd c");
}

TEST(Mediation, OnePlayAtATimeEndsOnceWithTheGameAlreadyRunning) {
  Phone phone(adList({{"ironsource R"}}, {{"ironsource I"}}));
  std::vector<bool> runningAtEnd;
  ASSERT_TRUE(phone.videos().playAd([&](bool) {
    // Read inside the callback, so it proves that the pause is already lifted when the caller is
    // told, not merely some time later.
    runningAtEnd.push_back(!phone.app.main().chudanFlg && !phone.videos().isVideoPlaying());
  }));
  // Refused because the reward video is playing. A refused play does not call back, which is why
  // endings is still empty at the end of the test.
  EXPECT_FALSE(phone.play(AdType::INTERSTITIAL));
  phone.standIn("IronSource").click();
  phone.app.leaveFor(1000);
  EXPECT_THAT(phone.log, HasSubstr("followed a video's link"));
  EXPECT_TRUE(phone.app.main().chudanFlg);

  phone.takeCalls();
  // A show failure reported while the card is still up starts no load. The load comes with the
  // closing, and the callback is heard once for both events.
  phone.raise("IronSource", "rewardedVideoDidFailToShowWithError", "InstanceID:R");
  EXPECT_THAT(phone.takeCalls(), IsEmpty());
  phone.closeCard();
  EXPECT_THAT(phone.takeCalls(), ElementsAre("QZIrnSrcLoadRewardedVideo R"));
  EXPECT_THAT(runningAtEnd, ElementsAre(true));
  EXPECT_THAT(phone.endings, IsEmpty());
}

TEST(Mediation, ItsTimersStopInASuspensionAndCountAfreshFromTheResume) {
  Phone phone(adList({{"admob R"}}));
  const auto request = phone.server.requests(LIST_PATH).at(0);
  EXPECT_EQ(request.target, std::string(LIST_PATH) + "?app_id=164");
  EXPECT_EQ(request.contentType, "application/json");

  // The time away does not count, though it is longer than the interval of the list request. From
  // the resume, 4.9 minutes bring no reload and 59.9 no second list request; at 60.1 minutes the
  // request has gone out.
  phone.app.leaveFor(61 * 60);
  phone.idle(4.9 * MINUTE);
  EXPECT_FALSE(phone.mediation().lastAdReloadedAt);
  phone.idle(55 * MINUTE);
  EXPECT_TRUE(phone.mediation().lastAdReloadedAt);
  EXPECT_EQ(phone.requestsFor(LIST_PATH), 1);
  phone.idle(0.2 * MINUTE);
  EXPECT_EQ(phone.requestsFor(LIST_PATH), 2);
}

TEST(Mediation, KeepsApplicationCodesAndKeysOutOfTheLog) {
  Phone phone(adList({{"ironsource a SECRET", "nend b SECRET", "nobody c SECRET"}, {"mintegral d SECRET"}}),
              Fault::NO_FILL);
  EXPECT_FALSE(phone.play());
  phone.setFault(Fault::NONE);
  // The list breaks off inside the code, so a parser message that quoted the text around the fault
  // would carry the code into the log. The pool in use stays, and the play below comes from it.
  phone.server.script(LIST_PATH, Answer::text(R"({"ios": {"reward": [[{"app_cd": "SECRET)"));
  phone.idle(60 * MINUTE);
  EXPECT_TRUE(phone.play());
  // These lines prove that the log did speak of the units that were not ready, the play and the
  // rejected list. Without them the two checks below would also pass on an empty log.
  for (const char* line : {"not ready: nend", "playing ", "not applied"})
    EXPECT_THAT(phone.log, HasSubstr(line));
  EXPECT_THAT(phone.log, Not(HasSubstr("SECRET")));
  EXPECT_THAT(phone.log, Not(HasSubstr(phone.app.main().settings.networkKey("mintegral"))));
}

TEST(Mediation, NoNetworkIsAvailableOnTheDesktop) {
  Phone desktop(DeviceKind::DESKTOP);
  // The pool is filled, with one reward group of eight units, so the status below does not come
  // from a lack of units.
  ASSERT_THAT(titlesOf(*desktop.mediation().adPool_Test()), ElementsAre(testing::SizeIs(8)));
  EXPECT_EQ(desktop.firstUnit().status(), AdUnitStatus::NOT_AVAILABLE);
  EXPECT_FALSE(desktop.play(AdType::INTERSTITIAL));
}

TEST(AdUnitPool, AListThatCannotBeReadChangesNothing) {
  Phone phone(adList({}));
  // The faults go down level by level: text that is not JSON, a wrong root, no ios entry, then a
  // wrong type for ios, reward, a group and an entry. The last text nests 100,000 arrays, which
  // must not exhaust the stack.
  const std::string broken[]{"<html>",
                             "[]",
                             "null",
                             R"({"android": {}})",
                             R"({"ios": []})",
                             R"({"ios": {"reward": {}}})",
                             R"({"ios": {"reward": [7]}})",
                             R"({"ios": {"reward": [], "interstitial": [["admob"]]}})",
                             std::string(100'000, '[') + std::string(100'000, ']')};
  for (const std::string& text : broken) {
    SCOPED_TRACE(text.substr(0, 60));
    // Each text is tried twice: as a first list it leaves no pool, and after a readable list it
    // must leave the loaded unit in place.
    AdUnitPool pool(text);
    EXPECT_FALSE(pool.hasPool());
    pool.update(adList({{"admob R"}}));
    pool.update(text);
    EXPECT_TRUE(pool.getReadyAdUnit(AdType::REWARD));
  }
}

TEST(AdUnitPool, AFirstListKeepsTheTypesReadBeforeItsFault) {
  Phone phone(adList({}));
  AdUnitPool pool(R"({"ios": {"reward": [[{"prefix": "admob", "zone_cd": "R"}]], "interstitial": [7]}})");
  // A false hasPool does not mean that there is nothing to play: the reward units were read before
  // the fault in the interstitials and stay usable.
  EXPECT_FALSE(pool.hasPool());
  EXPECT_TRUE(pool.getReadyAdUnit(AdType::REWARD));
  pool.update(R"({"ios": {"reward": [[{"prefix": "admob", "zone_cd": "R"}]], "interstitial": [7]}})");
  EXPECT_TRUE(pool.getReadyAdUnit(AdType::REWARD)) << "a later list that cannot be applied changes nothing";
}

TEST(AdUnitPool, AnUpdateKeepsTheUnitsItNamesAgainOnceEach) {
  Phone phone(adList({}));
  // The same network, zone and code make one unit, within a group and across groups, so zone 7 is
  // loaded once. The network is set up once, with the code of its first unit; OTHER never reaches
  // it.
  AdUnitPool pool(
      adList({{"ironsource 7 FIRST", "ironsource 7 FIRST", "ironsource b OTHER"}, {"ironsource 7 FIRST"}},
             {{"maio I"}}));
  EXPECT_THAT(phone.takeCalls(), ElementsAre("QZIrnSrcSetup FIRST", "QZIrnSrcLoadRewardedVideo 7",
                                             "QZIrnSrcLoadRewardedVideo b", "start APP"));

  // The numeric zone 7 matches the text "7" of the first list, so the unit is kept under its new
  // title and not loaded again. The entry whose prefix is an array counts as an unknown network
  // and goes last. The one native call comes from the dropped maio unit.
  pool.update(R"({"ios": {"reward": [[{"prefix": ["admob"], "title": "odd"}],
                 [{"prefix": "ironsource", "title": "renamed", "app_cd": "FIRST", "zone_cd": 7}]]}})");
  EXPECT_THAT(titlesOf(pool.adPool_Test()), ElementsAre(ElementsAre("renamed"), ElementsAre("odd")));
  EXPECT_THAT(phone.takeCalls(), ElementsAre("removeListener"));
  EXPECT_FALSE(pool.getReadyAdUnit(AdType::INTERSTITIAL));

  // A network is set up again only after its last unit has gone.
  pool.update(adList({}));
  pool.update(adList({{"ironsource c THIRD", "maio d THIRD"}}));
  EXPECT_THAT(phone.takeCalls(),
              ElementsAre("QZIrnSrcSetup THIRD", "QZIrnSrcLoadRewardedVideo c", "start THIRD"));
}

TEST(AdUnitPool, AReloadPassIsCappedAndTheNextGoesOnFromIt) {
  Phone phone(adList({}), Fault::NO_FILL);
  std::vector<Texts> groups;
  for (const char zone : std::string("abcdefg")) groups.push_back({std::string("admob ") + zone});
  AdUnitPool pool(adList(groups));
  // Lets the time pass, discards the calls made meanwhile and runs one pass. Each load call ends
  // with its one-letter zone, so the last characters spell which units were loaded and in what
  // order.
  const auto passAfter = [&](double seconds) {
    phone.idle(seconds * SECOND);
    phone.takeCalls();
    pool.reloadNotAvailableAdUnits(5);
    std::string zones;
    for (const std::string& call : phone.takeCalls()) zones += call.back();
    return zones;
  };
  // A failed unit is not tried again at 119 s but is at 120.5 s. The cap of five leaves f and g to
  // the next pass, which stops at the end of the pool although a to e have waited 300 s by then;
  // they come in the pass after. Once all are loaded, a pass does nothing.
  EXPECT_EQ(passAfter(119), "");
  EXPECT_EQ(passAfter(1.5), "abcde");
  phone.setFault(Fault::NONE);
  EXPECT_EQ(passAfter(300), "fg");
  EXPECT_EQ(passAfter(300), "abcde");
  EXPECT_EQ(passAfter(300), "");
}

TEST(Debugger, ListsThePoolAndFollowsIt) {
  Phone phone(DeviceKind::IOS,
              [](Phone& self, rt::Runtime&) { self.server.script(LIST_PATH, Answer::hang()); });
  phone.mediation().showDebugger(10, 20);
  const rt::TextField& text = phone.app.main().field("Debugger.text");
  EXPECT_EQ(text.text(), "Loading...");

  // The list arrives with the debugger already open, so the text has to change by itself from
  // "Loading...".
  phone.server.script(LIST_PATH, Answer::text(adList({{"admob <b>", "nobody x"}})));
  phone.app.wait(SECOND);
  EXPECT_THAT(text.text(),
              testing::ContainsRegex("^広告プール更新日時: 1/1[456] [0-9:]+\nリロード日時: -\n"));
  EXPECT_THAT(text.text(), HasSubstr("REWARD\n===============\n[取得済\u3000] admob "
                                     "(<b>)\n--------------------\n[利用不可] nobody (x)\n"));

  phone.mediation().hideDebugger();
  // Two more seconds give anything that still refreshes the text a chance to bring the clip back.
  phone.app.wait(2 * SECOND);
  EXPECT_FALSE(phone.app.main().find("Debugger"));
}

}  // namespace
}  // namespace quonta::test
