/*
 * Holds what the scenes share: a cut to the visible area, a single frame subscription, and the
 * ways to end or pause. `_remove` gives up frames, input, ads and clips, while `_taiki` stops just
 * frames and ads.
 */
#include "frame/IFScene.h"

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/Tutility.h"
#include "runtime/Runtime.h"

namespace quonta {

std::string_view className(SceneId scene) {
  switch (scene) {
    case SceneId::TITLE: return "TitleScene";
    case SceneId::SELECT: return "SelectScene";
    case SceneId::GAME: return "GameScene";
    case SceneId::NONE: break;
  }
  return {};
}

Scene::Scene() { clipOutline = rt::Outline::rectangle(AREA); }

Scene::Scene(std::string_view libraryName) : Clip(libraryName) { clipOutline = rt::Outline::rectangle(AREA); }

void Scene::startLoop() {
  frames_ = rt::runtime().loop.enterFrame.connect([this] { play_loop(); });
}

void Scene::_remove() {
  stopLoop();
  Main::getInstance().myClickManager->removeEventListenerAll(*this);
  Main::getInstance().adManager->_adStopAll();
  Tutility::_stopAllClips(*this);
}

void Scene::_taiki() {
  stopLoop();
  // The pointer registrations stay, because `_fukki` restarts the frames and registers nothing.
  Main::getInstance().adManager->_adStopAll();
}

}  // namespace quonta
