// The menu, the drawer, the epilogue offer and the result sheet, each alone on an empty scene.

#include <gmock/gmock.h>

#include "Progress.h"
#include "runtime/display/TextField.h"
#include "screens/pop/DogaPop.h"
#include "screens/pop/LogHintPop.h"
#include "screens/pop/MenuPop.h"
#include "screens/pop/ResultPop.h"
#include "support/FirstSight.h"

namespace quonta::test {
namespace {

using rt::DeviceKind;

// The last stage cleared is also the selected one, so the pop-ups take this as their stage.
constexpr int STAGE_NO = 7;
constexpr int DRAWER_SLIDE_FRAMES = 15;

// Puts one pop-up on a blank game scene of a running app and offers shortcuts to its parts. The
// scene holds the pop-up, so pop must not be used once the app has gone on to another scene.
template <class Pop>
struct Rig {
  explicit Rig(DeviceKind kind = DeviceKind::DESKTOP, int drawingThreads = 0)
      : app(kind, drawingThreads), pop(place()) {
    // Only some of the pop-ups have a play_loop. Those that do need it called each frame, which
    // the rig does in place of the stage screen.
    if constexpr (requires { pop.play_loop(); }) {
      // The weak reference turns the call into nothing once the scene, and the pop-up with it, is
      // gone.
      frames = app.runtime().loop.enterFrame.connect([weak = rt::Weak(pop)] {
        if (weak) weak->play_loop();
      });
    }
    app.step(3);
  }

  // Runs while the constructor is still setting up its members, so it may use app but neither pop
  // nor frames.
  Pop& place() {
    BlankScene::replaceGame(app);
    clearUpTo(app, STAGE_NO);
    app.main().sceneController->toScene(SceneId::GAME);
    // EXPECT and not ASSERT, which can't be used in a function that returns a value.
    EXPECT_TRUE(app.waitForScene(SceneId::GAME));
    return app.scene().add<Pop>();
  }
  rt::Clip& part(const std::string& path) { return pop.child("_dialogMC." + path); }
  bool shows(const std::string& path) { return part(path).isShown(); }
  void tap(const std::string& path, int framesAfter = 3) {
    app.tap(part(path));
    app.step(framesAfter);
  }
  // Counts from the loop's own frame counter; if the condition is never met the test fails, but a
  // number still comes back.
  int framesUntil(const std::function<bool()>& condition) {
    const auto start = app.runtime().loop.frameCount();
    EXPECT_TRUE(app.headless().stepUntil(condition));
    return static_cast<int>(app.runtime().loop.frameCount() - start);
  }
  Pro& pro() { return *app.main().pro; }

  // The order matters: place() needs the app, and frames, declared last, is destroyed first.
  App app;
  Pop& pop;
  rt::Subscription frames;
};

struct Drawer : Rig<LogHintPop> {
  using Rig::Rig;
  // One frame more than the slide takes, so that the drawer is at rest afterwards.
  void slide(const std::string& tab) { tap(tab, DRAWER_SLIDE_FRAMES + 1); }
  bool pageShows(const std::string& name) { return shows("_containerMC." + name); }
};

TEST(MenuPop, TakesInputOnlyOnceItsButtonsHaveArrived) {
  Rig<MenuPop> menu;
  const double home = menu.part("_stageSelectBtn").x;
  menu.pop.popOpen();
  EXPECT_EQ(menu.framesUntil([&] { return menu.pop.getAnimStat() == BasePop::STEP_END; }), 14);
  EXPECT_EQ(menu.part("_stageSelectBtn").x, home);
  // The sound panel is 12.8 to the right of the select button's resting place at the very frame in
  // which the menu reaches STEP_END.
  EXPECT_NEAR(menu.part("_soundWakuMC").x, home + 12.8, 0.1);

  menu.tap("_soundWakuMC._bgmBtn");
  EXPECT_FALSE(menu.pro().getSoundBgmFlg());
  EXPECT_TRUE(menu.pro().getSoundSeFlg());
  menu.pop.closeCommon();
  menu.tap("_soundWakuMC._seBtn", 10);
  menu.pop.popOpen();
  menu.app.step(8);
  // Eight frames into an entrance that takes 14, so the buttons are still on their way.
  menu.tap("_soundWakuMC._seBtn", 10);
  EXPECT_TRUE(menu.pro().getSoundSeFlg());
  // Frame 2 is the button's off state: the music switched off before the menu closed is still off
  // when it reopens.
  EXPECT_EQ(menu.part("_soundWakuMC._bgmBtn").currentFrame(), 2);

  menu.tap("_stageSelectBtn");
  EXPECT_TRUE(menu.app.waitForScene(SceneId::SELECT));
}

TEST(LogHintPop, UnlocksTheHintBeforeTheAnswerAndRemembersThePage) {
  Drawer drawer;
  drawer.slide("_hintBtn");
  EXPECT_EQ(drawer.pop.child("_dialogMC").y, 400);
  // With the hint still locked the answer can't be unlocked either: the page says so and offers no
  // button.
  drawer.tap("_anserBtn");
  EXPECT_TRUE(drawer.pageShows("_ansMirenaiMC"));
  EXPECT_FALSE(drawer.pageShows("_adBtn"));

  drawer.tap("_hintBtn");
  // A reward that was not earned leaves the hint locked and the explanation in place.
  drawer.pop.rewardCallBack(false);
  EXPECT_TRUE(drawer.pageShows("_hintSetumeiMC"));
  EXPECT_FALSE(drawer.pageShows("_hintBarMC"));
  // On the desktop this button unlocks at once, with no video in between.
  drawer.tap("_containerMC._adBtn");
  EXPECT_TRUE(drawer.pageShows("_hintContainerMC"));
  // Also for a picture that fits the page.
  EXPECT_TRUE(drawer.pageShows("_hintBarMC") && drawer.pageShows("_hintBallMC"));
  EXPECT_TRUE(drawer.pro().getHintKaihoFlg(STAGE_NO));
  EXPECT_FALSE(drawer.pro().getAnserKaihoFlg(STAGE_NO));

  drawer.tap("_anserBtn");
  drawer.tap("_containerMC._adBtn");
  EXPECT_TRUE(drawer.pro().getAnserKaihoFlg(STAGE_NO));
  EXPECT_TRUE(drawer.pageShows("_ansBarMC"));

  // A tap above the drawer, whose top edge lies at 400 when it is out, closes it.
  drawer.app.headless().tap({320, 100});
  drawer.app.step(DRAWER_SLIDE_FRAMES + 1);
  EXPECT_FALSE(drawer.pop.getStat());
  // Opened by the hint tab, yet it shows the answer, the page it was closed on.
  drawer.slide("_hintBtn");
  EXPECT_TRUE(drawer.pageShows("_ansContainerMC"));
}

TEST(LogHintPop, AnUnlockedPictureShowsOnlyOnceItIsAtHand) {
  Drawer drawer(DeviceKind::DESKTOP, 2);
  const rt::DisplayObject& page = drawer.part("_containerMC");
  // Every tab has been seen; then a reward, say, unlocks the hint.
  drawer.slide("_hintBtn");
  drawer.app.headless().render();
  drawer.tap("_logBtn");
  drawer.app.headless().render();
  // Set directly in the progress data, so the drawer learns of it only when the tab is tapped.
  drawer.pro().setHintKaihoFlg(STAGE_NO);
  drawer.app.tap(drawer.part("_hintBtn"));
  // The page must also have reached full alpha; a picture on a page still faded out doesn't count
  // as seen.
  const FirstSight sight = firstSight(
      drawer.app.headless(), [&] { return drawer.pageShows("_hintContainerMC") && page.alpha == 1; });
  EXPECT_LT(sight.heldFrames, drawer.app.main().frames(0.5));
  // The picture itself is put together here, from parts that are all at hand.
  EXPECT_EQ(sight.drawnHere, 1);
  EXPECT_EQ(sight.waitedFor, 0);
}

TEST(LogHintPop, TheNoVideoNoticeShowsAgainAfterATabSwitchHidIt) {
  Drawer drawer(DeviceKind::IOS);
  drawer.slide("_hintBtn");
  // The second round shows that a notice hidden by a tab switch, and not by its own button, can
  // come up again.
  for (int round = 0; round < 2; ++round) {
    drawer.tap("_containerMC._adBtn", 10);
    EXPECT_TRUE(drawer.pageShows("_noAdPop"));
    // The notice lies over the tabs, so only a press that was already under way can reach one.
    drawer.part("_containerMC._noAdPop").x += 1000;
    drawer.tap("_hintBtn");
    EXPECT_FALSE(drawer.pageShows("_noAdPop"));
  }
  EXPECT_FALSE(drawer.pro().getHintKaihoFlg(STAGE_NO));
}

TEST(LogHintPop, ShowsTheLogAsTypedAndAtItsEnd) {
  Drawer drawer;
  drawer.pop.pushLogTxt("\n[猫]\n<b>にゃあ</b>&amp;\n");
  drawer.slide("_logBtn");
  const auto& text = drawer.pop.field("_dialogMC._containerMC._logContainerMC._logTxt");
  // Tags and entities have to appear letter by letter, not be read as markup.
  EXPECT_THAT(text.text(), testing::HasSubstr("<b>にゃあ</b>&amp;"));
  EXPECT_FALSE(drawer.pageShows("_logBarMC"));

  // Twenty more entries overflow the page, which brings up the scroll bar that the single entry
  // didn't need.
  for (int line = 0; line < 20; ++line) drawer.pop.pushLogTxt("\n[猫]\nにゃあ。\n");
  drawer.app.step();
  EXPECT_TRUE(drawer.pageShows("_logBarMC"));
  // The ball sits in the lower half of the bar and the text ends level with the mask, so the
  // newest entry is in view.
  EXPECT_GT(drawer.part("_containerMC._logBallMC").globalBounds().y,
            drawer.part("_containerMC._logBarMC").globalBounds().center().y);
  EXPECT_NEAR(text.globalBounds().bottom(), drawer.part("_containerMC._logMaskMC").globalBounds().bottom(),
              1);
}

TEST(LogHintPop, HasOnlyTheLogFromTheEpilogueOn) {
  Drawer drawer;
  drawer.pop.changeStageStat(StageStep::STEP_SCENARIO_3);
  drawer.pop.changeStageStat(StageStep::STEP_END);
  drawer.slide("_logBtn");
  EXPECT_FALSE(drawer.shows("_hintBtn") || drawer.shows("_anserBtn"));
  // The close button moves to the place the hint tab has left.
  EXPECT_EQ(drawer.part("_closeBtn").x, drawer.part("_hintBtn").x);
  drawer.slide("_closeBtn");
  EXPECT_FALSE(drawer.pop.getStat() || drawer.shows("_hintBtn"));
}

// An open offer that writes down its callbacks in the order they come. The reward callback also
// closes the pop-up, whereas the one for the mode leaves that to the pop-up.
struct Offer : Rig<DogaPop> {
  explicit Offer(DeviceKind kind = DeviceKind::DESKTOP) : Rig(kind) {
    const auto onReward = [this](bool watched) {
      calls.push_back(watched ? "watched" : "left");
      pop.closeCommon();
    };
    pop.popOpen(onReward, [this](std::string_view mode) { calls.emplace_back(mode); });
    app.step(10);
  }
  std::vector<std::string> calls;
};

TEST(DogaPop, ActsOnceWhicheverButtonsFollow) {
  for (const auto& [first, call] : {std::pair{"_adBtn", "watched"}, {"_closeBtn", "scenario_doga"}}) {
    for (const char* second : {"_adBtn", "_closeBtn"}) {
      // A new offer for each of the four pairs, since calls would otherwise carry over.
      Offer offer;
      offer.tap(first, 2);
      // The second button must still be showing, or tapping it would prove nothing.
      ASSERT_TRUE(offer.shows(second));
      offer.tap(second);
      EXPECT_THAT(offer.calls, testing::ElementsAre(call)) << first << ", then " << second;
    }
  }
}

TEST(DogaPop, StaysOpenUnderTheNoticeWhenThereIsNoVideo) {
  Offer offer(DeviceKind::ANDROID);
  offer.tap("_adBtn", 10);
  EXPECT_TRUE(offer.pop.child("_noAdPop").isShown());
  EXPECT_TRUE(offer.pop.getStat());
  EXPECT_THAT(offer.calls, testing::IsEmpty());
}

// As a quick tap on where its button will be may do: showing it to close would wait for its art.
TEST(DogaPop, ClosedBeforeItsArtCameItClosesUnseenAndOpensSeenAgain) {
  Rig<DogaPop> rig(DeviceKind::DESKTOP, 2);
  const auto open = [&] { rig.pop.popOpen([](bool) {}, [](std::string_view) {}); };
  open();
  // No frame runs between opening and closing, so the pop-up has not been seen yet.
  rig.pop.closeCommon();
  // Checks the alpha on each frame on the way to closed, not just at the end.
  EXPECT_TRUE(rig.app.headless().stepUntil([&] {
    if (!rig.pop.getStat()) return true;
    EXPECT_EQ(rig.pop.alpha, 0);
    return false;
  }));
  open();
  EXPECT_TRUE(rig.app.headless().stepUntil([&] { return rig.pop.alpha == 1; }));
  EXPECT_TRUE(rig.pop.getStat());
}

TEST(Rewards, OnlyPhonesSpeakOfVideos) {
  for (const auto& [kind, frame] : {std::pair{DeviceKind::DESKTOP, 2}, {DeviceKind::IOS, 1}}) {
    Drawer drawer(kind);
    // Takes no device kind of its own, so it is built while the drawer's app is there to set it.
    const DogaPop offer;
    for (const std::string name : {"_hintSetumeiMC", "_ansSetumeiMC", "_adBtn"}) {
      EXPECT_EQ(drawer.part("_containerMC." + name).currentFrame(), frame) << name;
    }
    for (const std::string name : {"_setumeiMC", "_adBtn"}) {
      EXPECT_EQ(offer.child("_dialogMC." + name).currentFrame(), frame) << name;
    }
  }
}

TEST(ResultPop, ItsEntranceAndBackgroundFollowHowTheStageEnded) {
  // The entrance adds up to 110 frames; after a declined epilogue it takes 28 more, 138 in all.
  constexpr int ENTRANCE = 8 + 24 + 29 + 24 + 25;
  const struct {
    const char* mode;
    int background, frames;
  } endings[] = {{"scenario", 1, ENTRANCE},
                 {"scenario_doga", 1, ENTRANCE + 20 + 8},
                 {"scenario_3", 2, ENTRANCE},
                 {"scenario_3_horror", 3, ENTRANCE}};
  for (const auto& [mode, background, frames] : endings) {
    SCOPED_TRACE(mode);
    Rig<ResultPop> sheet;
    sheet.pop.popOpen(mode);
    EXPECT_EQ(sheet.framesUntil([&] { return sheet.shows("_selectBtn"); }), frames);
    EXPECT_EQ(sheet.part("_haikeiMC").currentFrame(), background);
    EXPECT_EQ(sheet.part("_headerMC").y, 180);
    EXPECT_EQ(sheet.part("_tagMC").position(), (rt::Point{320, 80}));
    EXPECT_EQ(sheet.part("_headerMC._noZyuMC").currentFrame(), 1);
    // The digits sit one frame further on than their value: stage 7 is written 07, so the tens
    // stand at frame 1 and the ones at frame 8.
    EXPECT_EQ(sheet.part("_headerMC._noItiMC").currentFrame(), STAGE_NO + 1);
  }
}

TEST(ResultPop, ShowsTheLogFromItsTopAndLeadsBackToTheBook) {
  Rig<ResultPop> sheet;
  sheet.pop.popOpen("scenario");
  // Forty empty lines are more than the sheet can show, so the log has to scroll.
  sheet.pop.logTxtSet(std::string(40, '\n'));
  sheet.framesUntil([&] { return sheet.shows("_logBtn"); });
  sheet.tap("_logBtn");
  EXPECT_TRUE(sheet.shows("_logMC._logBarMC"));
  EXPECT_FALSE(sheet.shows("_selectBtn"));
  // The container starts level with the mask's top edge: here the log opens at its beginning,
  // while the drawer opens it at its end.
  EXPECT_EQ(sheet.part("_logMC._logContainerMC").y,
            sheet.part("_logMC._logMaskMC").getBounds(sheet.part("_logMC")).y);
  // The select button is hidden under the open log, so the log has to be closed first.
  sheet.tap("_logMC._closeBtn");
  sheet.tap("_selectBtn");
  EXPECT_TRUE(sheet.app.waitForScene(SceneId::SELECT));
}

}  // namespace
}  // namespace quonta::test
