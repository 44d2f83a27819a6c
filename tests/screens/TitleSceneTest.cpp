/*
 * Drives the title screen through a whole running App, by taps, and judges it by the visible
 * clips, the next scene and the addresses the platform was asked to open. What the screen offers
 * depends on stored progress, so the tests first move that progress with clearStage or clearUpTo
 * and then enter the title again to have it take effect.
 */
#include "screens/TitleScene.h"

#include <gmock/gmock.h>

#include <set>

#include "Progress.h"

namespace quonta::test {
namespace {

// Tries the clips prefix1MC to prefix<count>MC and returns the visible numbers in ascending order;
// with "_neko" and only clip 2 visible the result is {2}.
std::vector<int> shownPoses(App& app, const std::string& prefix, int count) {
  std::vector<int> shown;
  for (int i = 1; i <= count; ++i) {
    if (app.scene().child(prefix + std::to_string(i) + "MC").visible) shown.push_back(i);
  }
  return shown;
}

// The ASSERT needs a void function and leaves this helper alone, so a calling test goes on after a
// failure here.
void revisit(App& app) {
  app.main().sceneController->toScene(SceneId::TITLE);
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
}

TEST(TitleScene, StartLeadsIntoTheTutorialUntilItIsDoneAndThenToTheBook) {
  App app;
  BlankScene::replaceGame(app);
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
  app.tap(app.scene().child("_startBtn"));
  ASSERT_TRUE(app.waitForScene(SceneId::GAME));
  EXPECT_EQ(app.main().pro->getStageSelectNo(), 1);

  clearStage(app, 1);
  revisit(app);
  app.tap(app.scene().child("_startBtn"));
  EXPECT_TRUE(app.waitForScene(SceneId::SELECT));
}

TEST(TitleScene, ShowsOnePoseOfEachAtRandomUntilTheStoryIsOver) {
  App app;
  std::set<int> smiths, cats;
  // The pose is random on each visit, so the number of visits has to be large against the number
  // of poses; with too few, a pose could be missed by chance and the set sizes below would fall
  // short.
  for (int visit = 0; visit < 60; ++visit) {
    revisit(app);
    const auto smith = shownPoses(app, "_quonta", TitleScene::QUONTA_MAX);
    const auto cat = shownPoses(app, "_neko", TitleScene::NEKO_MAX);
    ASSERT_EQ(smith.size(), 1u);
    ASSERT_EQ(cat.size(), 1u);
    smiths.insert(smith.front());
    cats.insert(cat.front());
  }
  EXPECT_EQ(std::ssize(smiths), TitleScene::QUONTA_MAX);
  EXPECT_EQ(std::ssize(cats), TitleScene::NEKO_MAX);

  clearUpTo(app, Pro::STAGE_MAX);
  revisit(app);
  EXPECT_THAT(shownPoses(app, "_quonta", TitleScene::QUONTA_MAX), testing::IsEmpty());
  EXPECT_THAT(shownPoses(app, "_neko", TitleScene::NEKO_MAX), testing::IsEmpty());
}

TEST(TitleScene, OpensThePrivacyPageFromTheEdgeOfATallScreen) {
  Settings settings;
  settings.privacy_domain = "example.test";
  App app(rt::Device::profile(rt::DeviceKind::IOS, 1170, 2532), settings);
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
  EXPECT_EQ(app.scene().child("_headerMC").y, -75);
  app.tap(app.scene().child("_headerMC._priBtn"));
  app.step();
  EXPECT_THAT(app.platform().openedUrls, testing::ElementsAre("http://example.test/app_p/privacy.html"));
}

TEST(TitleScene, APrivacyButtonWithoutAHostLooksAsUsualAndOpensNothing) {
  App app;
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
  auto& button = app.scene().child("_headerMC._priBtn");
  EXPECT_EQ(button.alpha, 1);
  app.tap(button);
  app.step();
  EXPECT_THAT(app.platform().openedUrls, testing::IsEmpty());
}

}  // namespace
}  // namespace quonta::test
