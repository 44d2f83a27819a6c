// The part of the scene controller that holds scenes under one another.

#include <utility>

#include "frame/SceneController.h"
#include "runtime/Error.h"

namespace quonta {
namespace {

constexpr std::size_t HELD_MAX = 2;

}  // namespace

// The limit is checked before anything changes, so a refused call leaves `target_` and `held_` as
// they were. A slot without a scene is replaced, not held.
void SceneController::addScene(SceneId id) {
  if (held_.size() == HELD_MAX) throw rt::Error("★ERROR:addSceneは二回まで！！！");
  if (const Slot current = std::exchange(target_, {id}); current.scene) {
    held_.push_back(current);
    current.scene->_taiki();
  }
  sceneChange();
}

// A depth greater than the number of held scenes does nothing. At depth 2 the current scene and
// the upper held one are left, and the lower one becomes the target.
void SceneController::returnToHeld(std::size_t depth) {
  if (held_.size() < depth) return;
  beforeClass_ = target_.id;
  for (; depth > 0; --depth) {
    leave(std::exchange(target_, held_.back()));
    held_.pop_back();
  }
  sceneChange();
}

// Depth 1 is the scene held last.
SceneController::Slot SceneController::heldAt(std::size_t depth) const {
  return depth <= held_.size() ? held_[held_.size() - depth] : Slot{};
}

Scene* SceneController::getParentScene(const rt::DisplayObject& object) const {
  Scene* scene = target_.scene.get();
  return scene && object.parent() && scene->contains(*object.parent()) ? scene : nullptr;
}

}  // namespace quonta
