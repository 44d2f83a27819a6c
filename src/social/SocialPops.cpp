/*
 * Creates each pop-up on its first opening and raises it above its siblings on every one. The
 * owner holds the pop-ups as children, so only weak references are kept here.
 */
#include "social/SocialPops.h"

namespace quonta {

template <class Pop>
Pop& SocialPops::onTop(rt::Weak<Pop>& pop, const char* name) {
  if (!pop) {
    pop = owner_.add<Pop>();
    pop->name = name;
    pop->setCallBackFunction(onClosed_);
  }
  owner_.raise(*pop);
  return *pop;
}

void SocialPops::openShare() { onTop(sharePop_, "sharePop").popOpen(scene_); }

void SocialPops::openLine() { onTop(lineAtPop_, "lineAtPop").popOpen(); }

void SocialPops::close() {
  // Tested first, so that a pop-up that was never made or is not open is left alone.
  if (lineAtPop_ && lineAtPop_->getStat()) lineAtPop_->closeCommon();
  if (sharePop_ && sharePop_->getStat()) sharePop_->closeCommon();
}

void SocialPops::play_loop() {
  if (lineAtPop_) lineAtPop_->play_loop();
  if (sharePop_) sharePop_->play_loop();
}

}  // namespace quonta
