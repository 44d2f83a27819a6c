/*
 * Checks when an interstitial appears, what it holds up while open, and when it is held back. The
 * fixture is itself a running game that logs the start and end signals as text, so a test can
 * compare the whole sequence at once. Three triggers are covered, with the numbers the log shows:
 * 1 for a spell without touches, 2 for a return to the app, 3 for a change of scene. Most tests
 * begin with openBook(), which uses up the one return that goes without an ad.
 */
#include <algorithm>

#include "AdsFixture.h"
#include "frame/MainShori.h"

namespace quonta::test {
namespace {

using testing::IsEmpty;

// The minute without a touch, at 24 frames a second: 60 * 24 = 1440.
constexpr int IDLE_FRAMES = 1440;

class Interstitial : public testing::Test, public Game {
 protected:
  Interstitial() { BlankScene::replaceGame(app); }

  /// The book, after the resume that the push prompt would have caused.
  void openBook(int stagesCleared = 0) {
    clearUpTo(app, stagesCleared);
    main().pro->setReviewFlg(100);
    app.leaveFor(0);
    goTo(SceneId::SELECT);
  }
  /// Leaves a stage for the book, and tells whether the transition announces an interstitial.
  bool leaveStage() {
    // Only starts the transition; the caller must still wait for the scene. Frame 2 of "_in" is
    // the picture that announces an ad.
    main().sceneController->toScene(SceneId::SELECT);
    return main().sceneController->loading->child("_in").currentFrame() == 2;
  }
  // Counts by the loop's own frame counter, so the result is exact however stepUntil groups its
  // steps.
  int framesUntil(const std::function<bool()>& condition) {
    const auto before = app.runtime().loop.frameCount();
    EXPECT_TRUE(app.headless().stepUntil(condition));
    return static_cast<int>(app.runtime().loop.frameCount() - before);
  }
  bool shown() { return ads()._is_disp_interAdMC(); }
  void close() { app.tap(ads().interAdMC->child("houchiAd.close_btn")); }
  // Attaches the device just long enough to mix 44,100 samples, and looks for sound in the left
  // channel only.
  bool audible() {
    std::vector<rt::StereoSample> samples(44'100);
    app.runtime().mixer.setDeviceAttached(true);
    app.runtime().mixer.mix(samples);
    app.runtime().mixer.setDeviceAttached(false);
    return std::ranges::any_of(samples, [](rt::StereoSample sample) { return sample.left != 0; });
  }

  // Declared before the two subscriptions, so it exists before they can write to it and outlives
  // them.
  std::string reports;
  rt::Subscription started = ads().onInterStart.connect(
      [this](bool, InterKubun kind) { reports += "start" + std::to_string(static_cast<int>(kind)) + " "; });
  rt::Subscription ended = ads().onInterEnd.connect(
      [this](bool, InterKubun kind) { reports += "end" + std::to_string(static_cast<int>(kind)) + " "; });
};

TEST_F(Interstitial, HoldsTheSceneChangeAfterAClearUntilItIsClosed) {
  openBook(3);
  goTo(SceneId::GAME);
  // Switches off the idle ad, which would otherwise come up during the two minutes below.
  ads().interAdMC->setHouchiOn(false);
  app.wait(120'000);
  ASSERT_TRUE(leaveStage());
  EXPECT_EQ(framesUntil([&] { return shown(); }), 20 + 12) << "the settle check, then the wait";
  app.step(100);
  // The new scene has not started after 100 frames, because the open ad holds it.
  EXPECT_EQ(main().sceneController->getStartScene(), nullptr);
  EXPECT_THAT(views(), OnlyOver(INTERSTITIAL_AREA));
  // The time runs from the ad's appearance: 100 frames at 24 a second are about 4.2 seconds.
  EXPECT_LT(ads().getLastInterSec(), 6);
  close();
  EXPECT_TRUE(app.waitForScene(SceneId::SELECT));
  EXPECT_THAT(views(), IsEmpty());
  EXPECT_EQ(reports, "start3 end3 ");
}

TEST_F(Interstitial, ASceneChangeNeedsThreeClearsAFreshOneAndTwoMinutes) {
  // Plays one round from book to stage and back, and returns whether an ad is announced. Stage 0
  // means that nothing is cleared.
  const auto afterStage = [&](int clearedStage, int seconds) {
    EXPECT_TRUE(app.waitForScene(SceneId::SELECT));
    goTo(SceneId::GAME);
    ads().interAdMC->setHouchiOn(false);
    ads().interAdMC->clear();
    if (clearedStage) clearStage(app, clearedStage);
    app.wait(seconds * 1000);
    return leaveStage();
  };
  openBook(1);
  // Each round misses one condition: here there are only two clears, next a second is lacking,
  // then there is no new clear. The last round meets all three, and clearing stage 3 again counts
  // as fresh. The two minutes start over in each round, or the first 120 seconds would satisfy the
  // second.
  EXPECT_FALSE(afterStage(2, 120));
  EXPECT_FALSE(afterStage(3, 119));
  EXPECT_FALSE(afterStage(0, 120)) << "the clear was spent on the change that came too early";
  EXPECT_TRUE(afterStage(3, 120));
}

TEST_F(Interstitial, ComesAfterAMinuteWithoutATouchAndPausesTheMusic) {
  openTitle();
  app.step(2 * IDLE_FRAMES);
  EXPECT_FALSE(shown()) << "not before the book has been seen";
  goTo(SceneId::SELECT);
  app.step(IDLE_FRAMES - 100);
  app.runtime().stage.pointerDown({5, 560});
  app.runtime().stage.pointerUp({5, 560});
  app.step(100);
  ads()._start_jishaWall();
  // The touch restarted the count and 100 frames have passed since, so 1340 remain. Opening the
  // wall does not restart it.
  EXPECT_EQ(framesUntil([&] { return shown(); }), IDLE_FRAMES - 100);
  app.step();
  EXPECT_EQ(ads().interAdMC->currentFrame(), 2);
  EXPECT_THAT(views(), OnlyOver(INTERSTITIAL_AREA)) << "the wall gives way";
  EXPECT_FALSE(audible());
  close();
  EXPECT_TRUE(audible());
  EXPECT_EQ(reports, "start1 end1 ");
}

TEST_F(Interstitial, GreetsAReturnToTheAppAndHidesTheBannerMeanwhile) {
  openBook();
  banner()._start();
  // One second short of the absence that counts as long.
  app.leaveFor(MainShori::LONG_ABSENCE_SEC - 1);
  EXPECT_THAT(views(), OnlyOver(INTERSTITIAL_AREA));
  // Leaving again while the ad is open starts another without an end for the first, hence two
  // starts and one end in the log.
  app.leaveFor(1);
  close();
  EXPECT_THAT(views(), OnlyOver(BANNER_AREA));
  EXPECT_EQ(reports, "start2 start2 end2 ");
}

TEST_F(Interstitial, SparesTheReturnFromThePushPromptATransitionAndTheShareSheet) {
  openTitle();
  goTo(SceneId::SELECT);
  // This return is the one put down to the push prompt; the next falls within a transition.
  app.leaveFor(1);
  main().sceneController->toScene(SceneId::SELECT);
  app.leaveFor(1);
  ASSERT_TRUE(app.waitForScene(SceneId::SELECT));
  // The flag spares a single return: the one after it brings the ad.
  ads().fukki_no_ad = true;
  app.leaveFor(1);
  EXPECT_EQ(reports, "");
  app.leaveFor(1);
  EXPECT_EQ(reports, "start2 ");
}

TEST_F(Interstitial, ReviewModeHoldsBackAllThreeUntilASlotHasHadAValidPage) {
  server.script("/ad/", Answer::page("404 Not Found"));
  openBook(3);
  goTo(SceneId::GAME);
  // Long enough for both the idle minute and the two minutes of a scene change, so only review
  // mode can be holding the ads back.
  app.wait(130'000);
  app.leaveFor(1);
  EXPECT_FALSE(leaveStage());
  ASSERT_TRUE(app.waitForScene(SceneId::SELECT));
  EXPECT_EQ(reports, "");

  server.unscript("/ad/");
  // One valid banner page is enough to lift review mode, and the failures scripted next do not
  // bring it back.
  banner()._start();
  app.step();
  server.script("/ad/", Answer::failure(500));
  app.leaveFor(1);
  app.step();
  EXPECT_THAT(views(), IsEmpty());
  EXPECT_TRUE(shown()) << "even without a page of its own";
}

TEST_F(Interstitial, CanBeShownWithoutAChangeOfScene) {
  openBook();
  const Scene* book = &app.scene();
  main().sceneController->showInterNow();
  framesUntil([&] { return shown(); });
  close();
  ASSERT_TRUE(app.waitForScene(SceneId::SELECT));
  // The same address means that the scene was kept and not built anew.
  EXPECT_EQ(&app.scene(), book);
}

}  // namespace
}  // namespace quonta::test
