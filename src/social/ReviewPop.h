#pragma once

#include "screens/pop/BasePop.h"

namespace quonta {

/// Asks whether the player enjoys the game, then for a review, and thanks them. Every way through it sets the
/// review flag, so that it is never shown again. Unlike the other pop-ups it takes presses while it opens.
class ReviewPop : public BasePop {
 public:
  ReviewPop();

  void popOpen() { openCommon(); }
  /// False while closed.
  bool play_loop();

 private:
  /// Also the frame that the text and the buttons show.
  enum class Step { ENJOYING = 1, REVIEW, THANKS };
  enum class Button { NONE, YES, NO };

  void answer(bool yes);
  void enter(Step step);

  Step reviewStat_ = Step::ENJOYING;
  Button buttonFlg_ = Button::NONE;
};

}  // namespace quonta
