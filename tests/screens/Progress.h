#pragma once

#include <gtest/gtest.h>

#include "data/Pro.h"
#include "support/App.h"

namespace quonta::test {

/// Records a clear as the stage screen would, opening the stage first if it still waits.
inline void clearStage(App& app, int stageNo) {
  Pro& pro = *app.main().pro;
  pro.changeStageStat(stageNo, StageStat::STEP_TAIKI);
  pro.setSelectStageNo(stageNo);
  pro.setStageClearFlg();
}

/// Starts the app and clears the stages up to that number; the title is showing.
inline void clearUpTo(App& app, int lastStageNo) {
  ASSERT_TRUE(app.waitForScene(SceneId::TITLE));
  for (int stageNo = 1; stageNo <= lastStageNo; ++stageNo) clearStage(app, stageNo);
}

/// Stands in for the stage screen, so that a test of the way there needs no stage's art.
class BlankScene : public Scene {
 public:
  static void replaceGame(App& app) {
    app.main().sceneController->registScence(SceneId::GAME, [] { return std::make_shared<BlankScene>(); });
  }
  void _start() override {}
  void play_loop() override {}
};

}  // namespace quonta::test
