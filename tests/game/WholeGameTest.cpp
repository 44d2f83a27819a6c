/*
 * Plays the whole game in one run, stage after stage through a walkthrough player, on a single App
 * that is restarted before stages 7, 14, 21 and so on. Each round first checks the progress held
 * in Pro, so a stage that was not recorded shows up on entering the next one. After the last stage
 * it waits for the closing message and restarts once more to read the final flags.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Pro.h"
#include "screens/SelectScene.h"
#include "support/App.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {
namespace {

constexpr int STAGES_BETWEEN_RESTARTS = 7;

TEST(WholeGame, PlaysFromAnEmptySaveToTheAllClearMessageByPointerAlone) {
  App app;
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    if (stageNo % STAGES_BETWEEN_RESTARTS == 0) app.restart();
    if (stageNo == 1 || stageNo % STAGES_BETWEEN_RESTARTS == 0) {
      ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
    }
    const Pro& pro = *app.main().pro;
    const std::string tag = app.main()._tables->getStageTag(stageNo);
    SCOPED_TRACE(tag);
    // The count falls by one a stage and is 0 when the last stage is entered.
    ASSERT_EQ(pro.getLastOpenNum(), Pro::STAGE_MAX - stageNo);
    ASSERT_EQ(pro.getStageStatFlg(Pro::STAGE_MAX) == StageStat::STEP_MIKAIHO, stageNo < Pro::STAGE_MAX);
    ASSERT_FALSE(pro.getAllClearEffectFlg());

    walkthrough::Player player(app.headless(), app.main());
    try {
      walkthrough::playStage(player, stageNo, walkthrough::readWalkthrough(tag));
      player.leaveResult();
    } catch (const walkthrough::Failure& failure) {
      // FAIL also leaves the test, so no later stage runs on a broken state.
      FAIL() << failure.what();
    }
  }

  const auto& book = app.scene<SelectScene>().book();
  EXPECT_EQ(book.getPageNo(), SelectScene::PAGE_MAX);
  const auto messageIsWritten = [&] {
    return std::ranges::any_of(book.children(), [](const auto& page) {
      const auto* message = dynamic_cast<rt::Clip*>(page->asContainer()->find("_messageMC"));
      return message && message->isShown() && message->currentFrame() == message->totalFrames();
    });
  };
  // The message must still be unfinished here, or the wait below would prove nothing.
  EXPECT_FALSE(messageIsWritten());
  EXPECT_TRUE(app.headless().stepUntil(messageIsWritten));

  app.step(24);
  app.restart();
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
  EXPECT_TRUE(app.main().pro->getAllClearEffectFlg());
  EXPECT_TRUE(app.main().pro->checkInterConditions(Pro::STAGE_MAX));
}

}  // namespace
}  // namespace quonta::test
