/*
 * Checks the house ad over the title, the recommendation wall, and how both behave offline. The
 * tests script the sample server before the request in question goes out, then judge by three
 * things: which web views can be seen, whether the start button can be reached, and how many
 * requests the server counted. A blocked start button stands for an open ad even while no page is
 * visible.
 */
#include "AdsFixture.h"
#include "frame/MainShori.h"

namespace quonta::test {
namespace {

using rt::DeviceKind;
using testing::ElementsAre;
using testing::IsEmpty;

// Asks the stage what a tap at the button's centre would hit, so a layer lying over the title
// makes this false although the button itself is unchanged.
bool titleTakesTaps(App& app) {
  const rt::Clip& start = app.scene().child("_startBtn");
  return start.contains(app.runtime().stage.targetAt(start.globalBounds().center()));
}

void tapRecommendations(App& app) {
  app.tap(app.scene().child("_footerMC._osusumeBtn"));
  app.step(3);
}

TEST(HouseAd, ShowsOncePerLaunchAndAfterALongAbsenceButNotWithThePushPrompt) {
  Game game;
  game.openTitle();
  EXPECT_EQ(game.count(HOUSE_AD), 0u);

  // The desktop's first launch went to the notification prompt, so a second one is needed to see
  // the ad.
  game.app.restart();
  game.openTitle();
  // Well past the three-second limit, to show that the limit does not close an ad whose page has
  // arrived.
  game.app.wait(10'000);
  EXPECT_THAT(game.views(), OnlyOver(HOUSE_AREA));
  EXPECT_FALSE(titleTakesTaps(game.app));
  game.app.tap(game.main().child("Zengamen.ad_waku.close_btn"));
  EXPECT_THAT(game.views(), IsEmpty());
  EXPECT_TRUE(titleTakesTaps(game.app));
  game.goTo(SceneId::TITLE);
  // Coming back to the title within the same launch sends no second request.
  EXPECT_EQ(game.count(HOUSE_AD), 1u);

  game.app.leaveFor(MainShori::LONG_ABSENCE_SEC);
  game.openTitle();
  EXPECT_THAT(game.views(), OnlyOver(HOUSE_AREA));
}

TEST(HouseAd, GivesUpAfterThreeSecondsAndIgnoresALatePage) {
  Game game;
  game.startBanner();
  game.server.script(HOUSE_AD, Answer::hang());
  game.ads()._start_jishaZengamen();
  // One millisecond short of the limit: the title is blocked, with neither page nor close button.
  // The next wait ends at 3001 ms.
  game.app.wait(2999);
  EXPECT_FALSE(titleTakesTaps(game.app));
  EXPECT_FALSE(game.main().child("Zengamen.ad_waku.close_btn").isShown());
  EXPECT_THAT(game.views(), IsEmpty());
  game.app.wait(2);
  // The server answers normally again only after the ad has given up, so a page that comes now
  // must leave the banner in place.
  game.server.unscript(HOUSE_AD);
  game.app.step(2);
  EXPECT_TRUE(titleTakesTaps(game.app));
  EXPECT_THAT(game.views(), OnlyOver(BANNER_AREA));
}

TEST(HouseAd, ClosesAtOnceOnABadAnswer) {
  // An HTTP error, a well-formed page with an error title and unreadable content must all end
  // alike. A new game for each keeps one case from affecting the next.
  for (const Answer& answer : {Answer::failure(500), Answer::page("Not Found"), Answer::garbage()}) {
    Game game;
    game.startBanner();
    game.server.script(HOUSE_AD, answer);
    game.ads()._start_jishaZengamen();
    game.app.step();
    EXPECT_TRUE(titleTakesTaps(game.app));
    EXPECT_THAT(game.views(), OnlyOver(BANNER_AREA));
  }
}

TEST(HouseAd, OpensWebLinksInTheBrowserButKeepsTheNetworksOwn) {
  for (const std::string target : {"/apps/ame", "/inside/", "file:///etc/passwd"}) {
    // Android, because there the first launch already shows the house ad; hence the script is set
    // before the title opens.
    Game game(DeviceKind::ANDROID);
    game.server.script(HOUSE_AD, linkTo(target));
    game.openTitle();
    game.app.headless().tap(HOUSE_AREA.center());
    game.app.step();
    // The comparison serves as the vector's length: one URL for "/apps/ame", none for the other
    // two. The "file:" link therefore neither opens the browser nor loads.
    EXPECT_EQ(game.app.platform().openedUrls, std::vector(target == "/apps/ame", game.server.url(target)));
    EXPECT_EQ(game.count("/inside/"), target == "/inside/");
    EXPECT_THAT(game.views(), OnlyOver(HOUSE_AREA));
  }
}

TEST(Wall, StaysOpenAfterAFailureAndKeepsAGoodPageUntilTheSceneChanges) {
  Game game;
  game.server.script(WALL, Answer::failure(404));
  game.openTitle();
  const auto close = [&] { game.app.tap(game.main().child("Appjisha.close_btn")); };
  tapRecommendations(game.app);
  game.app.wait(10'000);
  EXPECT_FALSE(titleTakesTaps(game.app));
  EXPECT_THAT(game.views(), IsEmpty());
  close();

  game.server.unscript(WALL);
  tapRecommendations(game.app);
  close();
  EXPECT_TRUE(titleTakesTaps(game.app));
  tapRecommendations(game.app);
  // One request for the failure and one for the good page; the third opening reuses that page and
  // shows no loading sign.
  EXPECT_EQ(game.count(WALL), 2u);
  EXPECT_FALSE(game.main().child("Appjisha.loading").visible);

  game.app.headless().drag({320, 1000}, {320, 200});
  game.app.headless().tap({320, 1050});
  EXPECT_THAT(game.app.platform().openedUrls, ElementsAre(game.server.url("/apps/majo")));

  // Entering a scene, even the same one, drops the kept page, so the next opening makes the third
  // request.
  game.goTo(SceneId::TITLE);
  EXPECT_THAT(game.views(), IsEmpty());
  tapRecommendations(game.app);
  EXPECT_EQ(game.count(WALL), 3u);
}

TEST(Offline, NothingIsSentTheTitleIsNeverDimmedAndTheWallKeepsWaiting) {
  int sent = 0;
  App app(DeviceKind::ANDROID);
  // Counts each request it is asked about and always returns false, as the count never falls below
  // zero.
  rt::Http::setLockstep([&](const std::string&) { return ++sent < 0; });
  ASSERT_TRUE(app.headless().stepUntil([&] {
    // Checked at every step of the wait, so even a house ad that flashes up for one frame fails
    // the test.
    EXPECT_FALSE(app.main().adManager->_is_disp_jishaZengamen());
    return app.main().sceneController->getStartScene() && !app.main().sceneController->isLoading();
  }));
  EXPECT_TRUE(titleTakesTaps(app));
  tapRecommendations(app);
  EXPECT_TRUE(app.main().child("Appjisha.loading").isShown());
  app.main().ad_fotter->_start();
  app.wait(60'000);
  // The hook is set on the class and not on this app, so it has to be cleared for later tests.
  rt::Http::setLockstep({});
  EXPECT_EQ(sent, 0);
}

}  // namespace
}  // namespace quonta::test
