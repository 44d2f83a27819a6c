/*
 * Records taps and acts on them once a frame. `_start` loads the tables, requests ads, fits the
 * layout and has `registerButtons` attach listeners that only note a button in `buttonFlg_`;
 * `play_loop` runs the pop-ups, then takes that note and carries it out. `startGame` ends this by
 * setting `started_`, after which the loop does nothing more.
 */
#include "screens/TitleScene.h"

#include <utility>

#include "ads/AdManager.h"
#include "data/Pro.h"
#include "data/SoundMaster.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyUtil.h"
#include "frame/SceneController.h"
#include "frame/Tutility.h"
#include "runtime/clip/Library.h"
#include "runtime/display/TextField.h"

namespace quonta {
namespace {

constexpr double PRESS_SCALE = 0.9;
constexpr int TUTORIAL_STAGE = 1;
constexpr const char* PRIVACY_PATH = "/app_p/privacy.html";

// Nothing here refers to this object; its constructor does its work during static initialisation.
const rt::ClassRegistration<TitleScene> registration{"TitleScene"};

}  // namespace

TitleScene::TitleScene() : Scene("TitleScene"), main(Main::getInstance()) {}

void TitleScene::_start() {
  main._tables->loadStageData();
  main._tables->loadScenarioData();
  startLoop();
  main.sceneController->push_display();
  if (main.adManager->zengamenCnt == 0) main.adManager->_start_jishaZengamen();
  // Loaded ahead, so that the stage and the result sheet have their ads at once.
  main.ad_fotter->_reload_sec_over();
  main.ad_rectan_600->_reload_sec_over();

  // With a `getStdY` of -40 the header moves up by 40 and the footer down by 40; with 0 both stay
  // put.
  const int saHeight = -main.pro->getStdY();
  child("_headerMC").y -= saHeight;
  child("_footerMC").y += saHeight;
  registerButtons();
  main.soundMaster->playBGM("BGM_SCENARIO");

  auto& testModeTxt = field("_testModeTxt");
  testModeTxt.setText("テストモード：" + std::to_string(main.TEST_MODE));
  testModeTxt.visible = main.TEST_MODE;

  showOnePose("_quonta", QUONTA_MAX);
  showOnePose("_neko", NEKO_MAX);
  Tutility::toEnabled(child("_obiMC"), false);
  raise(child("_obiMC"));
}

void TitleScene::registerButtons() {
  const auto latch = [this](std::string_view path, Button button) {
    // `button` is captured by value because the listener runs after `latch` has returned. Of two
    // taps noted before the next frame, the later one counts.
    main.buttonManager->addEventListenerDownUp(
        child(path), [this, button] { buttonFlg_ = button; }, PRESS_SCALE);
  };
  latch("_headerMC._priBtn", Button::PRI);
  latch("_footerMC._shareBtn", Button::SHARE);
  latch("_footerMC._sintyakuBtn", Button::SINTYAKU);
  latch("_footerMC._osusumeBtn", Button::OSUSUME);
  latch("_startBtn", Button::START);
  main.buttonManager->changeSoundEfect(child("_startBtn"), "");
}

void TitleScene::showOnePose(const std::string& prefix, int count) {
  const int drawn = MyUtil::xGetRandom(1, count);
  // Once the story is over, both have left the shop.
  const bool atHome = main.pro->getStageStatFlg(Pro::STAGE_MAX) != StageStat::STEP_CLEAR;
  for (int i = 1; i <= count; ++i) {
    // Clips are numbered from 1: with 5 poses and a draw of 3, only `_quonta3MC` can show.
    auto& figure = child(prefix + std::to_string(i) + "MC");
    figure.visible = atHome && i == drawn;
    Tutility::toEnabled(figure, false);
  }
}

void TitleScene::play_loop() {
  // The scene change has been asked for by now, so a further tap must not ask again.
  if (started_) return;
  pops_.play_loop();
  // Clearing the note while reading it makes one tap act once.
  switch (std::exchange(buttonFlg_, Button::NONE)) {
    case Button::PRI: openPrivacyPage(); break;
    case Button::START: startGame(); break;
    case Button::SHARE: pops_.openShare(); break;
    case Button::SINTYAKU: pops_.openLine(); break;
    case Button::OSUSUME: main.adManager->_start_jishaWall(); break;
    case Button::NONE: break;
  }
}

void TitleScene::openPrivacyPage() const {
  const std::string& host = main.settings.privacy_domain;
  if (!host.empty()) MyUtil::webOpen("http://" + host + PRIVACY_PATH);
}

// Leaving a scene cuts its sounds, so the button's own starts after the change.
void TitleScene::startGame() {
  started_ = true;
  if (main.pro->getTutorialFlg()) {
    // Set before the scene change, which carries no stage number itself.
    main.pro->setSelectStageNo(TUTORIAL_STAGE);
    main.sceneController->toScene(SceneId::GAME);
    main.soundMaster->playSE("SE_SELECT_START");
    main.soundMaster->stopFadeBGM();
  } else {
    main.sceneController->toScene(SceneId::SELECT);
    main.soundMaster->playSE("SE_TAP");
  }
}

void TitleScene::_remove() {
  Scene::_remove();
  main.soundMaster->stopSEAll();
}

void TitleScene::_taiki() {
  Scene::_taiki();
  // The music is stopped here, while the code in `_remove` stops just the sound effects.
  main.soundMaster->stopBGM();
}

}  // namespace quonta
