#include "screens/GameScene.h"

#include <utility>

#include "ads/AdManager.h"
#include "data/Pro.h"
#include "frame/BitmapDataMaster.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/Tutility.h"
#include "runtime/Runtime.h"
#include "runtime/clip/Library.h"
#include "runtime/render/RasterCache.h"
#include "screens/mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace quonta {
namespace {

// The frames on which the item-acquired animation stands still.
constexpr int ITEM_GET_HOLD_FIRST = 12;
constexpr int ITEM_GET_HOLD_LAST = 63;

const rt::ClassRegistration<GameScene> registration{"GameScene"};

rt::Clip& raised(rt::Clip& clip, int distance) {
  clip.y -= distance;
  return clip;
}

}  // namespace

GameScene::GameScene()
    : Scene("GameScene"),
      main(Main::getInstance()),
      saHeight_(-main.pro->getStdY()),
      kaiwaWindowMC_(child("_kaiwaWindowMC")),
      nextMC_(kaiwaWindowMC_.child("_nextMC")),
      itemGetMC_(child("_itemGetMC")),
      mushiMeganeMC_(child("_mushiMeganeMC")),
      sagyoBtn_(child("_sagyoBtn")),
      menuBtn_(raised(child("_menuBtn"), saHeight_)),
      fadeMC_(child("_fadeMC")),
      kuroFadeMC_(child("_kuroFadeMC")),
      item1MC_(child<ItemWakuMC>("_item1MC")),
      item2MC_(child<ItemWakuMC>("_item2MC")),
      swipeItemMC_(child<SwipeItemMC>("_swipeItemMC")),
      hakoPop_(child<HakoPop>("_hakoPop")),
      itemPop_(child<ItemPop>("_itemPop")),
      menuPop_(child<MenuPop>("_menuPop")),
      logHintPop_(child<LogHintPop>("_logHintPop")),
      dogaPop_(child<DogaPop>("_dogaPop")),
      resultPop_(child<ResultPop>("_resultPop")),
      header_(main, raised(child("_headerMC"), saHeight_), child("_headerFadeMC")),
      textWrite_(kaiwaWindowMC_.field("_kaiwaTxt"), main.fps) {
  layOut();
}

void GameScene::layOut() {
  for (const char* footer : {"_kaiwaWindowMC", "_item1MC", "_item2MC", "_itemGetMC", "_mushiMeganeMC"}) {
    child(footer).y += saHeight_;
  }
  for (const char* passive : {"_obiMC", "_itemGetMC", "_mushiMeganeMC"}) {
    Tutility::toEnabled(child(passive), false);
  }
  itemGetMC_.visible = mushiMeganeMC_.visible = sagyoBtn_.visible = false;
  itemGetMC_.addFrameScript(itemGetMC_.totalFrames(), [this] { itemGetMC_.visible = false; });
  menuBtn_.visible = !main.pro->getTutorialFlg();
  swipeItemMC_.upItemMC();
  textWrite_.clearText();
  closeTalkWindow();
}

void GameScene::_start() {
  selectNo_ = main.pro->getStageSelectNo();
  stageTag_ = main._tables->getStageTag(selectNo_);
  if (!addStageView()) return main.sceneController->toScene(SceneId::SELECT);
  // The loading clip still covers the shop for a few frames.
  child("_gameAreaMC").drawArtAhead();

  startLoop();
  listenToPointer();
  addButtons();
  header_.setStage(selectNo_, main._tables->getStageName(selectNo_));
  hakoPop_.setHako(stageTag_);
  for (int itemNo = 1;; ++itemNo) {
    auto picture = main.bitmapDataMaster->getItemBmp(ItemMC::pictureName(stageTag_, itemNo));
    if (!picture) break;
    itemPictures_.push_back(std::move(picture));
  }
  keepBoxDrawn();
  main.ad_fotter->_start();
  main.soundMaster->playSE("SE_TICK");
}

// The box's closed and open pictures and its views, for when the work button is pressed, what the view shows
// next, in its next step and beyond, the items' pictures, the drawer's pages, the hint's and the answer's
// pictures, and the controls and the talk window while they are hidden. Asked for again now and then, so
// that the cache keeps them over the talk's pictures that have gone by.
void GameScene::keepBoxDrawn() {
  const auto ask = [this] {
    hakoPop_.drawArtAhead(true);
    logHintPop_.drawArtAhead(true);
    for (const rt::Clip* hidden : {&kaiwaWindowMC_, &itemGetMC_}) hidden->drawArtAhead(true);
    // The last stage has no work button.
    if (!isLastStage()) sagyoBtn_.drawArtAhead(true);
    stageMC_->keepNextStepDrawn();
    stageMC_->drawComingArtAhead();
    for (const auto& picture : itemPictures_) picture->drawAhead();
    main.bitmapDataMaster->getHintBmp("HINT_" + stageTag_ + "_BMP")->drawAhead();
    main.bitmapDataMaster->getAnsBmp("ANS_" + stageTag_ + "_BMP")->drawAhead();
  };
  // All of it that is at hand is kept first: the room that a large view makes as it is asked for again would
  // otherwise be taken from the rest, such as the drawer's tabs, and they would be drawn again as they show.
  rt::runtime().rasters().keepingFirst(ask);
}

bool GameScene::addStageView() {
  const auto view = rt::Library::create<STAGE_BASE>("stage.STAGE_" + stageTag_);
  if (!view) return false;
  view->name = "_stageMC";
  child("_gameAreaMC").addChild(view);
  stageMC_ = view.get();
  view->_start();
  view->setEndBackBlack(main._tables->getStageEndBlack(selectNo_));
  view->chengeStep("scenario_1");
  return true;
}

void GameScene::addButtons() {
  const auto latch = [this](Button button) { return [this, button] { buttonFlg_ = button; }; };
  main.myClickManager->addEventListener(kaiwaWindowMC_.child("_hitAreaMC"), latch(Button::KAIWA));
  main.buttonManager->addEventListenerDownUp(menuBtn_, latch(Button::MENU), BasePop::PRESS_SCALE);
  menuPop_.setGameSceneOpenBtn(menuBtn_);

  main.buttonManager->addEventListenerDownUp(sagyoBtn_, latch(Button::SAGYO), BasePop::PRESS_SCALE);
  // The box pop-up has a sound of its own.
  main.buttonManager->changeSoundEfect(sagyoBtn_, "");
  if (!isLastStage()) {
    main.myClickManager->addEventListener(stageMC_->child("_sagyoHitAreaMC"), latch(Button::SAGYO));
  }
  showWorkControls(false);
}

void GameScene::_remove() {
  Scene::_remove();
  main.soundMaster->stopFadeBGM(600);
  main.soundMaster->stopSEAll();
}

void GameScene::_taiki() {
  Scene::_taiki();
  main.soundMaster->stopBGM();
}

void GameScene::play_loop() {
  // From the fade that ends the stage on, the box does not show again: what the ending shows has the room.
  if (stageStat_ != STEP_END && ++framesSinceKept_ >= main.fps * KEEP_DRAWN_SECONDS) {
    framesSinceKept_ = 0;
    keepBoxDrawn();
  }
  const Pointer pointer = std::exchange(mouseFlg_, Pointer::NONE);
  runFrame(std::exchange(buttonFlg_, Button::NONE), pointer);
  // A release that the frame dropped must not leave the item hanging in the air.
  if (pointer == Pointer::RELEASE) putBack();
}

void GameScene::runFrame(Button button, Pointer pointer) {
  if (!header_.tick() || !endFadeLoop()) return;

  logHintPop_.play_loop();
  if (button == Button::MENU) toggleMenu();
  menuPop_.play_loop();
  // The menu may just have left the scene, and the rest of the frame would start sounds and clips again.
  if (main.sceneController->getStartScene() != this) return;

  if (kuroFadeFlg_ != Fade::NONE) return kuroFadeLoop();
  if (!runStep()) return;

  if (button == Button::KAIWA && isTalking()) nextTalk();
  if (button == Button::SAGYO && stageStat_ == STEP_NAZOTOKI) hakoPop_.popOpen();

  if (pointer == Pointer::MOVE && swipeItemMC_.getItemStat()) return swipeItemMC_.setPosition(mousePoint_);
  if (pointer == Pointer::PRESS && stageStat_ == STEP_NAZOTOKI) pickUp();
  if (pointer == Pointer::RELEASE && stageStat_ == STEP_NAZOTOKI) release();
  main.pro->_loop();
}

void GameScene::toggleMenu() {
  if (!menuPop_.getStat()) {
    menuPop_.popOpen();
    menuBtn_.gotoAndStop(2);
  } else if (menuPop_.getAnimStat() == BasePop::STEP_END) {
    menuPop_.closeCommon();
    menuBtn_.gotoAndStop(1);
  }
}

bool GameScene::runStep() {
  switch (stageStat_) {
    case STEP_END: resultPop_.play_loop(); return false;
    case STEP_HEADER:
      if (header_.slideStep()) setScenario(1);
      return false;
    case STEP_NAZOTOKI: return nazotokiLoop();
    case STEP_TALK:
      textLoop();
      hakoPop_.play_loop(textWriteFlg_);
      break;
    case STEP_SCENARIO_1:
    case STEP_SCENARIO_3: textLoop(); break;
    case STEP_SCENARIO_2:
      textLoop();
      endingLoop();
      break;
    case STEP_LAST_STAGE: stageMC_->play_loop(); break;
  }
  return true;
}

bool GameScene::nazotokiLoop() {
  stageMC_->play_loop();
  const std::string firstAsked = std::exchange(stageMC_->changeStep1Tag, {});
  const std::string secondAsked = std::exchange(stageMC_->changeStep2Tag, {});
  if (!firstAsked.empty() || !secondAsked.empty()) setTalk(firstAsked.empty() ? secondAsked : firstAsked);

  const bool boxAnimates = hakoPop_.play_loop(textWriteFlg_);
  if (!hakoPop_.changeStepTag.empty()) {
    setTalk(std::exchange(hakoPop_.changeStepTag, {}));
    main.soundMaster->playSE("SE_TAP");
  }
  if (hakoPop_.itemGetFlg > 0) getItemMC(std::exchange(hakoPop_.itemGetFlg, 0), hakoPop_.itemGetFunction);
  if (std::exchange(hakoPop_.hakoUnionOkFlg, false)) itemPop_.changeItemUnionOkFlg();

  const bool itemAnimates = itemPop_.play_loop();
  if (std::exchange(itemPop_.popCloseFlg, false) && isTutorial()) {
    const int frame = itemGetMC_.currentFrame();
    if (frame >= ITEM_GET_HOLD_FIRST && frame <= ITEM_GET_HOLD_LAST) itemGetMC_.gotoAndPlay("ANIM_CLOSE");
  }
  itemPopFlgCatch();

  catchClear();
  return !boxAnimates && !itemAnimates;
}

void GameScene::changeStageStat(StageStep step) {
  oldStageStat_ = std::exchange(stageStat_, step);
  logHintPop_.changeStageStat(step);
}

bool GameScene::isLastStage() const { return selectNo_ == Pro::STAGE_MAX; }

bool GameScene::isTutorial() const { return stageTag_ == "NEKOKAN" && main.pro->getTutorialFlg(); }

}  // namespace quonta
