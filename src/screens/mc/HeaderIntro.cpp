/*
 * Runs the intro as a chain of timed states. `tick` counts through the states up to the slide, and
 * `slideStep`, idle until then, moves the header and clears the cover, so the intro needs both to
 * be called frame by frame.
 */
#include "screens/mc/HeaderIntro.h"

#include <algorithm>

#include "frame/Main.h"
#include "frame/Tutility.h"
#include "runtime/display/TextField.h"

namespace quonta {
namespace {

constexpr double INTRO_Y = 475;
constexpr double SLIDE_FACTOR = 0.8;
constexpr double FADE_STEP = 0.05;

}  // namespace

HeaderIntro::HeaderIntro(Main& main, rt::Clip& header, rt::Clip& cover)
    : main_(main),
      headerMC_(header),
      headerFadeMC_(cover),
      restingPlace_(header.position()),
      slide_(header, SLIDE_FACTOR) {
  Tutility::toEnabled(header, false);
  // `restingPlace_` was read in the initialiser list, before this line moves the header.
  header.y = INTRO_Y;
  header.alpha = 0;
  cover.visible = true;
}

void HeaderIntro::setStage(int stageNo, std::string_view title) {
  // Frame 1 stands for the digit 0: stage 12 shows frames 2 and 3.
  headerMC_.child("_noZyuMC").gotoAndStop(stageNo / 10 + 1);
  headerMC_.child("_noItiMC").gotoAndStop(stageNo % 10 + 1);
  headerMC_.field("_stageNameTxt").setText(title);
}

bool HeaderIntro::tick() {
  switch (headerStatFlg_) {
    case Stat::WAIT: advanceAfter(main_.fps, Stat::FADE_IN); return false;
    case Stat::FADE_IN:
      // Full after about 20 frames; the state itself lasts `fps` frames.
      headerMC_.alpha = std::min(1.0, headerMC_.alpha + FADE_STEP);
      advanceAfter(main_.fps, Stat::HOLD);
      return false;
    case Stat::HOLD:
      if (advanceAfter(main_.frames(1.5), Stat::SLIDE)) {
        slide_.start(restingPlace_);
        main_.soundMaster->playFadeBGM("BGM_SCENARIO", 1000);
      }
      break;
    case Stat::SLIDE: break;
  }
  return true;
}

bool HeaderIntro::slideStep() {
  if (!slide_.isMoving()) return false;
  headerFadeMC_.alpha = std::max(0.0, headerFadeMC_.alpha - FADE_STEP);
  if (!slide_.step()) return false;
  // Hidden outright, as the fade may not have reached 0 when the slide ends.
  headerFadeMC_.visible = false;
  return true;
}

bool HeaderIntro::advanceAfter(int frames, Stat next) {
  if (++headerStatDelayCnt_ < frames) return false;
  headerStatDelayCnt_ = 0;
  headerStatFlg_ = next;
  return true;
}

}  // namespace quonta
