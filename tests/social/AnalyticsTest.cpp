#include "Phone.h"
#include "social/MyFireBase.h"
#include "social/TenjinANE.h"
#include "support/LocalServer.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* FIREBASE = "/firebase/";
constexpr const char* TENJIN = "/tenjin/";

// The server belongs to the fixture, so it outlives the phones, which are locals of the test
// bodies.
struct Analytics : testing::Test {
  /// Lets that many seconds pass and notes each whole second in which the gate was asked.
  std::vector<int> asksDuring(Phone& phone, int seconds) {
    // A second is entered once per request, so two requests in second 4 would give {4, 4}. Seconds
    // count from this call, not from the launch. Forgetting the requests after each second keeps
    // them from being counted again, and it drops those of the other paths too.
    std::vector<int> asks;
    for (int second = 0; second < seconds; ++second) {
      phone.wait(1000);
      asks.insert(asks.end(), server.requests(FIREBASE).size(), second);
      server.forgetRequests();
    }
    return asks;
  }
  static bool isOn(Phone& phone) { return !phone.standIn(rt::Analytics::ID).calls.empty(); }

  LocalServer server;
};

TEST_F(Analytics, EachGateAsksWithTheAppAndTheSystem) {
  for (const auto& [kind, os] : {std::pair{DeviceKind::IOS, "ios"}, std::pair{DeviceKind::ANDROID, "android"},
                                 std::pair{DeviceKind::DESKTOP, ""}}) {
    // Without this, at(0) would still find the request of the previous phone.
    server.forgetRequests();
    Phone(kind, server.settings()).wait(200);
    const std::string query = std::string("?app_id=164&os=") + os;
    EXPECT_EQ(server.requests(FIREBASE).at(0).target, "/firebase/get_firebase_stat.php" + query);
    EXPECT_EQ(server.requests(TENJIN).at(0).target, "/tenjin/get_tenjin_stat.php" + query);
  }
}

TEST_F(Analytics, OnlyAJapaneseDeviceAsksForFirebase) {
  auto device = rt::Device::profile(DeviceKind::IOS);
  device.language = "en";
  Phone(device, server.settings()).wait(200);
  EXPECT_THAT(server.requests(FIREBASE), IsEmpty());
  EXPECT_EQ(server.requests(TENJIN).size(), 1u);
}

TEST_F(Analytics, AnyReplyIsFinalAndOnlyOneIsAYes) {
  // White space around the 1 is ignored, while "11" shows that the whole reply is compared and not
  // just its first character. Empty and garbled bodies count as a no, not as a failure to be
  // retried.
  const std::vector<std::pair<Answer, bool>> cases{{Answer::text(" 1\r\n"), true},
                                                   {Answer::text("0"), false},
                                                   {Answer::text("11"), false},
                                                   {Answer::text(""), false},
                                                   {Answer::garbage(), false}};
  for (const auto& [answer, on] : cases) {
    SCOPED_TRACE(answer.body.substr(0, 4));
    server.script(FIREBASE, answer);
    Phone phone(DeviceKind::IOS, server.settings());
    // Retries would fall at 15 and 30 seconds, so 31 seconds leave room for two of them to show
    // up.
    EXPECT_THAT(asksDuring(phone, 31), ElementsAre(0));
    EXPECT_EQ(isOn(phone), on);
  }
}

TEST_F(Analytics, AFailureIsRetriedEveryFifteenSecondsUntilThereIsAReply) {
  for (const Answer& failure :
       {Answer::failure(404), Answer::failure(500), Answer::endless(), Answer::cut()}) {
    server.script(FIREBASE, failure);
    Phone phone(DeviceKind::IOS, server.settings());
    // The next retry is due at 45 s, which is second 5 of the following span of 40. It gets a
    // reply, so the beats at 60 and 75 s, seconds 20 and 35 of that span, stay silent.
    EXPECT_THAT(asksDuring(phone, 40), ElementsAre(0, 15, 30));
    server.unscript(FIREBASE);
    EXPECT_THAT(asksDuring(phone, 40), ElementsAre(5));
    EXPECT_TRUE(isOn(phone));
  }
}

TEST_F(Analytics, ASilentServerIsGivenUpAfterTenSecondsAndTheBeatIsKept) {
  server.script(FIREBASE, Answer::hang());
  Phone phone(DeviceKind::IOS, server.settings());
  // The request of second 0 is dropped at 10, the next one goes out at 25 and is dropped at 35,
  // and the third follows at 40. It comes 15 seconds after the second request, not 15 after its
  // end, which would be 50.
  for (const auto& [second, waiting] :
       {std::pair{9.5, 1}, {10.5, 0}, {24.5, 0}, {25.5, 1}, {35.5, 0}, {39.5, 0}, {40.5, 1}}) {
    // The table holds times on the loop's clock, so each wait is the rest up to the next one: 9500
    // ms first, then 10500 - 9500 = 1000 ms.
    phone.wait(second * 1000 - phone.runtime().loop.now());
    EXPECT_EQ(phone.runtime().http.pending(), waiting) << "at " << second << " s";
  }
}

TEST_F(Analytics, AFailureWhileSuspendedWaitsForTheReturn) {
  server.script(FIREBASE, Answer::failure(500));
  Phone phone(DeviceKind::IOS, server.settings());
  // The request of the launch still goes out in second 0, but its failure starts no retry in the
  // minute spent suspended.
  phone.runtime().deactivate();
  EXPECT_THAT(asksDuring(phone, 60), ElementsAre(0));
  phone.runtime().activate();
  // The retry comes 15 seconds after the return. The half second spent here puts it at 14.5 in the
  // next span, clear of a boundary between two seconds.
  phone.wait(500);
  EXPECT_THAT(asksDuring(phone, 20), ElementsAre(14));
}

TEST_F(Analytics, OnlyAFirstClearAfterTheYesIsReported) {
  server.script(FIREBASE, Answer::failure(500));
  Phone phone(DeviceKind::IOS, server.settings());
  // Stage 1 is cleared while the gate still fails, and its event is not sent later, when the yes
  // arrives.
  clearUpTo(phone, 1);
  server.unscript(FIREBASE);
  // Long enough for the retry at 15 seconds to fetch the yes.
  phone.wait(16'000);
  // Of these three clears one is reported: the second clear of stage 2 and the one of stage 1 are
  // repeats.
  for (const int stageNo : {2, 2, 1}) clearStage(phone, stageNo);
  phone.main().myFireBase->send("other", {{"key", "value"}});
  EXPECT_THAT(
      phone.standIn(rt::Analytics::ID).calls,
      ElementsAre("isSupported", "initialiseApp", "logEvent clear_hako_2", "logEvent other key value"));

  phone.standIn(rt::Analytics::ID).results.clear();
  clearStage(phone, 3);
  EXPECT_EQ(phone.main().pro->getStageStatFlg(3), StageStat::STEP_CLEAR) << "although the tracker failed";
}

TEST_F(Analytics, AnEpilogueIsReportedWhenItsVideoWasWatched) {
  const TestPackage package({.tag = "UWAKI"});
  Phone phone(DeviceKind::IOS, server.settings());
  phone.restartOn(package.path());
  clearUpTo(phone, 9);
  // Stage 10 is put into this state by hand, since clearing it would use up the first clear that
  // the test wants to see reported.
  phone.main().pro->changeStageStat(10, StageStat::STEP_TAIKI);
  phone.answer("NotificationsStandIn._noBtn");
  // Nine clears are more than the three that bring the pop-up asking for a rating, which is kept
  // out of the way here.
  phone.main().pro->setReviewFlg(Pro::REVIEW_NEVER);
  walkthrough::Player player(phone.headless(), phone.main());
  player.enterStage(10);
  walkthrough::playCommands(
      player, "talk\nopen\ntap _gimic1HitAreaMC\ntap _key#MC 2 1\nanswer\ntap _completeBtn\ntalk");
  player.waitFor("the offer", [&] { return player.named("_dogaPop").isShown(); });

  auto& calls = phone.standIn(rt::Analytics::ID).calls;
  // A video that was not watched adds no event, so the last call is still that of the clear.
  player.scene().dogaCallBack(false);
  EXPECT_EQ(calls.back(), "logEvent clear_hako_10");
  player.scene().dogaCallBack(true);
  EXPECT_EQ(calls.back(), "logEvent sction3_start_10");
}

TEST_F(Analytics, TenjinGetsItsKeyFromTheSettingsAndThenEveryActivation) {
  Phone phone(DeviceKind::ANDROID, server.settings());
  phone.leaveFor(1);
  phone.leaveFor(1);
  EXPECT_THAT(phone.standIn(TenjinANE::EXTENSION_ID).calls,
              ElementsAre("tenjin_init sample-tenjin-key", "tenjin_appActivated", "tenjin_appActivated"));
}

}  // namespace
}  // namespace quonta::test
