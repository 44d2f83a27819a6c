/*
 * Hides an object, asks once a frame whether its art is still to come, and shows it again through
 * `end`, which each new `start` also calls first.
 */
#include "screens/ArtHold.h"

#include <utility>

#include "runtime/Runtime.h"
#include "runtime/display/DisplayObject.h"

namespace quonta {

void ArtHold::start(rt::DisplayObject& held, int frames, std::function<bool()> waiting,
                    std::function<void()> done) {
  start(frames, std::move(waiting), std::move(done));
  // Set only now, since the call above ends the previous hold and clears `held_`.
  held_ = &held;
  held.alpha = 0;
}

void ArtHold::startUnlessAtHand(rt::DisplayObject& held, int frames) {
  if (!held.drawArtAhead()) return;
  start(
      held, frames, [&held] { return held.drawArtAhead(); }, [] {});
}

void ArtHold::start(int frames, std::function<bool()> waiting, std::function<void()> done) {
  end();
  frame_ = rt::runtime().loop.enterFrame.connect(
      [this, left = frames, waiting = std::move(waiting), done = std::move(done)]() mutable {
        // With `frames` at 3, the third frame ends the wait at the latest.
        if (waiting() && --left > 0) return;
        end();
        done();
      });
}

void ArtHold::end() {
  frame_.cancel();
  if (held_) std::exchange(held_, nullptr)->alpha = 1;
}

}  // namespace quonta
