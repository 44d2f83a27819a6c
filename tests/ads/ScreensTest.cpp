// Where the stage screen shows its ads.

#include "AdsFixture.h"
#include "screens/pop/ResultPop.h"

namespace quonta::test {
namespace {

using testing::IsEmpty;

// Starts every test in the stage scene with one stage cleared.
class StageAds : public testing::Test, public Game {
 protected:
  StageAds() {
    clearUpTo(app, 1);
    goTo(SceneId::GAME);
  }
  // The 30 frames give whatever the button opens or closes time to settle before the views are
  // checked.
  void tap(const rt::DisplayObject& button) {
    app.tap(button);
    app.step(30);
  }
};

TEST_F(StageAds, TheBannerGivesWayToTheMenusWallAndGoesWithTheScene) {
  EXPECT_THAT(views(), OnlyOver(BANNER_AREA));
  app.step(200);
  tap(app.scene().child("_menuBtn"));
  tap(app.scene().child("_menuPop._dialogMC._osusumeBtn"));
  EXPECT_THAT(views(), OnlyOver((rt::Rect{10, 110, 620, 1000})));
  tap(main().child("Appjisha.close_btn"));
  EXPECT_THAT(views(), OnlyOver(BANNER_AREA));
  main().sceneController->toScene(SceneId::SELECT);
  // No frame runs in between: the banner goes when the change begins, not when the next scene
  // arrives.
  EXPECT_THAT(views(), IsEmpty());
}

TEST_F(StageAds, TheResultSheetsRectangleGivesWayToWhateverOpensOverIt) {
  auto& sheet = app.scene().add<ResultPop>();
  // The sheet is added by hand, so the test has to drive its loop on each frame; without this it
  // would never get as far as its ad.
  const auto frames = app.runtime().loop.enterFrame.connect([&] { sheet.play_loop(); });
  sheet.popOpen("scenario");
  app.step(100);
  // The rectangle waits for the sheet: absent after 100 frames, there after 120.
  EXPECT_THAT(views(), IsEmpty());
  app.step(20);
  const rt::Rect rectangle = sheet.child("_adDummy").globalBounds();
  EXPECT_THAT(views(), OnlyOver(rectangle));

  // What opens a detour and what closes it. The first path starts at the sheet's "_dialogMC", the
  // second at the sheet itself.
  const std::pair<const char*, const char*> detours[]{
      {"_logBtn", "_dialogMC._logMC._closeBtn"},
      {"_footerMC._shareBtn", "sharePop._dialogMC._closeBtn"},
      {"_footerMC._sintyakuBtn", "lineAtPop._dialogMC._closeBtn"}};
  for (const auto& [open, close] : detours) {
    SCOPED_TRACE(open);
    tap(sheet.child("_dialogMC").child(open));
    EXPECT_THAT(views(), IsEmpty());
    tap(sheet.child(close));
    EXPECT_THAT(views(), OnlyOver(rectangle));
  }
  // The wall is kept apart from the detours because its close button belongs to the main clip, not
  // to the sheet.
  tap(sheet.child("_dialogMC._footerMC._osusumeBtn"));
  EXPECT_TRUE(ads()._is_disp_jishaWall());
  tap(main().child("Appjisha.close_btn"));
  EXPECT_THAT(views(), OnlyOver(rectangle));
}

}  // namespace
}  // namespace quonta::test
