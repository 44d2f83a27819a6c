#include "screens/pop/BasePop.h"

#include "frame/Main.h"
#include "frame/Tutility.h"
#include "runtime/Runtime.h"
#include "runtime/render/RasterCache.h"

namespace quonta {
namespace {

constexpr int OPEN_FRAME = 10;
constexpr int LAST_FRAME = 17;
constexpr double LONGEST_HOLD_SECONDS = 0.5;

}  // namespace

BasePop::BasePop(std::string_view libraryName)
    : Clip(libraryName), main(Main::getInstance()), dialogMC(child("_dialogMC")) {
  visible = false;
  addFrameScript(OPEN_FRAME, [this] { stop(); });
  addFrameScript(LAST_FRAME, [this] { frameEnd(); });
}

void BasePop::openCommon() {
  gotoAndPlay("POP_OPEN");
  stat = true;
  visible = true;
  setPosition({});
  popAnimStat = STEP_FADE_IN;
  enableOpener(false);
  holdForArt();
}

// Transparent but in place, so that it takes the taps that the open pop-up would. The first look comes in
// the next frame, once whoever opened the pop-up has filled it in; what it may show later, hidden now, is
// asked for too, to be drawn while it opens.
void BasePop::holdForArt() {
  if (!rt::runtime().rasters().drawsAhead()) return;
  stop();
  hold_.start(
      *this, main.frames(LONGEST_HOLD_SECONDS),
      [this] {
        drawArtAhead(true);
        return drawArtAhead();
      },
      [this] { play(); });
}

void BasePop::openEnd() { enableOpener(true); }

void BasePop::closeCommon() {
  // Closed while still unseen, it closes unseen.
  hold_.stopWaiting();
  popAnimStat = STEP_FADE_OUT;
  gotoAndPlay("POP_CLOSE");
  enableOpener(false);
}

void BasePop::frameEnd() {
  hold_.end();
  stop();
  visible = false;
  x = PARKED_X;
  stat = false;
  if (callBackFunction_) callBackFunction_();
  popAnimStat = STEP_END;
  enableOpener(true);
}

void BasePop::enableOpener(bool enabled) {
  if (gameSceneOpenBtn_) Tutility::toEnabled(*gameSceneOpenBtn_, enabled);
}

}  // namespace quonta
