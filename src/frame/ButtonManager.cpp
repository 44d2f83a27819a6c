/*
 * Makes a button of a container by laying a transparent hit area over it as a child. `regist`
 * builds the hit area and connects its press, release and roll-out to `MyClickManager`; the sound,
 * the times and the action live in the hit area, where `hitAreaOf` finds them again for later
 * calls. `Main` must therefore have its click manager before a button is registered, and its sound
 * master before one is released.
 */
#include "frame/ButtonManager.h"

#include <cmath>
#include <utility>

#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr double REPEAT_GUARD_MILLISECONDS = 100;

double now() { return std::round(rt::runtime().loop.now()); }

}  // namespace

/// A button's topmost child. It takes the pointer and carries all that is known of the button, so nothing
/// outlives the button.
class ButtonManager::HitArea : public rt::Clip {
 public:
  // The button's scale at this moment becomes its resting scale, so it must not be registered in
  // the middle of a scaling animation.
  HitArea(rt::Container& button, PointerHandler action, double pressScale)
      : button_(button),
        action_(std::move(action)),
        pressScale_(pressScale),
        restScale_{button.scaleX, button.scaleY} {
    mouseChildren = false;
  }

  void press() {
    // A refused press leaves `lastPress_` alone: after a press at 1000 ms, one at 1080 is refused,
    // and one at 1100 is accepted because it is measured from 1000.
    refused_ = now() - lastPress_ < REPEAT_GUARD_MILLISECONDS;
    if (refused_) return;
    showAt(pressScale_);
    lastPress_ = now();
    pressDuration = 0;
  }

  void release(const rt::PointerEvent& event) {
    // The release of a refused press does nothing but clear the mark, so the next press starts
    // afresh.
    if (std::exchange(refused_, false)) return;
    showAt(1);
    pressDuration = now() - lastPress_;
    // Runs after the duration is set and before the sound is read, so the action can ask
    // `getTimeSa` about this press and choose its sound with `changeSoundEfect`.
    if (action_) action_(event);
    Main::getInstance().soundMaster->playSE(sound);
  }

  void rollOut() {
    // After a refused press the button was never shrunk, so there is nothing to restore.
    if (!std::exchange(refused_, false)) showAt(1);
  }

  std::string sound;
  double pressDuration = 0;

 private:
  /// The hit area grows as the button shrinks, or the button would slip out from under the finger.
  void showAt(double scale) {
    if (!button_) return;
    button_->scaleX = restScale_.x * scale;
    button_->scaleY = restScale_.y * scale;
    // At 0.8 the hit area grows to 1.25, and 0.8 * 1.25 = 1 keeps its size on screen. The scale
    // must not be 0.
    setScale(1 / scale);
  }

  rt::Weak<rt::Container> button_;
  PointerHandler action_;
  double pressScale_;
  rt::Point restScale_;
  // Starting from the registration makes the guard cover a new button's first 100 milliseconds
  // too.
  double lastPress_ = now();
  bool refused_ = false;
};

void ButtonManager::addEventListenerDownUp(rt::Container& button, PointerHandler action, double scale,
                                           int key) {
  regist(button, std::move(action), scale, key, 0.5);
}

void ButtonManager::addEventListenerDownUpLowerStandard(rt::Container& button, PointerHandler action,
                                                        double scale, int key) {
  regist(button, std::move(action), scale, key, 1);
}

void ButtonManager::regist(rt::Container& button, PointerHandler action, double scale, int key,
                           double originY) {
  if (!clearPicture_) clearPicture_ = rt::runtime().library.picture("scrollDummyBmp");
  if (!clearPicture_) throw rt::Error("the picture scrollDummyBmp is missing");

  // Measured before the hit area is added, so that its picture cannot enter into the size.
  const double width = button.width();
  const double height = button.height();
  HitArea& hitArea = button.add<HitArea>(button, std::move(action), scale);
  hitArea.sound = standardSeStr_;
  auto& picture = hitArea.add<rt::Bitmap>(clearPicture_);
  // For a height of 80, an `originY` of 0.5 covers -40 to 40, and 1 covers -80 to 0.
  picture.setPosition({-width / 2, -height * originY});
  picture.scaleX = width / clearPicture_->width();
  picture.scaleY = height / clearPicture_->height();
  // A picture is hit wherever it lies, seen or not; this spares the renderer its clear pixels.
  picture.alpha = 0;

  MyClickManager& clicks = *Main::getInstance().myClickManager;
  clicks.addEventListenerDownUp(
      hitArea, [&hitArea] { hitArea.press(); },
      [&hitArea](const rt::PointerEvent& event) { hitArea.release(event); });
  clicks.addEventListenerOut(hitArea, [&hitArea] { hitArea.rollOut(); });
  if (key != NO_KEY) clicks.setKey(hitArea, key);
}

ButtonManager::HitArea* ButtonManager::hitAreaOf(const rt::Container& button) {
  HitArea* topmost = nullptr;
  for (const auto& child : button.children()) {
    // Keeps the last match, so a button registered twice answers with its newest hit area.
    if (auto* hitArea = dynamic_cast<HitArea*>(child.get())) topmost = hitArea;
  }
  return topmost;
}

void ButtonManager::changeSoundEfect(const rt::Container& button, std::optional<std::string> name) {
  // Without a name, the button takes the standard sound as it is now; later changes of the
  // standard do not reach it. A container that was never registered is left alone.
  if (HitArea* hitArea = hitAreaOf(button)) hitArea->sound = name.value_or(standardSeStr_);
}

double ButtonManager::getTimeSa(const rt::Container& button) const {
  const HitArea* hitArea = hitAreaOf(button);
  return hitArea ? hitArea->pressDuration : 0;
}

void ButtonManager::removeEventListenerAll(rt::Container& container) {
  Main::getInstance().myClickManager->removeEventListenerAll(container);
}

}  // namespace quonta
