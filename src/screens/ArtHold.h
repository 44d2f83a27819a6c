#pragma once

#include <functional>

#include "runtime/Signal.h"

namespace rt {
class DisplayObject;
}

namespace quonta {

/// Keeps a part of the screen unseen, transparent but in place, while the art it shows is still being drawn
/// ahead, for a few frames at most, so that no frame has to draw it.
class ArtHold {
 public:
  /// From now on `held` is transparent. From the next frame on, each frame asks `waiting`, which may ask
  /// for art again and says whether some is still to come; when none is, or `frames` have gone by, `held`
  /// shows again and `done` runs.
  void start(rt::DisplayObject& held, int frames, std::function<bool()> waiting, std::function<void()> done);
  /// Holds `held` until its own art is at hand, unless it is already.
  void startUnlessAtHand(rt::DisplayObject& held, int frames);
  /// The same with nothing made transparent: `done` shows what was waited for.
  void start(int frames, std::function<bool()> waiting, std::function<void()> done);
  /// Shows what is held at once, without `done`. Nothing happens if nothing is held.
  void end();
  /// Asks no more and never runs `done`: what is held stays unseen until `end`, as when it goes before its
  /// art has come, which showing it would make the loop wait for.
  void stopWaiting() { frame_.cancel(); }
  bool holding() const { return frame_.active(); }

 private:
  rt::Subscription frame_;
  rt::DisplayObject* held_ = nullptr;
};

}  // namespace quonta
