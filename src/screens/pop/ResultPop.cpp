#include "screens/pop/ResultPop.h"

#include <utility>

#include "ads/AdManager.h"
#include "data/Pro.h"
#include "data/SoundMaster.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "frame/Tutility.h"
#include "runtime/clip/Library.h"
#include "runtime/display/TextField.h"

namespace quonta {
namespace {

constexpr double MOVE_FACTOR = 0.8;
constexpr double TAG_Y = 335;
constexpr double TAG_SLIDE = 563;
constexpr double HEADER_Y = 435;
constexpr rt::Point RISE{0, -255};
constexpr int DOGA_DELAY_FRAMES = 20;
constexpr double HEADER_FADE_STEP = 1.0 / 8;

int backgroundFrame(std::string_view mode) {
  if (mode == "scenario_3_horror") return 3;
  return mode == "scenario_3" ? 2 : 1;
}

const rt::ClassRegistration<ResultPop> registration{"ResultPop"};

}  // namespace

ResultPop::ResultPop()
    : BasePop("ResultPop"),
      headerMC_(dialogMC.child("_headerMC")),
      tagMC_(dialogMC.child("_tagMC")),
      logMC_(dialogMC.child("_logMC")),
      controls_{&dialogMC.child("_footerMC"), &dialogMC.child("_selectBtn"), &dialogMC.child("_logBtn"),
                &dialogMC.child("_adWakuMC")},
      tagEndX_(tagMC_.x),
      headerMove_(headerMC_, MOVE_FACTOR),
      tagMove_(tagMC_, MOVE_FACTOR),
      log_(logMC_, "_log") {
  for (const char* art : {"_headerMC", "_tagMC", "_adWakuMC"})
    Tutility::toEnabled(dialogMC.child(art), false);
  // The row along the foot keeps below the talk window, which moves down on a taller screen.
  for (const char* foot : {"_footerMC", "_selectBtn", "_logBtn"})
    dialogMC.child(foot).y -= main.pro->getStdY();
  const auto latch = [this](std::string_view path, Button button) {
    main.buttonManager->addEventListenerDownUp(
        dialogMC.child(path), [this, button] { buttonFlg_ = button; }, PRESS_SCALE);
  };
  latch("_footerMC._shareBtn", Button::SHARE);
  latch("_footerMC._sintyakuBtn", Button::SINTYAKU);
  latch("_footerMC._osusumeBtn", Button::OSUSUME);
  latch("_selectBtn", Button::SELECT);
  latch("_logBtn", Button::LOG);
  latch("_logMC._closeBtn", Button::LOG_CLOSE);
  main.buttonManager->changeSoundEfect(dialogMC.child("_selectBtn"), "");
}

void ResultPop::popOpen(std::string_view mode) {
  openCommon();
  const int stageNo = main.pro->getStageSelectNo();
  headerMC_.child("_noZyuMC").gotoAndStop(stageNo / 10 + 1);
  headerMC_.child("_noItiMC").gotoAndStop(stageNo % 10 + 1);
  headerMC_.field("_stageNameTxt").setText(main._tables->getStageName(stageNo));
  dialogMC.child("_haikeiMC").gotoAndStop(backgroundFrame(mode));

  dogaDelayFlg_ = mode == "scenario_doga";
  headerMC_.visible = !dogaDelayFlg_;
  headerMC_.y = HEADER_Y;
  tagMC_.visible = false;
  tagMC_.setPosition({tagEndX_ - TAG_SLIDE, TAG_Y});
  showControls(false);
  logMC_.visible = false;
  main.ad_fotter->_stop();
  enter(Step::STEP_FADE_IN);
}

void ResultPop::logTxtSet(std::string_view text) {
  log_.setText(std::string(text) + "\r\u3000");
  log_.jumpTo(ScrollPane::TOP);
}

bool ResultPop::play_loop() {
  if (!stat) return false;
  const Button button = std::exchange(buttonFlg_, Button::NONE);
  if (step_ < Step::STEP_END) {
    animate();
    return true;
  }
  log_.play_loop();
  pops_.play_loop();
  act(button);
  return false;
}

void ResultPop::enter(Step step) {
  step_ = step;
  popDelayCnt_ = 0;
  if (step != Step::STEP_FADE_IN) popAnimStat = step < Step::STEP_END ? STEP_ANIM : STEP_END;
}

void ResultPop::animate() {
  // Drawn ahead as the sheet opens, the controls would wait unseen for some seconds, the first to go from a
  // full cache; asked for in every frame, they are kept until they show, or drawn again if they went.
  for (const rt::Clip* control : controls_) control->drawArtAhead(true);
  ++popDelayCnt_;
  switch (step_) {
    case Step::STEP_FADE_IN:
      if (openingEnded()) enter(dogaDelayFlg_ ? Step::STEP_DOGA_DELAY : Step::STEP_ANIM_YOKO_DALAY);
      break;
    case Step::STEP_DOGA_DELAY:
      if (popDelayCnt_ < DOGA_DELAY_FRAMES) break;
      headerMC_.visible = true;
      headerMC_.alpha = 0;
      enter(Step::STEP_DOGA_TAG_ALPHA);
      break;
    case Step::STEP_DOGA_TAG_ALPHA:
      headerMC_.alpha += HEADER_FADE_STEP;
      if (headerMC_.alpha >= 1) enter(Step::STEP_ANIM_YOKO_DALAY);
      break;
    case Step::STEP_ANIM_YOKO_DALAY:
      if (popDelayCnt_ < main.fps) break;
      main.soundMaster->playSE("SE_RESULT_PAPER");
      tagMC_.visible = true;
      tagMove_.start({tagEndX_, TAG_Y});
      enter(Step::STEP_ANIM_YOKO);
      break;
    case Step::STEP_ANIM_YOKO:
      if (tagMove_.step()) enter(Step::STEP_ANIM_TATE_DALAY);
      break;
    case Step::STEP_ANIM_TATE_DALAY:
      if (popDelayCnt_ < main.fps) break;
      headerMove_.start(headerMC_.position() + RISE);
      tagMove_.start(tagMC_.position() + RISE);
      enter(Step::STEP_ANIM_TATE);
      break;
    case Step::STEP_ANIM_TATE:
      tagMove_.step();
      if (!headerMove_.step()) break;
      showControls(true);
      showAd(true);
      enter(Step::STEP_END);
      break;
    case Step::STEP_END:
    case Step::STEP_LOG: break;
  }
}

void ResultPop::showControls(bool shown) {
  for (rt::Clip* control : controls_) control->visible = shown;
}

void ResultPop::showAd(bool shown) {
  shown ? main.ad_rectan_600->_start(&child("_adDummy")) : main.ad_rectan_600->_stop();
}

void ResultPop::showLog(bool shown) {
  showAd(!shown);
  enter(shown ? Step::STEP_LOG : Step::STEP_END);
  logMC_.visible = shown;
  dialogMC.child("_logBtn").visible = dialogMC.child("_selectBtn").visible = !shown;
  log_.setShown(shown);
}

void ResultPop::act(Button button) {
  switch (button) {
    case Button::SELECT:
      main.sceneController->toScene(SceneId::SELECT);
      // Leaving a scene cuts its sounds, so this one starts afterwards.
      main.soundMaster->playSE("SE_TAP");
      break;
    case Button::LOG: showLog(true); break;
    case Button::LOG_CLOSE: showLog(false); break;
    case Button::SHARE:
      pops_.openShare();
      showAd(false);
      break;
    case Button::SINTYAKU:
      pops_.openLine();
      showAd(false);
      break;
    case Button::OSUSUME: main.adManager->_start_jishaWall(); break;
    case Button::NONE: break;
  }
}

}  // namespace quonta
