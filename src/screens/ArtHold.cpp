#include "screens/ArtHold.h"

#include "runtime/Runtime.h"
#include "runtime/display/DisplayObject.h"

namespace quonta {

void ArtHold::start(rt::DisplayObject& held, int frames, std::function<bool()> waiting,
                    std::function<void()> done) {
  end();
  held_ = &held;
  held.alpha = 0;
  frame_ = rt::runtime().loop.enterFrame.connect(
      [this, left = frames, waiting = std::move(waiting), done = std::move(done)]() mutable {
        if (waiting() && --left > 0) return;
        end();
        done();
      });
}

void ArtHold::end() {
  if (!frame_.active()) return;
  frame_.cancel();
  held_->alpha = 1;
}

}  // namespace quonta
