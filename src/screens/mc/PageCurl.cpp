#include "screens/mc/PageCurl.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr int TICKS = 15;
constexpr double TICK_MS = 40;
constexpr int DEGREES_PER_TICK = 4;
constexpr int NEXT_ANGLE_MAX = 50;
constexpr int BACK_ANGLE_MAX = 0;
/// The fold turns about a point on the spine, so many page widths below the top.
constexpr double PIVOT_DEPTH = 2.4;
constexpr double FLAT_ANGLE = 60;
constexpr double FLAP_REACH = 2000;
/// What the shadow of a turning leaf adds to each channel of the page beneath.
constexpr double WARM_RED = 20, WARM_GREEN = 17, WARM_BLUE = 12;

}  // namespace

PageCurl::PageCurl(double bookWidth, double bookHeight)
    : bookWidth_(bookWidth), bookHeight_(bookHeight), snapshot_(add<rt::Bitmap>()) {
  visible = false;
}

void PageCurl::setPageBmp(const rt::DisplayObject& page) {
  auto picture =
      std::make_shared<rt::BitmapData>(static_cast<int>(bookWidth_) + 1, static_cast<int>(bookHeight_) + 1);
  picture->draw(page);
  snapshot_.bitmapData = std::move(picture);
}

void PageCurl::nextPage() { curl(NEXT_ANGLE_MAX, -DEGREES_PER_TICK); }

void PageCurl::backPage() { curl(BACK_ANGLE_MAX, DEGREES_PER_TICK); }

void PageCurl::rest() {
  visible = false;
  snapshot_.bitmapData.reset();
}

void PageCurl::curl(int startAngle, int step) {
  visible = true;
  ticks_ = 0;
  drawFold(foldAt(startAngle));
  fadeTimer_ = rt::runtime().loop.every(TICK_MS, [this, startAngle, step] {
    drawFold(foldAt(startAngle + step * ++ticks_));
    if (ticks_ == TICKS) fadeTimer_.cancel();
  });
}

PageCurl::Fold PageCurl::foldAt(int angle) const {
  const double slope = std::tan(angle * std::numbers::pi / 180);
  const double pivot = bookWidth_ * PIVOT_DEPTH;
  return {static_cast<double>(angle), slope * pivot, slope * (pivot - bookHeight_)};
}

BookFlip::BookFlip(double bookWidth, double bookHeight)
    : PageCurl(bookWidth, bookHeight), veil_(add<rt::Shape>()) {}

void BookFlip::drawFold(const Fold& fold) {
  clipOutline = rt::Outline::polygon({{0, 0}, {fold.top, 0}, {fold.bottom, bookHeight_}, {0, bookHeight_}});
  // Over the opaque page, a veil of this colour and opacity turns each channel c into c * (1 - shade) + warm.
  const double shade = std::clamp(1 - fold.angle / FLAT_ANGLE, 0.1, 0.5);
  const auto channel = [shade](double warm) { return static_cast<rt::Rgb>(std::lround(warm / shade)); };
  veil_.clear();
  veil_.fill(rt::Outline::rectangle({0, 0, bookWidth_, bookHeight_}),
             channel(WARM_RED) << 16 | channel(WARM_GREEN) << 8 | channel(WARM_BLUE), shade);
}

void BookFlipBack::drawFold(const Fold& fold) {
  // With the origin at the fold's lower end, a flip and a turn by twice the tilt reflect across the fold.
  setPosition({fold.bottom, bookHeight_});
  scaleX = -1;
  rotation = 2 * fold.angle;
  snapshot_.setPosition({-fold.bottom, -bookHeight_});
  clipOutline = rt::Outline::polygon(
      {{fold.top - fold.bottom, -bookHeight_}, {FLAP_REACH, -bookHeight_}, {FLAP_REACH, 0}, {0, 0}});
}

}  // namespace quonta
