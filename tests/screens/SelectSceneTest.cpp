/*
 * Opens the stage book with a chosen number of cleared stages and checks its pages, photographs,
 * reveals, page turns and messages. The fixture runs a whole app: open() prepares the progress and
 * enters the scene, and settle() then waits until the book takes input. Tests that look at the
 * reveal itself skip settle(), because by then it is over. A photograph is addressed by its place
 * on the page, four to a page, so stage 5 is place 1 of page 2.
 */
#include "screens/SelectScene.h"

#include "Progress.h"
#include "runtime/display/TextField.h"

namespace quonta::test {
namespace {

using enum StageStat;

constexpr int REVEAL_FRAMES = 56;
constexpr double CURL_MS = 650;

class Book : public testing::Test {
 protected:
  /// Clears so many stages and opens the book as if coming from `lastStageNo`; no frame of it has run.
  void open(int cleared, int lastStageNo) {
    BlankScene::replaceGame(app);
    clearUpTo(app, cleared);
    // Comes after clearUpTo, because each clear recorded there also selects its stage.
    pro().setSelectStageNo(lastStageNo);
    enter();
  }
  void enter() {
    auto& scenes = *app.main().sceneController;
    scenes.toScene(SceneId::SELECT);
    // Stops as soon as the scene is the current one, while the transition may still cover it, so
    // callers can watch the first frames.
    ASSERT_TRUE(app.headless().stepUntil([&] { return scenes.getStartClass() == SceneId::SELECT; }));
  }
  /// Until the transition is gone and the page's reveal or message is over.
  void settle() {
    ASSERT_TRUE(app.waitForScene(SceneId::SELECT));
    ASSERT_TRUE(app.headless().stepUntil([this] { return takesInput(); }));
  }

  Pro& pro() { return *app.main().pro; }
  const BookFlipManager& book() { return app.scene<SelectScene>().book(); }
  rt::Clip& arrow(const char* name) { return app.scene().child(name); }
  // With 13 pages at least one arrow has somewhere to lead on each of them, so both being hidden
  // means that the book is busy.
  bool takesInput() { return arrow("_leftBtn").visible || arrow("_rightBtn").visible; }

  // Children that are put away stay in the book with visible off, so the type alone would find too
  // many.
  template <class T>
  std::vector<T*> shown() {
    std::vector<T*> found;
    for (const auto& child : book().children()) {
      if (auto* object = dynamic_cast<T*>(child.get()); object && object->visible) found.push_back(object);
    }
    return found;
  }
  // During a turn this can still be the page being left; at() throws if no page is visible.
  SelectPageMC& page() { return *shown<SelectPageMC>().at(0); }
  PagePhotoMC& photo(int place) { return page().child<PagePhotoMC>("_photo" + std::to_string(place) + "MC"); }
  // Joins the tens and ones fields, as in "49 " and the title.
  std::string caption(int place) {
    const auto text = [&](const char* name) { return photo(place).field(name).text(); };
    return text("_noZyuTxt") + text("_noItiTxt") + " " + text("_stageTitleTxt");
  }

  App app;
};

TEST_F(Book, OpensAtThePageOfTheStageChosenLast) {
  clearUpTo(app, 1);
  // The page is (stageNo - 1) / 4 + 1 in whole numbers: 4 gives 1, 5 gives 2 and 50 gives 13.
  for (const auto& [stageNo, pageNo] : {std::pair{1, 1}, {4, 1}, {5, 2}, {24, 6}, {25, 7}, {50, 13}}) {
    pro().setSelectStageNo(stageNo);
    enter();
    EXPECT_EQ(page().field("_noTxt").text(), "- " + std::to_string(pageNo) + " -");
    EXPECT_EQ(arrow("_leftBtn").visible, pageNo > 1);
    EXPECT_EQ(arrow("_rightBtn").visible, pageNo < 13);
  }
}

TEST_F(Book, RevealsWaitingStagesTogetherDropsInputMeanwhileAndSavesAfterwards) {
  open(1, 1);
  ASSERT_TRUE(app.headless().stepUntil([this] { return !takesInput(); }, 2));
  const auto start = app.runtime().loop.frameCount();
  EXPECT_FALSE(photo(1).getIsDissolve());
  EXPECT_TRUE(photo(1).child("_clearMarkMC").visible);
  for (int place : {2, 3, 4}) EXPECT_TRUE(photo(place).getIsDissolve());

  app.step(20);
  // Falls 20 frames into the reveal and must neither enter the stage nor change the reveal's
  // length, which is counted below.
  app.tap(photo(2));
  settle();
  EXPECT_EQ(app.runtime().loop.frameCount() - start, REVEAL_FRAMES);
  EXPECT_FALSE(photo(2).child("_padlockMC").visible);

  // One more frame before the restart lets the book save; the state is then read back from
  // storage.
  app.step();
  app.restart();
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
  EXPECT_EQ(pro().getStageStatFlg(4), STEP_TAIKI);
}

TEST_F(Book, EntersOpenStagesButNotLockedOnes) {
  open(2, 5);
  settle();
  // Place 2 is stage 6, still locked after two clears, while place 1 is stage 5, which they have
  // opened.
  app.tap(photo(2));
  app.step();
  ASSERT_EQ(app.main().sceneController->getStartClass(), SceneId::SELECT);
  app.tap(photo(1));
  EXPECT_TRUE(app.waitForScene(SceneId::GAME));
  EXPECT_EQ(pro().getStageSelectNo(), 5);
}

TEST_F(Book, AWaitingStageTappedWhileThePageTurnsIsOpenedSoThatItsClearCounts) {
  open(2, 1);
  settle();
  app.tap(arrow("_rightBtn"));
  // 480 of the curl's 650 ms: the page is still turning and stage 5 has not been revealed, as the
  // two asserts make sure.
  app.wait(480);
  ASSERT_TRUE(book().getIsStat());
  ASSERT_EQ(pro().getStageStatFlg(5), STEP_KAIHO_TAIKI);
  app.tap(photo(1));
  ASSERT_TRUE(app.waitForScene(SceneId::GAME));
  // This clear counts only if entering the stage had opened it first.
  pro().setStageClearFlg();
  EXPECT_EQ(pro().getStageStatFlg(5), STEP_CLEAR);
}

TEST_F(Book, TurnsOverlapOneWayAndRefuseTheOther) {
  open(20, 1);
  settle();
  app.tap(arrow("_rightBtn"));
  app.tap(arrow("_rightBtn"));
  app.tap(arrow("_leftBtn"));
  // Both taps to the right count at once, from 1 to 3, and the one to the left is dropped.
  EXPECT_EQ(book().getPageNo(), 3);
  EXPECT_EQ(shown<BookFlip>().size(), 2u);
  app.wait(CURL_MS);
  EXPECT_FALSE(book().getIsStat());

  app.tap(arrow("_leftBtn"));
  EXPECT_EQ(book().getPageNo(), 2);
  // Turning back, the page number changes at once, but page 3 stays the visible page until the
  // curl has ended.
  EXPECT_EQ(page().field("_noTxt").text(), "- 3 -");
  app.wait(CURL_MS);
  EXPECT_EQ(page().field("_noTxt").text(), "- 2 -");
  EXPECT_EQ(shown<SelectPageMC>().size(), 1u);
  EXPECT_TRUE(shown<PageCurl>().empty());
}

TEST_F(Book, OnlyAQuickLongSwipeTurnsAndItDoesNotEnterTheStageUnderIt) {
  open(20, 5);
  settle();
  // The rows run in order on one book, starting at page 2, so each pageNo builds on the row
  // before. A swipe of 80 or one of 200 over 8 frames does nothing; 160 within 2 frames turns.
  const struct {
    rt::Point from, to;
    int frames, pageNo;
  } swipes[] = {
      {{400, 100}, {320, 100}, 2, 2},  // not far enough
      {{400, 100}, {200, 100}, 8, 2},  // too slow
      {{260, 300}, {100, 300}, 2, 3},  // within one photo
      {{100, 300}, {260, 300}, 2, 2},
  };
  for (const auto& [from, to, frames, pageNo] : swipes) {
    app.headless().drag(from, to, frames);
    app.wait(CURL_MS);
    EXPECT_EQ(book().getPageNo(), pageNo) << from.x << " to " << to.x;
  }
}

TEST_F(Book, TheLastStageKeepsItsNameBackAndCountsTheBoxesLeft) {
  open(46, 49);
  EXPECT_EQ(caption(1), "49 " + app.main()._tables->getStageName(49));
  EXPECT_FALSE(photo(1).child("_tagMC").visible);
  EXPECT_EQ(caption(2), "?? ???");
  // Stages 47, 48 and 49 are still to be cleared, which makes three.
  EXPECT_EQ(photo(2).field("_tagMC._nokoriHakoNumTxt").text(), "あと 3箱");
  // Stage 50 is the last, so places 3 and 4 of page 13 have nothing to show.
  EXPECT_FALSE(photo(3).visible || photo(4).visible || page().child("_messageMC").visible);

  for (int stageNo : {47, 48, 49}) clearStage(app, stageNo);
  enter();
  EXPECT_EQ(caption(2), "50 " + app.main()._tables->getStageName(50));
  EXPECT_FALSE(photo(2).child("_tagMC").visible);
}

TEST_F(Book, WritesTheAllClearMessageOnce) {
  open(50, 50);
  app.step(5);
  EXPECT_TRUE(page().child("_messageMC").isPlaying());
  EXPECT_FALSE(takesInput());
  settle();

  enter();
  // On the second visit the message is simply there, and input is taken without waiting for it to
  // be written.
  app.step(2);
  EXPECT_TRUE(page().child("_messageMC").visible);
  EXPECT_FALSE(page().checkIsClearEffect());
  EXPECT_TRUE(takesInput());
}

TEST_F(Book, EveryTitleFitsItsPhotograph) {
  // With 49 cleared, stage 50 shows its real name and not the question marks, so that its width is
  // tested too.
  clearUpTo(app, 49);
  PagePhotoMC print;
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    print.changeHako(stageNo);
    const auto& title = print.field("_stageTitleTxt");
    EXPECT_LE(title.textWidth(), title.box().width) << title.text();
  }
}

TEST_F(Book, TheFlapIsTheMirrorImageOfWhatLiesBeyondTheFold) {
  BookFlipBack flap(640, 1120);
  flap.nextPage();
  const auto place = [&](rt::Point onPage) { return flap.children().at(0)->localToGlobal(onPage); };
  // Two points on the fold, which a mirror image leaves where they are.
  for (const rt::Point onFold : {rt::Point{1830.5, 0}, {495.8, 1120}}) {
    EXPECT_LT(rt::distance(place(onFold), onFold), 0.2);
  }
  // The page's corner lies 144.2 to the right of the fold's lower point. Its image lies 25 right
  // and 142 up from that point, again 144.2 away.
  EXPECT_LT(rt::distance(place({640, 1120}), {520.8, 978}), 0.2);
}

}  // namespace
}  // namespace quonta::test
