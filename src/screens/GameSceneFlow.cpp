// The stage screen's transitions: into the puzzle, the clear, and the end of the stage.

#include "data/Pro.h"
#include "frame/Main.h"
#include "screens/GameScene.h"
#include "social/MyFireBase.h"
#include "stage/STAGE_BASE.h"

namespace quonta {
namespace {

// The length of each fade, in frames.
constexpr int KURO_FADE_FRAMES = 10;
constexpr int END_FADE_FRAMES = 20;
constexpr int EPILOGUE_FADE_FRAMES = 100;

// The frames of the end fade's clip.
constexpr int FADE_AFTER_ENDING = 1;
constexpr int FADE_AFTER_EPILOGUE = 2;
constexpr int FADE_AFTER_DARK_EPILOGUE = 3;

/// Counts a frame; true, with the counter back at 0, when so many have passed.
bool counted(int& counter, int frames) {
  if (++counter < frames) return false;
  counter = 0;
  return true;
}

/// One frame of a fade to full opacity or from it; true when it has arrived.
bool fadeStep(rt::Clip& clip, int& counter, int frames, bool darkening) {
  const double progress = (counter + 1.0) / frames;
  clip.alpha = darkening ? progress : 1 - progress;
  return counted(counter, frames);
}

}  // namespace

void GameScene::startKuroFade() {
  kuroFadeMC_.visible = true;
  kuroFadeMC_.alpha = 0;
  kuroFadeFlg_ = Fade::DARKENING;
  // It covers the whole screen from the next frame on.
  kuroFadeMC_.drawArtAhead();
}

void GameScene::kuroFadeLoop() {
  switch (kuroFadeFlg_) {
    case Fade::NONE: break;
    case Fade::DARKENING:
      if (!fadeStep(kuroFadeMC_, kuroFadeDelayCnt_, KURO_FADE_FRAMES, true)) break;
      popCallBackFunc("hako");
      kuroFadeFlg_ = Fade::HOLDING;
      break;
    case Fade::HOLDING:
      if (counted(kuroFadeDelayCnt_, main.fps)) kuroFadeFlg_ = Fade::CLEARING;
      break;
    case Fade::CLEARING:
      if (!fadeStep(kuroFadeMC_, kuroFadeDelayCnt_, KURO_FADE_FRAMES, false)) break;
      kuroFadeMC_.visible = false;
      kuroFadeFlg_ = Fade::NONE;
      break;
  }
}

void GameScene::popCallBackFunc(std::string_view tag) {
  showPuzzleLook();
  closeTalkWindow();
  if (tag == "item" && isTutorial()) {
    tutorialMeganeVisible_ = mushiMeganeMC_.visible = true;
    mushiMeganeMC_.gotoAndStop(2);
  }
}

void GameScene::showPuzzleLook() {
  stageMC_->chengeStep("nazotoki");
  showWorkControls(true);
}

void GameScene::showWorkControls(bool shown) {
  if (isLastStage()) return;
  sagyoBtn_.visible = stageMC_->child("_sagyoHitAreaMC").visible = shown;
}

void GameScene::catchClear() {
  if (hakoPop_.clearDentatuFlg == HakoPop::ClearSignal::RAISED) {
    hakoPop_.clearDentatuFlg = HakoPop::ClearSignal::TAKEN;
    hakoPop_.closeCommon();
    setScenario(2);
  }
  if (stageMC_->clearDentatuFlg == STAGE_BASE::ClearSignal::RAISED) {
    stageMC_->clearDentatuFlg = STAGE_BASE::ClearSignal::TAKEN;
    setScenario(2);
    main.pro->setStageClearFlg();
  }
}

void GameScene::endingLoop() {
  switch (stageMC_->getKyakuExitFlg()) {
    case STAGE_BASE::Exit::IDLE: break;
    case STAGE_BASE::Exit::RUNNING: stageMC_->play_loop(); break;
    case STAGE_BASE::Exit::FINISHED: stageMC_->reetKyakuExitFlg(); break;
  }
  if (!hakoPop_.clearFrameEndFlg) return;

  // The box pop-up has closed: the clear counts, and the first line, held until now, is typed.
  main.pro->setStageClearFlg();
  hakoPop_.clearFrameEndFlg = false;
  hakoPop_.clearDentatuFlg = HakoPop::ClearSignal::NONE;
  kaiwaWindowMC_.visible = true;
  textWriteStart();
}

void GameScene::fadeStartSction2() {
  // The epilogue was drawn ahead when the ending began, and may have made way since for the talk's pictures.
  if (main._tables->getStageDogaNum(selectNo_) > 0) stageMC_->drawStepAhead("scenario_3");
  startEndFade(FADE_AFTER_ENDING);
}

void GameScene::fadeStartSction3() {
  startEndFade(main._tables->getStageEndBlack(selectNo_) > 0 ? FADE_AFTER_DARK_EPILOGUE
                                                             : FADE_AFTER_EPILOGUE);
}

void GameScene::startEndFade(int frame) {
  changeStageStat(STEP_END);
  fadeFlg_ = Fade::DARKENING;
  fadeMC_.gotoAndStop(frame);
  fadeMC_.visible = true;
  fadeMC_.alpha = 0;
  // The fade's own colour, which covers the whole screen from the next frame on, then what it leads to: the
  // epilogue offer and the result sheet.
  fadeMC_.drawArtAhead();
  dogaPop_.drawArtAhead();
  resultPop_.drawArtAhead();
}

bool GameScene::endFadeLoop() {
  switch (fadeFlg_) {
    case Fade::NONE: return true;
    case Fade::DARKENING:
      if (!fadeStep(fadeMC_, fadeCnt_, END_FADE_FRAMES, true)) return false;
      fadeFlg_ = Fade::HOLDING;
      if (oldStageStat_ == STEP_SCENARIO_3) {
        fadeFlg_ = Fade::NONE;
        openResult(main._tables->getStageEndBlack(selectNo_) > 0 ? "scenario_3_horror" : "scenario_3");
      }
      return false;
    case Fade::HOLDING:
      if (counted(fadeCnt_, main.fps / 2)) offerEpilogue();
      return true;
    case Fade::CLEARING: clearForEpilogue(); return false;
  }
  return true;
}

void GameScene::offerEpilogue() {
  fadeFlg_ = Fade::NONE;
  main.soundMaster->stopSE("SE_TICK");
  if (main._tables->getStageDogaNum(selectNo_) == 0) return openResult("scenario");

  // A video may report back after the scene has gone.
  const auto onVideoEnd = [self = rt::Weak<GameScene>(*this)](bool watched) {
    if (self) self->dogaCallBack(watched);
  };
  dogaPop_.popOpen(onVideoEnd, [this](std::string_view mode) { openResult(mode); });
}

void GameScene::openResult(std::string_view mode) {
  resultPop_.popOpen(mode);
  resultPop_.logTxtSet(logHintPop_.getLogTxt());
}

void GameScene::dogaCallBack(bool watched) {
  const bool offered = stageStat_ == STEP_END && dogaPop_.getStat() && !resultPop_.getStat();
  if (!watched || !offered) return;
  dogaPop_.closeCommon();
  setScenario(3);
  kaiwaWindowMC_.visible = item1MC_.visible = item2MC_.visible = false;
  fadeFlg_ = Fade::CLEARING;
  // The statistics know the event by this spelling.
  main.myFireBase->send("sction3_start_" + std::to_string(selectNo_));
}

void GameScene::clearForEpilogue() {
  // The screen stays black until all that the fade uncovers is at hand, for a second at most, so that it
  // never stalls on the epilogue's pictures.
  if (fadeCnt_ == 0 && artWaitFrames_ < main.fps && main.drawArtAhead()) {
    ++artWaitFrames_;
    return;
  }
  if (fadeCnt_ == 0) main.soundMaster->stopFadeBGM(800);
  if (fadeCnt_ == EPILOGUE_FADE_FRAMES / 2) {
    main.soundMaster->playFadeBGM("BGM_SOTO_" + std::to_string(main._tables->getStageEndBgmNo(selectNo_)),
                                  1000);
  }
  if (!fadeStep(fadeMC_, fadeCnt_, EPILOGUE_FADE_FRAMES, false)) return;
  fadeMC_.visible = false;
  fadeFlg_ = Fade::NONE;
  kaiwaWindowMC_.visible = true;
}

}  // namespace quonta
