// The slots and the NG list.

#include "AdsFixture.h"
#include "frame/MainShori.h"
#include "runtime/Error.h"

namespace quonta::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The wall is started right after the title opens and one step sends everything off. Names and
// order of the keys are both compared, so a key that moves within an address fails the test too.
TEST(Requests, ReachTheServerInOrderWithTheirKeys) {
  Game game(rt::DeviceKind::ANDROID);
  game.openTitle();
  game.ads()._start_jishaWall();
  game.app.step();
  std::vector<std::string> received;
  for (const auto& request : game.server.requests()) {
    // Only the addresses of the ads, the list and the wall are kept, so any other traffic on the
    // server does not disturb the order.
    const std::string path = request.path();
    if (path.starts_with("/ad/") || path == NG_LIST || path == HOUSE_AD || path == WALL)
      received.push_back(path + " " + request.keys());
  }
  const std::string rectangle =
      "/ad/quon/quon_600_500.php app_id c_h c_w s_h s_w d_h d_w width v_no airVer platform xram ad_id";
  EXPECT_THAT(
      received,
      ElementsAre("/api_v1/ad_ng_list.php xram", rectangle,
                  "/app_cm/300x250_disp_ver2.php app_id d_h d_w v_no airVer platform xram",
                  "/ad/quon/quon_fotter.php app_id c_h c_w s_h s_w d_h d_w v_no airVer platform xram ad_id",
                  rectangle, "/prof/index_ver3.php app_id v_no width height airVer platform xram"));
  // The substring ends at "xram=", which leaves that value open, while v_no is taken from the
  // running game.
  EXPECT_THAT(game.server.requests(BANNER).at(0).target,
              testing::HasSubstr("?app_id=164&c_h=2400&c_w=1080&s_h=1120&s_w=640&d_h=1270&d_w=640&v_no=" +
                                 game.main().vNo + "&airVer=1&platform=native&xram="));
}

// The count of 2 after the stop covers two quiet periods at once: five suspended minutes and two
// stopped ones, neither of which may send a request. Resuming shows the view again without a new
// load.
TEST(Slot, ReloadsEveryMinuteButNotWhileStoppedOrSuspended) {
  Game game;
  game.startBanner();
  // The load is still missing at 59,000 ms and must be there at 60,000 ms.
  game.app.wait(59'000);
  EXPECT_EQ(game.count(BANNER), 1u);
  game.app.wait(1000);
  EXPECT_EQ(game.count(BANNER), 2u);
  EXPECT_THAT(game.views(), OnlyOver(BANNER_AREA));

  game.app.runtime().deactivate();
  EXPECT_THAT(game.views(), IsEmpty());
  game.app.wait(300'000);
  game.app.runtime().activate();
  EXPECT_THAT(game.views(), OnlyOver(BANNER_AREA));

  game.banner()._stop();
  game.app.wait(120'000);
  EXPECT_THAT(game.views(), IsEmpty());
  EXPECT_EQ(game.count(BANNER), 2u);
  game.goTo(SceneId::TITLE);
  EXPECT_EQ(game.count(BANNER), 3u) << "the title refreshes a page that has grown old";
}

// Every case has a game of its own. While the answer is bad, the view stays hidden and sinsaCheck
// is false; the first good page turns both round.
TEST(Slot, StaysHiddenOnABadAnswerAndRetriesAtEveryTick) {
  for (const Answer& answer : {Answer::failure(404), Answer::failure(500), Answer::garbage(),
                               Answer::endless(), Answer::cut(), Answer::page(""), Answer::page("404"),
                               Answer::page("A Notebook"), Answer::page("ページがありません")}) {
    SCOPED_TRACE(answer.body.substr(0, 40));
    Game game;
    game.server.script("/ad/", answer);
    game.startBanner();
    // The count is taken after the start, so the test depends only on the two retries that fall
    // into the next 20 seconds, one every 10 seconds.
    const auto before = game.count(BANNER);
    game.app.wait(20'000);
    EXPECT_EQ(game.count(BANNER), before + 2);
    EXPECT_THAT(game.views(), IsEmpty());
    EXPECT_FALSE(game.ads().sinsaCheck());

    // With the server back to its normal answer, the next 10-second tick has to bring the banner
    // without any call from the test.
    game.server.unscript("/ad/");
    game.app.wait(10'000);
    EXPECT_THAT(game.views(), OnlyOver(BANNER_AREA));
    EXPECT_TRUE(game.ads().sinsaCheck());
  }
}

// The second call comes at 4,999 ms and must not start another load. The wait of 1.001 ms then
// takes the clock to 5,000.001 ms, just past the limit, where the next call may replace the
// hanging one.
TEST(Slot, LeavesAHangingLoadAloneForFiveSeconds) {
  Game game;
  game.server.script(BANNER, Answer::hang());
  game.app.step();
  game.banner()._reload();
  game.app.wait(4999);
  game.banner()._reload();
  game.app.wait(1.001);
  EXPECT_EQ(game.count(BANNER), 1u);
  game.banner()._reload();
  game.app.step();
  EXPECT_EQ(game.count(BANNER), 2u);
}

// A slot without a place ignores _start and reports that it has not started, whereas a period of
// 29, one below the limit, already makes the constructor throw.
TEST(Slot, NeedsAPlaceAndAReloadPeriodOfThirtySeconds) {
  Game game;
  game.openTitle();
  game.main().ad_rectan_600->_start();
  EXPECT_FALSE(game.main().ad_rectan_600->is_start());
  EXPECT_THROW(Ad(game.main(), game.ads(), "", 29, 1, 1), rt::Error);
}

// A link that matches an entry of the list stays in the view, and any other web link goes to the
// browser. Entries are parted by \r\n and trimmed, so " /apps/ " matches /apps/ame, while a bare
// \n leaves "x.example" and "/apps/" joined as one entry that matches nothing. A blank entry among
// others matches nothing either, but a list with only blanks keeps links inside.
TEST(Slot, TheClickRule) {
  enum Outcome { BROWSER, INSIDE, NOTHING };
  const struct {
    const char *ngList, *target;
    Outcome outcome;
  } cases[]{
      {"/inside/", "/apps/ame", BROWSER},
      {"x.example\r\n\r\n /apps/ \r\n", "/apps/ame", INSIDE},
      {"x.example\r\n \r\ny.example", "/apps/ame", BROWSER},
      {"x.example\n/apps/", "/apps/ame", BROWSER},
      {" \r\n", "/apps/ame", INSIDE},
      {"/inside/", "", INSIDE},
      {"/inside/", "file:///etc/passwd", NOTHING},
      {"/inside/", "tel:0120", NOTHING},
  };
  for (const auto& [ngList, target, outcome] : cases) {
    SCOPED_TRACE(std::string(ngList) + " " + target);
    Game game;
    // Both answers have to be in place before the banner starts, because the start fetches them.
    game.server.script(NG_LIST, Answer::text(ngList));
    game.server.script(BANNER, linkTo(target));
    game.startBanner();
    // The desktop's id has blanks, and the rule compares addresses letter for letter.
    EXPECT_EQ(game.server.requests(BANNER).at(0).value("ad_id"), "windows%20dummy%20ad_id");
    int clicks = 0;
    const auto listener =
        game.banner().onEvent.connect([&](Ad::Event event) { clicks += event == Ad::Event::CLICK; });
    // The requests of the start are dropped, so the count after the tap holds only what the tap
    // itself caused.
    game.server.forgetRequests();
    game.tapBanner();
    EXPECT_EQ(clicks, outcome == BROWSER);
    // The vector holds as many copies of the address as there were clicks, so zero clicks demand
    // that the browser was not opened at all.
    EXPECT_EQ(game.app.platform().openedUrls, std::vector(clicks, game.server.url(target)));
    EXPECT_EQ(game.count(""), outcome == INSIDE);
  }
}

// The first tap moves the view to /inside/, and the second follows the link on that page. Both
// load in the view, so its location ends at /apps/ame and the browser gets nothing.
TEST(Slot, OnceTheViewHasMovedOnEveryLinkStaysInside) {
  Game game;
  game.server.script(BANNER, linkTo("/inside/"));
  game.server.script("/inside/", linkTo("/apps/ame"));
  game.startBanner();
  game.tapBanner();
  game.tapBanner();
  EXPECT_EQ(game.banner().webView()->location(), game.server.url("/apps/ame"));
  EXPECT_THAT(game.app.platform().openedUrls, IsEmpty());
}

TEST(Slot, AVideoOnIosClearsEveryViewUntilItEnds) {
  Game game(rt::DeviceKind::IOS);
  game.startBanner();
  game.ads().interAdMC->setChudanFukkiOn(true);
  game.main().sceneController->pushCnt = 0;
  game.ads()._start_jishaWall();
  game.app.step();
  game.ads()._videoStart();
  // The absence is as long as the game's own limit for a long one, so the checks after the video
  // prove that it causes neither a restart nor an interstitial.
  game.app.leaveFor(MainShori::LONG_ABSENCE_SEC);
  EXPECT_TRUE(game.main().chudanFlg);
  EXPECT_EQ(game.app.runtime().stage.overlay.numChildren(), 0);

  game.server.forgetRequests();
  game.ads()._videoEnd();
  game.app.step();
  EXPECT_FALSE(game.main().sceneController->isLoading()) << "no restart";
  EXPECT_THAT(game.views(), OnlyOver((rt::Rect{0, 1095, 640, 100}))) << "no interstitial";
  EXPECT_EQ(game.count("/ad/"), 1u) << "only the started slot loads";
}

TEST(NgList, IsRetriedInTheTimersRhythmUntilItArrivesAndServesTheNextRun) {
  Game game;
  game.server.script(NG_LIST, Answer::hang());
  // Takes a time on the loop's clock, not a duration: at 24.9 s a call with 25.1 waits only 200
  // ms. The times must therefore rise from call to call.
  const auto requestsAt = [&](double seconds) {
    game.app.wait(seconds * 1000 - game.app.runtime().loop.now());
    return game.count(NG_LIST);
  };
  EXPECT_EQ(requestsAt(24.9), 1u);
  EXPECT_EQ(requestsAt(25.1), 2u);
  EXPECT_EQ(requestsAt(39.9), 2u);
  // The request of second 25 is still hanging and stays unanswered, so the list remains empty
  // until the retry at second 40 gets this text. After that no further request follows.
  game.server.script(NG_LIST, Answer::text("a\r\n\r\nb\r\n"));
  EXPECT_THAT(game.ads().adNG.get_ng_list(), IsEmpty());
  EXPECT_EQ(requestsAt(40.1), 3u);
  EXPECT_EQ(requestsAt(100), 3u);
  // The blank line in the middle is kept as an empty entry, but the line end after "b" adds none.
  EXPECT_THAT(game.ads().adNG.get_ng_list(), ElementsAre("a", "", "b"));

  // Neither a failed answer nor a blank one may replace the list that the earlier run saved.
  for (const Answer& answer : {Answer::failure(500), Answer::text(" \r\n")}) {
    game.server.script(NG_LIST, answer);
    game.app.restart();
    game.app.step();
    EXPECT_THAT(game.ads().adNG.get_ng_list(), ElementsAre("a", "", "b"));
  }
}

// The failure falls into the 100 seconds away. The retry is counted from the resume: none after
// 14.9 seconds, one by 15.1.
TEST(NgList, AFailureWhileSuspendedWaitsForTheResume) {
  Game game;
  game.server.script(NG_LIST, Answer::failure(500));
  game.app.leaveFor(100);
  game.app.wait(14'900);
  EXPECT_EQ(game.count(NG_LIST), 1u);
  game.app.wait(200);
  EXPECT_EQ(game.count(NG_LIST), 2u);
}

}  // namespace
}  // namespace quonta::test
