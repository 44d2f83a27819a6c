#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "frame/IFScene.h"
#include "frame/Loading.h"
#include "frame/SceneInterstitial.h"
#include "frame/SettleCheck.h"

namespace quonta {

class Main;
class ZtPushIOS;

/// Shows one scene at a time. A change stops the old scene at once, swaps the scenes under the transition
/// clip, holds the clip until the frame rate has settled and any interstitial has ended, and then starts the
/// new scene.
class SceneController {
 public:
  using Factory = std::function<std::shared_ptr<Scene>()>;
  using ChangeHook = std::function<void(SceneId previous, SceneId next)>;

  /// The hook is called once per change, before the transition starts.
  explicit SceneController(Main& main, ChangeHook callChangeFunction = {});
  ~SceneController();

  /// Without a factory the scene is created by its class name. A later registration replaces an earlier one.
  void registScence(SceneId id, Factory factory = {});

  /// The settle check: the percentage of the nominal frames that must arrive within so many seconds.
  void set_fps_ok_per(int percent = 80) { defaultRule_.ratio = percent / 100.0; }
  void set_fps_ok_sec(double seconds = 0.5) { defaultRule_.seconds = seconds; }
  /// The same for the next change only.
  void onetime_set_fps_ok_per(int percent = 80) { onetimeRule_.ratio = percent / 100.0; }
  void onetime_set_fps_ok_sec(double seconds = 0.5) { onetimeRule_.seconds = seconds; }

  /// Changes to a new instance of the scene. The current one gets `_remove` before this returns, but lives on
  /// until it is covered. A call during a change starts the change over.
  void toScene(SceneId id);

  /// Requests an interstitial for the change that is starting: for the change hook alone.
  void showInterSceneChange() { interstitial_.request(); }
  /// Shows one behind the transition clip without changing scenes, if one can show. This game does not.
  void showInterNow();

  /// Asks for permission to send notifications: once per install, and never on Android.
  void push_display();
  /// Push prompts whose system dialog no resume has accounted for yet.
  int pushCnt = 0;

  /// Suspension and resumption, passed on to the current scene if it has started.
  void _chudan();
  void _active();

  /// The current scene once it has started; during a change `NONE` and null.
  SceneId getStartClass() const { return is_start_ ? target_.id : SceneId::NONE; }
  Scene* getStartScene() const { return is_start_ ? target_.scene.get() : nullptr; }
  /// Whether the transition clip is on display.
  bool isLoading() const { return loading->parent() != nullptr; }

  const std::shared_ptr<Loading> loading = std::make_shared<Loading>();

  // Holding scenes under one another, which this game does not do: see extras/HeldScenes.cpp.

  /// Like `toScene`, but the current scene gets `_taiki` and is kept. Holding a third is an `rt::Error`.
  void addScene(SceneId id);
  /// Leaves the current scene for the most recently held one, which gets `_fukki`.
  void toTaikiFukki() { returnToHeld(1); }
  /// Leaves the current and the most recently held scene for the one held before.
  void toTaikiAndTaikiFukki() { returnToHeld(2); }
  /// The most recently held scene, or else the one left last.
  SceneId getBeforeClass() const { return held_.empty() ? beforeClass_ : held_.back().id; }
  SceneId getTaikiClass() const { return heldAt(1).id; }
  Scene* getTaikiScene() const { return heldAt(1).scene.get(); }
  SceneId getTaikiAndTaikiClass() const { return heldAt(2).id; }
  Scene* getTaikiAndTaikiScene() const { return heldAt(2).scene.get(); }
  /// The current scene if the object lies below it.
  Scene* getParentScene(const rt::DisplayObject& object) const;

 private:
  struct Slot {
    SceneId id = SceneId::NONE;
    std::shared_ptr<Scene> scene;
    /// A scene that has started once is brought back with `_fukki`.
    bool started = false;
  };

  void leave(Slot slot);
  void sceneChange();
  void fpsCheck();
  void swapScenes();
  void deleteIFScene(Scene& scene);
  void targetSceneCreate();
  void finishChange();
  void holdForArt(const rt::DisplayObject& art, bool unseen);

  void returnToHeld(std::size_t depth);
  Slot heldAt(std::size_t depth) const;

  Main& main_;
  ChangeHook callChangeFunction_;
  std::map<SceneId, Factory> factories_;

  Slot target_;
  SceneId beforeClass_ = SceneId::NONE;
  /// Stopped, and to be deleted once covered.
  std::vector<std::shared_ptr<Scene>> leaving_;
  /// The most recently held scene is the last.
  std::vector<Slot> held_;
  rt::Weak<Scene> chudanScene_;
  bool swapped_ = false;
  bool is_start_ = false;

  SettleCheck::Rule defaultRule_{0.8, 0.5};
  SettleCheck::Rule onetimeRule_;
  SettleCheck settle_;
  SceneInterstitial interstitial_{main_};
  bool firstLoadFlg_ = false;
  rt::Subscription frames_, interNowFrames_, artFrames_;

  /// Kept for the rest of the run, since the player may take any time to answer.
  std::unique_ptr<ZtPushIOS> push_;
};

}  // namespace quonta
