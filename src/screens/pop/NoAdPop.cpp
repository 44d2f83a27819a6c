#include "screens/pop/NoAdPop.h"

#include "frame/ButtonManager.h"
#include "frame/Main.h"
#include "runtime/clip/Library.h"

namespace quonta {
namespace {

const rt::ClassRegistration<NoAdPop> registration{"NoAdPop"};

}  // namespace

NoAdPop::NoAdPop() : BasePop("NoAdPop") {
  const auto onClose = [this] {
    if (stat && popAnimStat != STEP_FADE_OUT) closeCommon();
  };
  main.buttonManager->addEventListenerDownUp(dialogMC.child("_closeBtn"), onClose, PRESS_SCALE);
}

void NoAdPop::popOpen(double atX, double atY) {
  if (stat) return;
  gotoAndPlay("POP_OPEN");
  stat = true;
  visible = true;
  setPosition({atX, atY});
}

void NoAdPop::hide() {
  if (stat) frameEnd();
}

}  // namespace quonta
