#include "frame/Loading.h"

#include <algorithm>

#include "frame/IFScene.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr int FIRST_FRAME = 2;
constexpr int LAST_FRAME = 18;

}  // namespace

Loading::Loading() : Clip("Loading") {
  name = "loading";
  setPosition(Scene::AREA.center());
  // The doors are drawn to cover a scene; a screen with margins gets larger ones.
  const rt::Rect view = rt::runtime().stage.viewArea();
  setScale(std::max({1.0, view.width / Scene::AREA.width, view.height / Scene::AREA.height}));
  keepSharp();
  addFrameScript(LAST_FRAME, [this] {
    stop();
    removeFromParent();
  });
}

void Loading::begin(bool beforeInterstitial) {
  child("_in").gotoAndStop(beforeInterstitial ? 2 : 1);
  gotoAndPlay(FIRST_FRAME);
}

}  // namespace quonta
