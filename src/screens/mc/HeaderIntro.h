#pragma once

#include <string_view>

#include "runtime/display/Clip.h"
#include "screens/EasedSlide.h"

namespace quonta {

class Main;

/// How a visit begins: the stage's number and title fade in on a cover, wait, and slide up to their place
/// while the cover clears and the music starts.
class HeaderIntro {
 public:
  /// Takes the header's present place as its resting place and puts up the first pose.
  HeaderIntro(Main& main, rt::Clip& header, rt::Clip& cover);

  void setStage(int stageNo, std::string_view title);
  /// One frame of the time before the slide. False until the title is fully there.
  bool tick();
  /// One frame of the slide, once that has begun. True in the frame that ends the intro.
  bool slideStep();

 private:
  enum class Stat { WAIT, FADE_IN, HOLD, SLIDE };

  /// Counts a frame, and goes on to `next` after so many.
  bool advanceAfter(int frames, Stat next);

  Main& main_;
  rt::Clip& headerMC_;
  rt::Clip& headerFadeMC_;
  const rt::Point restingPlace_;
  EasedSlide slide_;
  Stat headerStatFlg_ = Stat::WAIT;
  int headerStatDelayCnt_ = 0;
};

}  // namespace quonta
