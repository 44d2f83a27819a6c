// Videos as a player meets them: in the drawer, at the epilogue offer and between two scenes.

#include "Phone.h"
#include "ads/AdManager.h"
#include "screens/Progress.h"
#include "support/TestStage.h"

namespace quonta::test {
namespace {

constexpr const char* VIDEO_BUTTON = "_logHintPop._dialogMC._containerMC._adBtn";
constexpr const char* TAG = "TIME";

/// A device with the real screens around a test stage, at the start of its puzzle.
class StagePhone : TestPackage, public Phone {
 public:
  // TestPackage stands before Phone in the list of bases, so the package is there before the app
  // launches and outlives it.
  explicit StagePhone(DeviceKind kind, Preparation prepare = {})
      : TestPackage({.tag = TAG}), Phone(kind, std::move(prepare)) {
    // This is a second launch, so prepare runs once more and has to bear being repeated.
    app.restartOn(path());
    EXPECT_TRUE(app.waitForScene(SceneId::TITLE));
    while (app.main()._tables->getStageTag(stageNo) != TAG) clearStage(app, stageNo++);
    pro().tutorialEnd();
    enterStage();
  }

  Pro& pro() { return *app.main().pro; }
  // Made anew for each use, so that no reference to an earlier main() is kept over a restart.
  walkthrough::Player player() { return {app.headless(), app.main()}; }
  void enterStage() {
    // The stage's stat and the selection are set before the change of scene, so that they are in
    // place when GAME starts.
    pro().changeStageStat(stageNo, StageStat::STEP_TAIKI);
    pro().setSelectStageNo(stageNo);
    app.main().sceneController->toScene(SceneId::GAME);
    player().enterStage(stageNo);
    player().talk();
  }
  bool shows(const std::string& name) { return player().named(name).isShown(); }
  /// Taps without waiting for the screen to come to rest, which would sit through the video.
  void tap(const std::string& name) {
    app.headless().tap(player().reach(name));
    app.step(3);
  }
  void askFor(const std::string& tab) {
    // The tab is tapped with the player's own tap, which lets the pop-up come to rest, and only
    // the video button with the one that does not wait.
    player().tap("_logHintPop._dialogMC." + tab);
    tap(VIDEO_BUTTON);
  }
  void solveUpToTheOffer() {
    auto hands = player();
    walkthrough::playCommands(
        hands, "open\ntap _gimic1HitAreaMC\ntap _key#MC 2 1\nanswer\ntap _hakoPop._dialogMC._completeBtn");
    // Each wait prepares the next step: the ending brings a talk that has to be gone through
    // before the offer appears, and the offer has to rest before tap, which does not wait, can be
    // relied on to hit it.
    hands.waitFor("the ending", [&] { return hands.scene().getStageStat() == StageStep::STEP_SCENARIO_2; });
    hands.talk();
    hands.waitFor("the offer", [&] { return shows("_dogaPop._dialogMC._adBtn"); });
    hands.settle();
  }
  void leaveWithAnInterstitialDue() {
    solveUpToTheOffer();
    tap("_dogaPop._dialogMC._closeBtn");
    player().waitFor("the result sheet", [&] { return shows("_resultPop._dialogMC._selectBtn"); });
    player().settle();
    // An interstitial is due only some time after the last, so the minutes have to pass before the
    // tap that leaves the result sheet.
    idle(2 * MINUTE);
    tap("_resultPop._dialogMC._selectBtn");
    app.step(60);
  }
  bool epilogueStarts() {
    // Gives up at the limit of 100, so false means that the scenario had not changed by then.
    return app.headless().stepUntil([&] { return player().scene().getScenarioTag() == "scenario_3"; }, 100);
  }

  // The constructor counts this up to the stage tagged TIME and clears each stage before it on the
  // way.
  int stageNo = 1;
};

struct BothPhones : testing::TestWithParam<DeviceKind> {};

TEST_P(BothPhones, AWatchedVideoUnlocksTheHintAndThenTheAnswerForGood) {
  StagePhone phone(GetParam());
  const auto unlocked = [&] {
    // The hint's flag comes first, the answer's second. Both are asked of pro() on each call, so
    // the lambda still works after the restart below.
    return std::pair(phone.pro().getHintKaihoFlg(phone.stageNo), phone.pro().getAnserKaihoFlg(phone.stageNo));
  };
  phone.askFor("_hintBtn");
  phone.closeCard();
  EXPECT_TRUE(phone.isRunning());
  EXPECT_EQ(unlocked(), std::pair(false, false));

  // The early closing has left the dialog open with its button, so no tab has to be tapped again.
  phone.tap(VIDEO_BUTTON);
  EXPECT_TRUE(phone.app.main().chudanFlg);
  phone.watchToEnd();
  EXPECT_EQ(unlocked(), std::pair(true, false));
  EXPECT_FALSE(phone.shows(VIDEO_BUTTON));

  phone.askFor("_anserBtn");
  phone.watchToEnd();
  EXPECT_TRUE(phone.isRunning());
  EXPECT_FALSE(phone.shows(VIDEO_BUTTON));

  // After a restart the flags can only come from what was saved.
  phone.app.restart();
  ASSERT_TRUE(phone.app.waitForScene(SceneId::TITLE));
  EXPECT_EQ(unlocked(), std::pair(true, true));
}

TEST_P(BothPhones, OnlyAWatchedVideoStartsTheEpilogue) {
  StagePhone phone(GetParam());
  phone.solveUpToTheOffer();
  phone.tap("_dogaPop._dialogMC._adBtn");
  phone.closeCard();
  EXPECT_FALSE(phone.epilogueStarts());

  phone.setFault(Fault::FAIL_SHOW);
  phone.tap("_dogaPop._dialogMC._adBtn");
  // The failure arrives within the few steps that tap takes, so the game is already running again
  // here.
  EXPECT_TRUE(phone.isRunning());
  EXPECT_FALSE(phone.epilogueStarts());

  phone.setFault(Fault::NONE);
  phone.tap("_dogaPop._dialogMC._adBtn");
  // However long the player lingers, a video is no absence.
  phone.app.wait(20 * MINUTE);
  phone.watchToEnd();
  ASSERT_TRUE(phone.epilogueStarts());
  phone.player().talk();
  EXPECT_TRUE(phone.isRunning());
}

TEST_P(BothPhones, AVideoInterstitialComesBeforeTheStaticOne) {
  // The three faults lead to three outcomes. A video that plays shows its card; one that starts
  // and fails shows neither card nor static ad, yet counts as the interstitial; one that is
  // refused makes way for the static ad.
  for (const Fault fault : {Fault::NONE, Fault::FAIL_SHOW, Fault::REFUSE_SHOW}) {
    SCOPED_TRACE(static_cast<int>(fault));
    // A new phone for each fault, because leaving the stage uses up both the solved puzzle and the
    // interstitial that was due.
    StagePhone phone(GetParam());
    AdManager& ads = *phone.app.main().adManager;
    const SceneController& scenes = *phone.app.main().sceneController;
    phone.setFault(fault);
    phone.leaveWithAnInterstitialDue();
    EXPECT_EQ(phone.card() != nullptr, fault == Fault::NONE);
    EXPECT_EQ(ads._is_disp_interAdMC(), fault == Fault::REFUSE_SHOW);
    if (fault == Fault::REFUSE_SHOW) continue;

    if (fault == Fault::NONE) {
      // The next scene must not begin behind the card; it starts only when the video has been
      // closed.
      EXPECT_EQ(scenes.getStartScene(), nullptr);
      phone.watchToEnd();
    }
    // The time since the last interstitial has started afresh, also after a failed show, so a
    // static one does not follow at once.
    EXPECT_LT(ads.getLastInterSec(), 3);
    EXPECT_TRUE(phone.app.waitForScene(SceneId::SELECT));
    EXPECT_TRUE(phone.isRunning());
  }
}

TEST_P(BothPhones, AVideoInterstitialNeedsNoAdPageToHaveLoaded) {
  StagePhone phone(GetParam(),
                   [](Phone& self, rt::Runtime&) { self.server.script("/ad/", Answer::failure(404)); });
  // Confirms that the failed ad pages had their effect; otherwise the test would prove nothing.
  ASSERT_FALSE(phone.app.main().adManager->sinsaCheck());
  phone.leaveWithAnInterstitialDue();
  // Fails if no card is up, so this also checks that the video was shown. Closing it early is
  // enough to move on.
  phone.closeCard();
  EXPECT_TRUE(phone.app.waitForScene(SceneId::SELECT));
}

TEST_P(BothPhones, WithoutAVideoTheOfferSaysSo) {
  // The fault is set in the preparation because the units load during the constructor, which
  // launches the game twice.
  StagePhone phone(GetParam(), [](Phone& self, rt::Runtime&) { self.setFault(Fault::NO_FILL); });
  phone.solveUpToTheOffer();
  phone.tap("_dogaPop._dialogMC._adBtn");
  EXPECT_TRUE(phone.shows("_dogaPop._noAdPop"));
  EXPECT_TRUE(phone.isRunning());
}

INSTANTIATE_TEST_SUITE_P(Screens, BothPhones, testing::Values(DeviceKind::IOS, DeviceKind::ANDROID),
                         [](const auto& each) { return each.param == DeviceKind::IOS ? "ios" : "android"; });

TEST(Screens, AUselessAdListLeadsToTheNoVideoNotice) {
  // The last list can be read but names only an unknown network. For the player it has to end like
  // the unreadable ones, with the notice and a running game.
  for (const std::string& list :
       Texts{"", "<html>", R"({"ios": {"reward": 3}})", adList({{"nobody a", "nobody a"}})}) {
    SCOPED_TRACE(list);
    // Capturing by reference is sound here, as list belongs to the loop and outlives the phone,
    // which calls this again on its second launch.
    StagePhone phone(DeviceKind::IOS,
                     [&](Phone& self, rt::Runtime&) { self.server.script(LIST_PATH, Answer::text(list)); });
    phone.askFor("_hintBtn");
    EXPECT_TRUE(phone.shows("_logHintPop._dialogMC._containerMC._noAdPop"));
    EXPECT_TRUE(phone.isRunning());
  }
}

TEST(Screens, TheDesktopsRewardsComeWithoutAVideo) {
  StagePhone desktop(DeviceKind::DESKTOP);
  desktop.askFor("_hintBtn");
  // No card has to be closed first: the hint is unlocked by the time the tap on the video button
  // returns.
  EXPECT_TRUE(desktop.pro().getHintKaihoFlg(desktop.stageNo));
  EXPECT_TRUE(desktop.isRunning());
}

}  // namespace
}  // namespace quonta::test
