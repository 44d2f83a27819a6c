#pragma once

#include <array>

#include "screens/EasedSlide.h"
#include "screens/pop/BasePop.h"
#include "screens/pop/ScrollPane.h"
#include "social/SocialPops.h"

namespace quonta {

/// The result sheet, the last thing a stage shows: its number and title, a tag that slides in, then the
/// buttons and a view of the whole talk. It never closes; the player leaves it for the book.
class ResultPop : public BasePop {
 public:
  ResultPop();

  /// The mode tells how the stage ended: "scenario" (it has no epilogue), "scenario_doga" (the epilogue was
  /// skipped), "scenario_3" or "scenario_3_horror" (after a plain or a dark epilogue).
  void popOpen(std::string_view mode);
  void logTxtSet(std::string_view text);
  bool play_loop();

 private:
  /// The entrance in order, then the two steps that take input.
  enum class Step {
    STEP_FADE_IN,
    STEP_DOGA_DELAY,
    STEP_DOGA_TAG_ALPHA,
    STEP_ANIM_YOKO_DALAY,
    STEP_ANIM_YOKO,
    STEP_ANIM_TATE_DALAY,
    STEP_ANIM_TATE,
    STEP_END,
    STEP_LOG,
  };
  enum class Button { NONE, SHARE, SINTYAKU, OSUSUME, SELECT, LOG, LOG_CLOSE };

  void enter(Step step);
  void animate();
  void showControls(bool shown);
  /// The rectangle lies above everything, so it must go while anything else is open.
  void showAd(bool shown);
  void showLog(bool shown);
  void act(Button button);

  rt::Clip& headerMC_;
  rt::Clip& tagMC_;
  rt::Clip& logMC_;
  /// What the sheet shows once it has come to rest.
  std::array<rt::Clip*, 4> controls_;
  const double tagEndX_;
  EasedSlide headerMove_, tagMove_;
  ScrollPane log_;
  Step step_ = Step::STEP_FADE_IN;
  int popDelayCnt_ = 0;
  bool dogaDelayFlg_ = false;
  SocialPops pops_{*this, ShareScene::RESULT, [this] { showAd(true); }};
  Button buttonFlg_ = Button::NONE;
};

}  // namespace quonta
