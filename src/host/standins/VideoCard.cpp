/*
 * Plays a pretend video against the runtime's clock. A repeating timer derives the film's frame
 * and the countdown from the time since the card opened, so a late tick skips ahead and does not
 * lengthen the film. The end is reported once through `onFinish_`, and closing passes on whether
 * it was reached.
 */
#include "host/standins/VideoCard.h"

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace host {
namespace {

constexpr rt::Rgb NIGHT = 0x14122b;
constexpr double TICK = 40;
constexpr int FINISHED_FRAME = 2;

}  // namespace

VideoCard::VideoCard(const std::string& caption, std::function<void()> onFinish,
                     std::function<void(bool finished)> onClose)
    : rt::Clip("StandInVideo"),
      onFinish_(std::move(onFinish)),
      onClose_(std::move(onClose)),
      start_(rt::runtime().loop.now()) {
  name = "videoCard";
  field("_captionTxt").setText(caption);
  coverScreen();
  // Sets the first picture and countdown at once, not one tick later.
  advanceFilm();
  ticks_ = rt::runtime().loop.every(TICK, [this] { advanceFilm(); });

  rt::Clip& button = child("_closeBtn");
  press_ = button.onPress.connect([this](const auto&) { pressed_ = true; });
  release_ = button.onRelease.connect([this](const auto&) {
    if (pressed_) close();
  });
}

void VideoCard::coverScreen() {
  auto cover = std::make_shared<rt::Shape>();
  cover->fill(rt::Outline::rectangle(rt::runtime().stage.viewArea().inflated(1)), NIGHT);
  // Index 0 puts the cover behind the card's other children.
  addChildAt(cover, 0);
}

void VideoCard::advanceFilm() {
  const double elapsed = std::min(DURATION, rt::runtime().loop.now() - start_);
  rt::Clip& film = child("_filmMC");
  // Halfway through, a film of 51 frames stands at 1 + 50 * 2500 / 5000 = 26. The clamp on
  // `elapsed` keeps the last frame as the limit.
  film.gotoAndStop(1 + static_cast<int>((film.totalFrames() - 1) * elapsed / DURATION));
  field("_secondsTxt").setText(std::to_string(static_cast<int>(std::ceil((DURATION - elapsed) / 1000))));
  if (elapsed < DURATION) return;

  ticks_.cancel();
  // Set before the callback, so that a close during it already counts as finished.
  finished_ = true;
  gotoAndStop(FINISHED_FRAME);
  child("_closeBtn").gotoAndStop(FINISHED_FRAME);
  onFinish_();
}

void VideoCard::close() {
  removeFromParent();
  onClose_(finished_);
}

}  // namespace host
