/*
 * Binds four clips that share a name prefix into a masked scroller and leaves the movement to
 * `MyScroll`. New content is measured first, and the meter's visibility is worked out after that.
 */
#include "screens/pop/ScrollPane.h"

#include "frame/MyScroll.h"
#include "runtime/display/TextField.h"

namespace quonta {

ScrollPane::ScrollPane(rt::Clip& holder, const std::string& prefix)
    : container_(holder.child(prefix + "ContainerMC")),
      mask_(holder.child(prefix + "MaskMC")),
      ball_(holder.child(prefix + "BallMC")),
      bar_(holder.child(prefix + "BarMC")) {
  container_.setMask(&mask_);
  scroll_ = std::make_unique<MyScroll>(container_);
  scroll_->toUseDepthMeter(ball_, bar_);
  // Hiding also stops the scroller, so this has to come after `scroll_` is made.
  setShown(false);
}

ScrollPane::~ScrollPane() = default;

void ScrollPane::setText(std::string_view text) {
  auto& field = container_.field("_logTxt");
  field.autoSize = true;
  field.setText(text);
  measure();
}

void ScrollPane::setPicture(std::shared_ptr<const rt::BitmapData> picture) {
  hasPicture_ = true;
  auto& bitmap = container_.add<rt::Bitmap>(std::move(picture));
  // Puts the middle of the picture on the container's origin: a width of 300 gives x = -150.
  bitmap.x = -bitmap.width() / 2;
  measure();
  jumpTo(TOP);
}

void ScrollPane::jumpTo(double fraction) { scroll_->OrderDepth(fraction); }

void ScrollPane::setShown(bool shown) {
  container_.visible = shown;
  showMeter();
  if (!shown) return stop();
  scroll_->_start();
  scroll_->play_loop();
}

void ScrollPane::stop() { scroll_->_stop(); }

void ScrollPane::play_loop() { scroll_->play_loop(); }

void ScrollPane::measure() {
  scroll_->checkMySize();
  showMeter();
}

void ScrollPane::showMeter() {
  // A text 500 high behind a mask of 400 shows the meter; one of exactly 400 does not.
  ball_.visible = bar_.visible = container_.visible && (hasPicture_ || container_.height() > mask_.height());
}

}  // namespace quonta
