#include "screens/pop/LogHintPop.h"

#include <utility>

#include "data/Pro.h"
#include "data/SoundMaster.h"
#include "frame/BitmapDataMaster.h"
#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "runtime/clip/Library.h"
#include "screens/pop/Reward.h"

namespace quonta {
namespace {

constexpr double PRESS_SCALE = 0.9;
constexpr double SLIDE_LENGTH = 620;
constexpr double SLIDE_FACTOR = 0.65;
constexpr rt::Point NO_AD_PLACE{-320, -508};

constexpr int TAB_PLAIN = 1, TAB_CURRENT = 2, HINT_TAB_CLOSED = 3;

constexpr const char* HINT_LOCKED = "_hintSetumeiMC";
constexpr const char* ANSER_LOCKED = "_ansSetumeiMC";
constexpr const char* HINT_FIRST = "_ansMirenaiMC";
constexpr double LONGEST_HOLD_SECONDS = 0.5;
/// A hint or an answer is one large picture of many parts, which the player has asked to read.
constexpr double LONGEST_PICTURE_HOLD_SECONDS = 1;

const rt::ClassRegistration<LogHintPop> registration{"LogHintPop"};

}  // namespace

LogHintPop::LogHintPop()
    : Clip("LogHintPop"),
      main(Main::getInstance()),
      dialogMC_(child("_dialogMC")),
      containerMC_(dialogMC_.child("_containerMC")),
      haikeiDummy_(child("_haikeiDummy")),
      logBtn_(dialogMC_.child("_logBtn")),
      hintBtn_(dialogMC_.child("_hintBtn")),
      anserBtn_(dialogMC_.child("_anserBtn")),
      closeBtn_(dialogMC_.child("_closeBtn")),
      adBtn_(containerMC_.child("_adBtn")),
      noAdPop_(containerMC_.child<NoAdPop>("_noAdPop")),
      log_(containerMC_, "_log"),
      hint_(containerMC_, "_hint"),
      ans_(containerMC_, "_ans"),
      slide_(dialogMC_, SLIDE_FACTOR),
      headerMCStandardY_(dialogMC_.y - main.pro->getStdY()) {
  dialogMC_.y = headerMCStandardY_;
  child("_obiMC").y -= main.pro->getStdY();
  haikeiDummy_.visible = containerMC_.visible = false;
  showTabs(Page::NONE);

  const auto latch = [this](Button button) { return [this, button] { buttonFlg_ = button; }; };
  for (const auto& [tab, button] : {std::pair{&logBtn_, Button::LOG},
                                    {&hintBtn_, Button::HINT},
                                    {&anserBtn_, Button::ANSER},
                                    {&closeBtn_, Button::CLOSE}}) {
    main.buttonManager->addEventListenerDownUpLowerStandard(*tab, latch(button), PRESS_SCALE);
    main.buttonManager->changeSoundEfect(*tab, "");
  }
  main.myClickManager->addEventListener(haikeiDummy_, latch(Button::CLOSE));
  main.buttonManager->addEventListenerDownUp(adBtn_, latch(Button::AD), PRESS_SCALE);

  for (const char* notice : {HINT_LOCKED, ANSER_LOCKED, HINT_FIRST}) {
    Tutility::toEnabled(containerMC_.child(notice), false);
  }
  showRewardWording(containerMC_.child(HINT_LOCKED));
  showRewardWording(containerMC_.child(ANSER_LOCKED));
  showRewardWording(adBtn_);
}

void LogHintPop::play_loop() {
  const Button button = std::exchange(buttonFlg_, Button::NONE);
  if (slide_.isMoving()) return slideStep();
  if (refreshLog() && pageTag_ == Page::LOG) log_.jumpTo(ScrollPane::END);
  for (auto* pane : {&log_, &hint_, &ans_}) pane->play_loop();
  act(button);
}

void LogHintPop::pushLogTxt(std::string_view text) {
  logTxt_ += text;
  addLogFlg_ = true;
}

void LogHintPop::changeStageStat(StageStep step) {
  if (step != StageStep::STEP_SCENARIO_3) return;
  logOnly_ = true;
  hintBtn_.visible = anserBtn_.visible = false;
  closeBtn_.x = hintBtn_.x;
}

void LogHintPop::act(Button button) {
  switch (button) {
    case Button::LOG: showPage(Page::LOG); break;
    case Button::HINT: showPage(Page::HINT); break;
    case Button::ANSER: showPage(Page::ANSER); break;
    case Button::CLOSE: close(); break;
    case Button::AD: askForReward(); break;
    case Button::NONE: break;
  }
}

void LogHintPop::showPage(Page page) {
  // The closed drawer has one tab for both hint and answer, which leads to whichever was seen last.
  const bool remembersClue = pageTag_ == Page::HINT || pageTag_ == Page::ANSER;
  if (stat_ || !remembersClue) pageTag_ = page;
  if (stat_) {
    main.soundMaster->playSE("SE_TAP");
  } else {
    open();
  }

  noAdPop_.hide();
  refreshLog();
  if (page != Page::LOG) {
    log_.setShown(false);
    return changeHintAns();
  }
  hideHintAns();
  showTabs(Page::LOG);
  log_.jumpTo(ScrollPane::END);
  log_.setShown(true);
}

void LogHintPop::changeHintAns() {
  hideHintAns();
  if (pageTag_ != Page::HINT && pageTag_ != Page::ANSER) return;
  showTabs(pageTag_);

  const int stageNo = main.pro->getStageSelectNo();
  const std::string& tag = main._tables->getStageTag(stageNo);
  const bool hintOpen = main.pro->getHintKaihoFlg(stageNo);
  if (pageTag_ == Page::HINT && hintOpen) {
    showPicture(hint_, main.bitmapDataMaster->getHintBmp("HINT_" + tag + "_BMP"));
  } else if (pageTag_ == Page::HINT) {
    containerMC_.child(HINT_LOCKED).visible = adBtn_.visible = true;
  } else if (main.pro->getAnserKaihoFlg(stageNo)) {
    showPicture(ans_, main.bitmapDataMaster->getAnsBmp("ANS_" + tag + "_BMP"));
  } else {
    containerMC_.child(hintOpen ? ANSER_LOCKED : HINT_FIRST).visible = true;
    adBtn_.visible = hintOpen;
  }
}

// The page stays unseen until it is at hand with its picture, which a reward may have unlocked a moment
// before.
void LogHintPop::showPicture(ScrollPane& page, const std::shared_ptr<const rt::BitmapData>& picture) {
  if (!page.hasPicture()) page.setPicture(picture);
  page.setShown(true);
  pictureHold_.startUnlessAtHand(containerMC_, main.frames(LONGEST_PICTURE_HOLD_SECONDS));
}

void LogHintPop::hideHintAns() {
  pictureHold_.end();
  hint_.setShown(false);
  ans_.setShown(false);
  adBtn_.visible = false;
  for (const char* notice : {HINT_LOCKED, ANSER_LOCKED, HINT_FIRST})
    containerMC_.child(notice).visible = false;
}

/// `Page::NONE` is the closed drawer.
void LogHintPop::showTabs(Page current) {
  const bool closed = current == Page::NONE;
  const auto frameOf = [current](Page page) { return page == current ? TAB_CURRENT : TAB_PLAIN; };
  logBtn_.gotoAndStop(frameOf(Page::LOG));
  hintBtn_.gotoAndStop(closed ? HINT_TAB_CLOSED : frameOf(Page::HINT));
  anserBtn_.gotoAndStop(frameOf(Page::ANSER));
  anserBtn_.visible = !closed && !logOnly_;
  closeBtn_.visible = !closed;
}

/// True if there was new text.
bool LogHintPop::refreshLog() {
  if (!std::exchange(addLogFlg_, false)) return false;
  log_.setText(logTxt_);
  return true;
}

void LogHintPop::open() {
  x = 0;
  stat_ = containerMC_.visible = haikeiDummy_.visible = true;
  // The shade behind the drawer comes once it is at hand, rather than the slide waiting for it.
  shadeHold_.startUnlessAtHand(haikeiDummy_, main.frames(LONGEST_HOLD_SECONDS));
  main.soundMaster->playSE("SE_LOG_OPEN");
  slide_.start({dialogMC_.x, headerMCStandardY_ - SLIDE_LENGTH});
}

void LogHintPop::close() {
  shadeHold_.end();
  main.soundMaster->playSE("SE_LOG_CLOSE");
  closeFlg_ = true;
  slide_.start({dialogMC_.x, headerMCStandardY_});
  showTabs(Page::NONE);
  log_.stop();
}

void LogHintPop::slideStep() {
  if (slide_.step() && closeFlg_) closeFlg_ = stat_ = containerMC_.visible = haikeiDummy_.visible = false;
}

void LogHintPop::askForReward() {
  const bool granted = requestReward([self = rt::Weak(*this)](bool watched) {
    if (self) self->rewardCallBack(watched);
  });
  if (!granted) noAdPop_.popOpen(NO_AD_PLACE.x, NO_AD_PLACE.y);
}

void LogHintPop::rewardCallBack(bool watched) {
  if (!watched) return;
  const int stageNo = main.pro->getStageSelectNo();
  if (pageTag_ == Page::HINT) main.pro->setHintKaihoFlg(stageNo);
  if (pageTag_ == Page::ANSER) main.pro->setAnserKaihoFlg(stageNo);
  changeHintAns();
}

}  // namespace quonta
