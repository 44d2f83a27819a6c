#pragma once

#include <functional>
#include <string>

#include "runtime/display/Clip.h"

namespace host {

/// What a stand-in shows in place of a video: a card over the whole screen that runs for a few seconds and
/// can be closed before or after. It moves by a timer, because a suspended app has no frames.
class VideoCard : public rt::Clip {
 public:
  static constexpr double DURATION = 5000;

  /// The card takes itself off the screen before it calls `onClose`.
  VideoCard(const std::string& caption, std::function<void()> onFinish,
            std::function<void(bool finished)> onClose);

 private:
  void coverScreen();
  void advanceFilm();
  void close();

  std::function<void()> onFinish_;
  std::function<void(bool finished)> onClose_;
  double start_;
  bool finished_ = false;
  /// A finger that was already down when the card opened must not close it.
  bool pressed_ = false;
  rt::Subscription ticks_, press_, release_;
};

}  // namespace host
