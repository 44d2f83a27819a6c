// Android's videos and the fetch of their key.

#include "Phone.h"

namespace quonta::test {
namespace {

constexpr const char* SDK = "ironsource";

// The answer is copied into the returned function, which runs after this call is over.
Phone::Preparation keyReply(Answer answer) {
  return [answer](Phone& phone, rt::Runtime&) { phone.server.script(KEY_PATH, answer); };
}

TEST(AndroidKey, AReadableReplyEndsTheFetchWhateverItHolds) {
  // A blank reply, a missing name and an empty value all end the fetch without a key after one
  // request. Text that is no list of pairs and a status of 500 are asked about again. In the first
  // case `%2B` is decoded to a plus and the line break is dropped.
  const struct {
    Answer reply;
    const char* key;
    int requestsIn20Seconds;
  } cases[]{
      {Answer::text("a=b&ironsorce_and=SECRET%2B1\r\n"), "SECRET+1", 1},
      {Answer::text(" \r\n "), nullptr, 1},
      {Answer::text("other=1"), nullptr, 1},
      {Answer::text("ironsorce_and="), nullptr, 1},
      {Answer::text("down for maintenance"), nullptr, 2},
      {Answer::failure(500), nullptr, 2},
  };
  for (const auto& [reply, key, requests] : cases) {
    SCOPED_TRACE(reply.body);
    Phone phone(DeviceKind::ANDROID, keyReply(reply));
    phone.idle(19 * SECOND);
    EXPECT_EQ(phone.requestsFor(KEY_PATH), requests);
    EXPECT_EQ(phone.videos().isAdAvailable_Inter(), key != nullptr);
    // Without a key the SDK must not be called at all.
    const Texts setUp =
        key ? Texts{std::string("init ") + key, "shouldTrackNetworkState true", "loadInterstitial"} : Texts{};
    EXPECT_EQ(phone.takeCalls(), setUp);
    EXPECT_EQ(phone.play(), key != nullptr);
    EXPECT_THAT(phone.log, testing::Not(testing::HasSubstr("SECRET")));
  }
}

TEST(AndroidKey, ASilentServerIsAskedOnTheTicksOfOneTimer) {
  Phone phone(DeviceKind::ANDROID, keyReply(Answer::hang()));
  std::vector<int> seconds;
  // `seen` starts at 1 for the request made at launch. The clock is read at half seconds, and each
  // idle runs up to an absolute time so that no drift adds up; 25 means a request between 24.5 and
  // 25.5 seconds.
  for (int second = 2, seen = 1; second <= 60; ++second) {
    phone.idle(second * SECOND + 500 - phone.app.runtime().loop.now());
    if (std::exchange(seen, phone.requestsFor(KEY_PATH)) < phone.requestsFor(KEY_PATH))
      seconds.push_back(second);
  }
  EXPECT_THAT(seconds, ElementsAre(25, 40, 55));
  EXPECT_THAT(phone.server.requests(KEY_PATH).at(1).target,
              testing::ContainsRegex("\\?app_id=164&xram=[0-9]+$"));
}

TEST(AndroidKey, AFailureInTheBackgroundWaitsForATickAfterTheResume) {
  Phone phone(DeviceKind::ANDROID, keyReply(Answer::hang()));
  phone.app.leaveFor(100);
  phone.server.unscript(KEY_PATH);
  // Coming back does not itself ask again: 14 seconds later there is still one request, and the
  // tick within the next two seconds fetches the key.
  phone.idle(14 * SECOND);
  EXPECT_EQ(phone.requestsFor(KEY_PATH), 1);
  phone.idle(2 * SECOND);
  EXPECT_TRUE(phone.videos().isAdAvailable());
}

TEST(AndroidVideos, WithoutTheSdkThereAreNone) {
  Phone phone(DeviceKind::ANDROID,
              [](Phone&, rt::Runtime& runtime) { runtime.extensions.remove("quonta.video.ironsource"); });
  EXPECT_FALSE(phone.videos().isAdAvailable());
  EXPECT_FALSE(phone.play(AdType::INTERSTITIAL));
}

TEST(AndroidVideos, TheRewardIsEarnedByWatchingOrByFollowingTheAd) {
  Phone phone(DeviceKind::ANDROID);
  // Discards the set-up calls, so that the list below holds only those of the show.
  phone.takeCalls();
  ASSERT_TRUE(phone.play());
  EXPECT_FALSE(phone.play(AdType::INTERSTITIAL));
  phone.watchToEnd();
  EXPECT_THAT(phone.takeCalls(),
              ElementsAre("showRewardedVideo DefaultRewardedVideo", "onPause", "onResume"));

  ASSERT_TRUE(phone.play());
  phone.closeCard();
  ASSERT_TRUE(phone.play());
  phone.standIn(SDK).click();
  phone.closeCard();

  phone.takeCalls();
  ASSERT_TRUE(phone.play(AdType::INTERSTITIAL));
  phone.standIn(SDK).click();
  phone.watchToEnd();
  EXPECT_THAT(phone.takeCalls(),
              ElementsAre("showInterstitial DefaultInterstitial", "onPause", "loadInterstitial", "onResume"));
  // Watched, closed early, clicked and then closed, and last the interstitial, which earns nothing
  // although it was clicked and watched. The show refused while another was up leaves no entry.
  EXPECT_THAT(phone.endings, ElementsAre(true, false, true, false));
  EXPECT_TRUE(phone.isRunning());
}

TEST(AndroidVideos, ARefusedShowCallsNothingBackAndAFailedOneDoesOnce) {
  Phone phone(DeviceKind::ANDROID);
  phone.setFault(Fault::REFUSE_SHOW);
  EXPECT_FALSE(phone.play());
  EXPECT_TRUE(phone.isRunning());

  // Here `play` still returns true, and the failure arrives later as an ending of false.
  phone.setFault(Fault::FAIL_SHOW);
  for (const AdType type : ALL_AD_TYPES) {
    EXPECT_TRUE(phone.play(type));
    phone.app.wait(1);
  }
  // A late close after the failure must not add a third ending.
  phone.raise(SDK, "onRewardedVideoAdClosed");
  EXPECT_THAT(phone.endings, ElementsAre(false, false));
  EXPECT_TRUE(phone.isRunning());

  // Nothing reloads after a failed show but the next question.
  EXPECT_FALSE(phone.videos().isAdAvailable_Inter());
  // The question before this one was answered with no but started the load, so this one finds a
  // video ready.
  EXPECT_TRUE(phone.videos().isAdAvailable_Inter());
}

TEST(AndroidVideos, TheCallbackOutlivesAnActivationButNotALongAbsence) {
  Phone phone(DeviceKind::ANDROID);
  // The endings are not cleared between rounds. The 6 second absence adds the single true, and the
  // 900 second one adds nothing, yet the game runs on after both.
  for (const int secondsAfterActivation : {6, 900}) {
    ASSERT_TRUE(phone.play());
    phone.app.wait(SECOND);
    phone.app.runtime().activate();
    EXPECT_FALSE(phone.videos().isVideoPlaying());
    phone.app.leaveFor(secondsAfterActivation);
    phone.closeCard();
    EXPECT_THAT(phone.endings, ElementsAre(true));
    EXPECT_TRUE(phone.isRunning());
  }
}

}  // namespace
}  // namespace quonta::test
