#pragma once

#include <string>

#include "screens/ArtHold.h"
#include "screens/EasedSlide.h"
#include "screens/StageStep.h"
#include "screens/pop/NoAdPop.h"
#include "screens/pop/ScrollPane.h"

namespace quonta {

/// The drawer at the foot of the stage screen, with the talk log, the hint and the answer. A reward unlocks
/// the hint for good, and a second one the answer. From the epilogue on it shows only the log.
class LogHintPop : public rt::Clip {
 public:
  LogHintPop();

  void play_loop();
  void pushLogTxt(std::string_view text);
  const std::string& getLogTxt() const { return logTxt_; }
  /// The stage screen reports every change of its step.
  void changeStageStat(StageStep step);
  /// Unlocks the remembered page if the video was watched.
  void rewardCallBack(bool watched);
  /// Shows the remembered hint or answer page, locked or not.
  void changeHintAns();
  /// True from the start of the opening slide to the end of the closing slide.
  bool getStat() const { return stat_; }

 private:
  enum class Page { NONE, LOG, HINT, ANSER };
  enum class Button { NONE, LOG, HINT, ANSER, CLOSE, AD };

  void act(Button button);
  void showPage(Page page);
  void showPicture(ScrollPane& page, const std::shared_ptr<const rt::BitmapData>& picture);
  void hideHintAns();
  void showTabs(Page current);
  bool refreshLog();
  void open();
  void close();
  void slideStep();
  void askForReward();

  Main& main;
  rt::Clip &dialogMC_, &containerMC_, &haikeiDummy_;
  rt::Clip &logBtn_, &hintBtn_, &anserBtn_, &closeBtn_, &adBtn_;
  NoAdPop& noAdPop_;
  ScrollPane log_, hint_, ans_;
  EasedSlide slide_;
  ArtHold pictureHold_, shadeHold_;
  const double headerMCStandardY_;

  std::string logTxt_;
  Page pageTag_ = Page::NONE;
  Button buttonFlg_ = Button::NONE;
  bool stat_ = false;
  bool closeFlg_ = false;
  bool addLogFlg_ = false;
  bool logOnly_ = false;
};

}  // namespace quonta
