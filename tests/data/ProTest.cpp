/*
 * Completes stages, sets unlocks and switches, and reads the progress back, mostly after a restart
 * so that only saved values can answer. The states of all 50 stages are compared as one string of
 * digits, in which 0 is locked, 1 is waiting and 3 is completed. The stage tables have to be
 * loaded after every launch before the progress can be read.
 */
#include "data/Pro.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/MySqlLite.h"
#include "support/App.h"

namespace quonta::test {
namespace {

using enum StageStat;

class ProTest : public testing::Test {
 protected:
  ProTest() { app.main()._tables->loadStageData(); }

  // The main object is asked for at each call, so the result also fits the run after a restart.
  Pro& pro() { return *app.main().pro; }
  SaveData& saved() { return app.main().so->data; }
  void restart() {
    app.restart();
    app.main()._tables->loadStageData();
  }
  /// Reveals the stage as the book does, and completes it.
  void clear(int stageNo) {
    // The clear flag carries no stage number, so the stage must be selected first; the loop then
    // does the completing and saving.
    pro().changeStageStat(stageNo, STEP_TAIKI);
    pro().setSelectStageNo(stageNo);
    pro().setStageClearFlg();
    pro()._loop();
  }
  /// One digit for each stage.
  std::string states() {
    std::string digits;
    for (int no = 1; no <= Pro::STAGE_MAX; ++no) digits += std::to_string(int(pro().getStageStatFlg(no)));
    return digits;
  }
  // Takes at most 50 digits, since a longer string would make the unsigned difference wrap.
  static std::string lockedAfter(std::string digits) { return digits.append(50 - digits.size(), '0'); }

  App app;
};

TEST_F(ProTest, WholeGameInOrderWithARestartAfterEveryStage) {
  EXPECT_EQ(states(), lockedAfter("2"));
  EXPECT_TRUE(pro().getTutorialFlg());
  for (int no = 1; no <= 50; ++no) {
    clear(no);
    restart();
    // Three stages wait ahead, but never the last one early: after 47 stages only 48 and 49 wait,
    // after 48 only 49, and stage 50 opens once 49 is done.
    const int waiting = no < 49 ? std::min(3, 49 - no) : 50 - no;
    ASSERT_EQ(states(), lockedAfter(std::string(no, '3') + std::string(waiting, '1')));
    EXPECT_FALSE(pro().getTutorialFlg());
    EXPECT_EQ(pro().getLastStageNo(), no);
    EXPECT_EQ(pro().getLastOpenNum(), std::max(49 - no, 0));
    EXPECT_EQ(pro().getReviewTiming(), no >= 3);
  }
}

// Stage 50 stays locked with 48 stages completed and opens only when the skipped second one
// follows.
TEST_F(ProTest, LastStageWaitsForAStageThatWasPutOff) {
  for (int no = 1; no <= 49; ++no) {
    if (no != 2) clear(no);
  }
  EXPECT_EQ(states(), "31" + std::string(47, '3') + "0");
  clear(2);
  EXPECT_EQ(states(), std::string(49, '3') + "1");
}

TEST_F(ProTest, ReplaysAndStepsOutOfTurnChangeNothing) {
  clear(1);
  // Lowered by hand to show that a replay raises the flag again, even though the states stay as
  // they are.
  pro().stageClearFlg = false;
  clear(1);
  EXPECT_TRUE(pro().stageClearFlg);
  // Stage 9 is still locked, stage 2 would skip a step and stage 1 would go back, so all three
  // calls are ignored.
  clear(9);
  pro().changeStageStat(2, STEP_CLEAR);
  pro().changeStageStat(1, STEP_TAIKI);
  EXPECT_EQ(states(), lockedAfter("3111"));
}

TEST_F(ProTest, UnlocksAndSwitchesAreSavedAtOnceAndTheRestByTheLoop) {
  pro().setHintKaihoFlg(6);
  pro().setAnserKaihoFlg(7);
  pro().setReviewFlg(Pro::REVIEW_NEVER);
  pro().setAllClearEffectFlg();
  restart();
  EXPECT_TRUE(pro().getHintKaihoFlg(6) && pro().getAnserKaihoFlg(7));
  EXPECT_FALSE(pro().getHintKaihoFlg(7) || pro().getAnserKaihoFlg(6));
  EXPECT_EQ(saved()["hintKaihoArr"].at(35), "1") << "stage 6 has save number 35";
  EXPECT_EQ(saved()["hintKaihoArr"].at(6), "0");
  // No loop ran before the restart, so this switch was lost; the clears below run the loop, and
  // then it is kept.
  EXPECT_FALSE(pro().getAllClearEffectFlg());

  pro().setReviewFlg(Pro::REVIEW_NEVER);
  pro().setAllClearEffectFlg();
  for (int no : {1, 2, 3}) clear(no);
  restart();
  EXPECT_TRUE(pro().getAllClearEffectFlg());
  EXPECT_FALSE(pro().getReviewTiming());

  {
    const rt::Clip notice("ErrorNotice");
    rt::Clip& twoFrames = notice.child("_errBtn._plateMC");
    pro().changeSoundBgmFlg(twoFrames);
    EXPECT_EQ(twoFrames.currentFrame(), 2);
  }
  restart();
  EXPECT_FALSE(pro().getSoundBgmFlg());
  EXPECT_TRUE(pro().getSoundSeFlg());
}

// The plain restart leaves the tables unloaded, so this save happens while the progress is still
// unknown.
TEST_F(ProTest, SaveBeforeTheProgressIsLoadedDoesNotWipeIt) {
  clear(1);
  app.restart();
  pro().setSelectStageNo(2);
  pro()._loop();
  restart();
  EXPECT_EQ(states(), lockedAfter("3111"));
}

TEST_F(ProTest, OddSavedValuesAreTamed) {
  saved()["lastStageNo"] = 57;
  // The first element belongs to no stage. The others become 3 for 9, which is too high, 0 for the
  // text and for -1, and 2 unchanged.
  saved()["stageStatArr"] = SaveValue::List{{"", 9, "x", -1, 2}};
  saved()["hintKaihoArr"] = "no array";
  app.main().so->flush();
  restart();
  EXPECT_EQ(pro().getLastStageNo(), 50);
  EXPECT_EQ(states(), lockedAfter("3002"));
  pro().setHintKaihoFlg(4);
  restart();
  EXPECT_TRUE(pro().getHintKaihoFlg(4));
}

// The edge is half the height beyond 1120, upwards and cut to a whole number: 1195 gives -37.
// Beyond 1270 it stays at -75.
TEST_F(ProTest, TopEdgeFollowsTheVisibleHeight) {
  for (const auto& [height, top] : {std::pair{1120, 0}, {1195, -37}, {1270, -75}, {1400, -75}}) {
    app.main().displayHeight = height;
    EXPECT_EQ(pro().getStdY(), top);
  }
}

}  // namespace
}  // namespace quonta::test
