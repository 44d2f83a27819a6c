#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frame/PointerHandler.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"

namespace quonta {

/// Makes standard buttons of clips. A button gets a rectangular hit area of its own size, shrinks about its
/// origin while pressed, and on release runs its action and then plays its sound. It refuses a press within
/// 100 milliseconds of its last one, or of its registration.
class ButtonManager {
 public:
  static constexpr int NO_KEY = 99999;

  /// For a button drawn around its origin. `scale` is its size while pressed; the action reads `key` with
  /// `MyClickManager::getKey`.
  void addEventListenerDownUp(rt::Container& button, PointerHandler action, double scale = 1,
                              int key = NO_KEY);
  /// For a button that stands on its origin.
  void addEventListenerDownUpLowerStandard(rt::Container& button, PointerHandler action, double scale = 1,
                                           int key = NO_KEY);

  /// Call it after registering. No name is the standard sound, and "" is silence.
  void changeSoundEfect(const rt::Container& button, std::optional<std::string> name = std::nullopt);
  /// The sound of the buttons registered from now on.
  void setStandardSeStr(std::string name) { standardSeStr_ = std::move(name); }
  /// How long the button's last press lasted, in milliseconds; 0 while it is pressed.
  double getTimeSa(const rt::Container& button) const;

  /// Ends the button, or all buttons below the container.
  void removeEventListenerAll(rt::Container& container);

 private:
  class HitArea;

  /// `originY` is where the button's origin lies in its height: 0 at the top, 1 at the bottom.
  void regist(rt::Container& button, PointerHandler action, double scale, int key, double originY);
  static HitArea* hitAreaOf(const rt::Container& button);

  std::string standardSeStr_ = "SE_BUTTON";
  std::shared_ptr<const rt::BitmapData> clearPicture_;
};

}  // namespace quonta
