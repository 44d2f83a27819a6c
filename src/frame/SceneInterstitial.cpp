#include "frame/SceneInterstitial.h"

#include "ads/AdManager.h"
#include "frame/Main.h"
#include "frame/SceneController.h"
#include "video/IVideoRewards.h"

namespace quonta {

void SceneInterstitial::request() { step_ = cm_hairimasu_check() ? Step::REQUESTED : Step::NONE; }

bool SceneInterstitial::cm_hairimasu_check() const {
  if (main_.adManager->_is_disp_interAdMC()) return false;
  return main_.videoRewards->isAdAvailable_Inter() || main_.adManager->sinsaCheck();
}

bool SceneInterstitial::isOnScreen() const {
  return main_.adManager->_is_disp_interAdMC() || main_.videoRewards->isVideoPlaying();
}

bool SceneInterstitial::holds(double waitFrames) {
  if (isOnScreen()) return true;
  switch (step_) {
    case Step::NONE: return false;
    case Step::REQUESTED:
      step_ = Step::WAITING;
      inter_hairu_cnt_ = 0;
      return true;
    case Step::WAITING:
      if (++inter_hairu_cnt_ >= waitFrames) step_ = Step::READY;
      return true;
    case Step::READY: break;
  }
  step_ = Step::NONE;
  return cm_disp_start();
}

bool SceneInterstitial::cm_disp_start() {
  AdManager& ads = *main_.adManager;
  const bool isVideo = main_.videoRewards->playAd_Inter([this](bool) { _interMovieEndFunction(); });
  if (!isVideo && !ads._start_interAdMC()) return false;
  ads.resetInterCounters();
  ads.warapCallInterFunctionStart(
      isVideo, main_.sceneController->isLoading() ? InterKubun::SCENE_CHANGE : InterKubun::SCENE_CHANGE_BARE);
  return true;
}

void SceneInterstitial::_interMovieEndFunction() {
  main_.adManager->resetInterCounters();
  main_.adManager->wrapCallInterFunctionEnd();
}

}  // namespace quonta
