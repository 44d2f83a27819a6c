#include "screens/pop/BasePop.h"

#include "frame/Main.h"
#include "frame/Tutility.h"

namespace quonta {
namespace {

constexpr int OPEN_FRAME = 10;
constexpr int LAST_FRAME = 17;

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
}

void BasePop::openEnd() { enableOpener(true); }

void BasePop::closeCommon() {
  popAnimStat = STEP_FADE_OUT;
  gotoAndPlay("POP_CLOSE");
  enableOpener(false);
}

void BasePop::frameEnd() {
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
