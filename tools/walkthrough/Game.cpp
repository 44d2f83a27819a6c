/*
 * Starts the game headless and steps it until the title scene begins, then lets a walkthrough find
 * a stage by its tag, set up the save for it and read its script. The constructor does the
 * waiting, so whoever holds a `Game` can use its tables and progress at once. Whatever cannot be
 * found or reached ends in a `Failure`.
 */
#include "walkthrough/Game.h"

#include "data/Pro.h"
#include "frame/SceneController.h"
#include "walkthrough/Hand.h"

namespace quonta::walkthrough {

Game::Game(const std::string& packageDir, const rt::Device& device, int drawingThreads)
    : headless(packageDir, storage_.path(), device, 1, drawingThreads),
      main(headless.runtime.stage.content.add<Main>()) {
  // The title loads the tables and the progress.
  if (!headless.stepUntil([this] { return main.sceneController->getStartClass() == SceneId::TITLE; })) {
    throw Failure("the title never starts");
  }
}

// Members are destroyed after this body runs, so `main` leaves its parent while `headless` and the
// stage in it still exist.
Game::~Game() { main.removeFromParent(); }

int Game::stageNoOf(const std::string& tag) {
  for (int stageNo = 1; stageNo <= Pro::STAGE_MAX; ++stageNo) {
    if (main._tables->getStageTag(stageNo) == tag) return stageNo;
  }
  throw Failure("no stage has the tag " + tag);
}

void prepareSave(Main& main, int stageNo) {
  Pro& pro = *main.pro;
  pro.changeStageStat(1, StageStat::STEP_CLEAR);
  pro.tutorialEnd();
  pro.changeStageStat(stageNo, StageStat::STEP_KAIHO_TAIKI);
  for (int no = 1; no <= Pro::STAGE_MAX; ++no) pro.changeStageStat(no, StageStat::STEP_TAIKI);
  pro.setSelectStageNo(stageNo);
  if (!rt::runtime().device.isWindows()) {
    pro.setHintKaihoFlg(stageNo);
    pro.setAnserKaihoFlg(stageNo);
  }
  pro._loop();
}

std::string readWalkthrough(const std::string& tag) {
  const std::string path = WALKTHROUGH_DIR "/" + tag + ".txt";
  if (const auto script = rt::readFile(path)) return *script;
  throw Failure("cannot read " + path);
}

}  // namespace quonta::walkthrough
