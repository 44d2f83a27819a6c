#include "frame/SceneController.h"

#include <utility>

#include "ads/AdManager.h"
#include "data/MySqlLite.h"
#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "runtime/Error.h"
#include "runtime/Memory.h"
#include "runtime/Runtime.h"
#include "social/MyTweet.h"
#include "social/ZtPushIOS.h"

namespace quonta {
namespace {

double now() { return rt::runtime().loop.now(); }

/// How long the doors may stay shut for art still being drawn.
constexpr double LONGEST_ART_WAIT_MS = 2000;

/// A scene that fails to pause must not keep the app from saving and falling silent, nor from waking.
void tellQuietly(Scene& scene, void (IFScene::*operation)()) {
  try {
    (scene.*operation)();
  } catch (const std::exception&) {
  }
}

}  // namespace

SceneController::SceneController(Main& main, ChangeHook callChangeFunction)
    : main_(main), callChangeFunction_(std::move(callChangeFunction)) {}

SceneController::~SceneController() = default;

void SceneController::registScence(SceneId id, Factory factory) {
  factories_[id] = factory ? std::move(factory) : [id] { return rt::Library::create<Scene>(className(id)); };
}

void SceneController::toScene(SceneId id) {
  if (target_.scene) beforeClass_ = target_.id;
  leave(std::exchange(target_, {id}));
  for (Slot& held : std::exchange(held_, {})) leave(std::move(held));
  sceneChange();
}

void SceneController::leave(Slot slot) {
  if (!slot.scene) return;
  leaving_.push_back(slot.scene);
  slot.scene->_remove();
}

void SceneController::sceneChange() {
  is_start_ = false;
  swapped_ = false;
  interNowFrames_.cancel();
  artFrames_.cancel();
  interstitial_.cancel();
  AdManager& ads = *main_.adManager;
  if (beforeClass_ != SceneId::NONE) ++ads.kirikaeCntNow;
  if (callChangeFunction_) callChangeFunction_(beforeClass_, target_.id);
  ads._stop_jishaZengamen();
  ads._stop_jishaWall();
  ads._stop_interAdMC();

  const SettleCheck::Rule rule{onetimeRule_.ratio > 0 ? onetimeRule_.ratio : defaultRule_.ratio,
                               onetimeRule_.seconds > 0 ? onetimeRule_.seconds : defaultRule_.seconds};
  settle_.start(rule, main_.fps, now());
  if (!frames_.active()) frames_ = rt::runtime().loop.enterFrame.connect([this] { fpsCheck(); });

  main_.addChild(loading);
  loading->visible = true;
  loading->begin(interstitial_.requested());
  holdForArt(*loading, true);
  main_.soundMaster->sm.no_play_del_all();
}

void SceneController::fpsCheck() {
  if (main_.chudanFlg) return;
  settle_.countFrame(now());
  // The clip may be past its swap frame, if the app was suspended in the middle of that very frame.
  if (loading->currentFrame() < Loading::SWAP_FRAME) return;
  if (!swapped_) swapScenes();
  if (!settle_.passed()) {
    settle_.test(now());
    return;
  }
  if (!interstitial_.holds(main_.fps / 2.5)) finishChange();
}

void SceneController::showInterNow() {
  if (isLoading()) return;
  interstitial_.request();
  if (!interstitial_.requested()) return;
  main_.addChild(loading);
  loading->begin(true);
  interNowFrames_ = rt::runtime().loop.enterFrame.connect([this] {
    if (main_.chudanFlg || loading->currentFrame() < Loading::SWAP_FRAME) return;
    loading->gotoAndStop(Loading::HOLD_FRAME);
    if (interstitial_.holds(main_.fps / 1.2)) return;
    loading->play();
    interNowFrames_.cancel();
  });
}

void SceneController::swapScenes() {
  swapped_ = true;
  for (const auto& scene : std::exchange(leaving_, {})) deleteIFScene(*scene);
  for (const Slot& held : held_) held.scene->removeFromParent();
  // What the old scene alone was read from is read again if it is ever shown again.
  main_.bitmapDataMaster->letGoOfBoxClips();
  rt::runtime().library.leaveScene();
  // The loop's own fonts too, for it draws what no worker had drawn when it was needed, and measures, at
  // whatever size and scale that was: kept, they grew with every round played. Then what the drawing library
  // keeps of all that every thread has let go, and the pages of the font files that they read.
  rt::releaseThreadFonts();
  rt::dropFontPages();
  rt::dropFontsLetGo();
  rt::releaseFreedMemory();
  targetSceneCreate();
  // While the loading clip still covers it. The sky behind every scene is not drawn while a scene covers it
  // whole, and so would otherwise be among the first that the cache lets go.
  target_.scene->drawArtAhead();
  if (const auto* backdrop = main_.find("backdrop")) backdrop->drawArtAhead();
  main_.so->backupEXE();
  main_.raise(*loading);
  loading->gotoAndStop(Loading::HOLD_FRAME);
  if (main_.adManager->_is_disp_interAdMC()) main_.raise(*main_.adManager->interAdMC);
}

void SceneController::deleteIFScene(Scene& scene) {
  scene._delete();
  main_.myClickManager->removeEventListenerAll(scene);
  scene.removeFromParent();
}

void SceneController::targetSceneCreate() {
  if (!std::exchange(firstLoadFlg_, true)) main_.adManager->ad_id = main_.myTW->get_ad_id();
  const std::string name(className(target_.id));
  if (!target_.scene && factories_.contains(target_.id)) target_.scene = factories_[target_.id]();
  if (!target_.scene) throw rt::Error("★ERROR:" + name + "はシーンコントローラーに登録されていません！！");
  target_.scene->name = name;
  main_.addChild(target_.scene);
}

void SceneController::finishChange() {
  loading->play();
  frames_.cancel();
  onetimeRule_ = {};
  is_start_ = true;
  // Last, because a scene may begin the next change from here.
  if (std::exchange(target_.started, true)) {
    target_.scene->_fukki();
  } else {
    target_.scene->_start();
  }
  if (is_start_) holdForArt(main_, false);
}

// The doors close only once their own art is at hand, the old scene still showing, and open only on a scene
// whose art is at hand, so that they only blit. Most of the new scene's art was asked for when it was made;
// what its start added is asked for here.
void SceneController::holdForArt(const rt::DisplayObject& art, bool unseen) {
  if (!art.drawArtAhead()) return;
  loading->stop();
  loading->visible = !unseen;
  const double until = now() + LONGEST_ART_WAIT_MS;
  artFrames_ = rt::runtime().loop.enterFrame.connect([this, &art, until] {
    if (main_.chudanFlg || (art.drawArtAhead() && now() < until)) return;
    artFrames_.cancel();
    loading->visible = true;
    loading->play();
  });
}

void SceneController::push_display() {
  SaveValue& pushFlg = main_.so->data["pushFlg"];
  if (rt::runtime().device.isAndroid() || pushFlg.toInt() != 0) return;
  push_ = std::make_unique<ZtPushIOS>(main_.push_app_id, main_.push_client_id, main_.push_domain);
  push_->_regist();
  pushFlg = 1;
  main_.so->flush();
  ++main_.adManager->zengamenCnt;
  ++pushCnt;
}

void SceneController::_chudan() {
  chudanScene_.reset();
  if (Scene* scene = getStartScene()) {
    chudanScene_ = *scene;
    tellQuietly(*scene, &IFScene::_chudan);
  }
}

void SceneController::_active() {
  settle_.resume(now());
  Scene* scene = getStartScene();
  if (scene && scene == chudanScene_.get()) tellQuietly(*scene, &IFScene::_active);
}

}  // namespace quonta
