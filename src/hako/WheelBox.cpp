/*
 * Turns swipes into rolls of single wheels. A press notes the wheel under it, the height and the
 * time, and the release rolls that wheel by one if the swipe was long and quick enough. The value
 * changes at once while the strip is still gliding. When no wheel moves any more, every strip is
 * set to its exact place and the verdict for the answer button is stored.
 */
#include "hako/WheelBox.h"

#include <algorithm>
#include <cmath>

#include "frame/MyClickManager.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr double MOVE_LENGTH = 110;
constexpr double SHORTEST_SWIPE = 10;
constexpr double SLOWEST_SWIPE_MILLISECONDS = 2000;

}  // namespace

WheelBox::WheelBox(std::string_view libraryName, Rules rules)
    : HAKO_BASE(libraryName),
      rules_(rules),
      zones_(*gimic1MC, rules.zones, 1, static_cast<int>(rules.answer.size())) {
  for (rt::Clip& strip : ClipRow{*gimic1MC, rules.strips, 1, zones_.last()}) wheels_.push_back({strip});
  // There must be at least one wheel, so the answer that sets their number must not be empty. All
  // strips share this resting height, taken from the first.
  defaultDialY_ = std::trunc(wheels_.front().strip.y);
  // The view takes every press itself, and the wheel is found by position.
  gimic1MC->mouseChildren = false;
  main.myClickManager->addEventListenerDownUp(
      *gimic1MC, [this](const rt::PointerEvent& event) { onDialDown(event); },
      [this](const rt::PointerEvent& event) { onDialUp(event); });
}

void WheelBox::restartStep(bool hierarchy) {
  HAKO_BASE::restartStep(hierarchy);
  for (Wheel& wheel : wheels_) {
    wheel.value = 0;
    wheel.move.moveAllStop();
  }
  changeCheckDials();
}

void WheelBox::play_loop() {
  for (Wheel& wheel : wheels_) wheel.move.play_loop();
  // Comes before the answer button is read, so a roll that ends in this tick already counts.
  if (moveFlg_ && std::ranges::none_of(wheels_, &MyMove::isMoving, &Wheel::move)) changeCheckDials();
  HAKO_BASE::play_loop();
  if (!take(clearShinseiFlg) || isSolved()) return;
  // While a wheel rolls, the wheels are judged as they last stood still.
  if (judge(clearCheckFlg_, rules_.clearSound) && rules_.solvedFrame)
    hakoCloseMC->gotoAndStop(*rules_.solvedFrame);
}

void WheelBox::onDialDown(const rt::PointerEvent& event) {
  const rt::Point point{std::trunc(event.stage.x), std::trunc(event.stage.y)};
  press_ = {zones_.numberAt(point), event.stage.y, rt::runtime().loop.now()};
}

void WheelBox::onDialUp(const rt::PointerEvent& event) {
  const Press press = take(press_);
  // Stage y grows downwards, so a press at 300 released at 260 is a rise of 40 and rolls the value
  // up.
  const double rise = press.y - event.stage.y;
  if (!press.dialNo || isSolved() || std::abs(rise) < SHORTEST_SWIPE) return;
  if (rt::runtime().loop.now() - press.time > SLOWEST_SWIPE_MILLISECONDS) return;
  roll(wheels_.at(static_cast<std::size_t>(*press.dialNo - 1)), rise > 0 ? 1 : -1);
}

void WheelBox::roll(Wheel& wheel, int step) {
  const int faces = rules_.dialMax + 1, next = wheel.value + step;
  // With ten faces, a step up from 9 makes next 10 and the value 0. The strip then jumps to
  // hoseiY(-1), 110 below its resting height, and glides to hoseiY(0).
  wheel.value = (next + faces) % faces;
  // Past either end, the roll starts from the old face's twin at the other end.
  if (wheel.value != next) wheel.strip.y = hoseiY(wheel.value - step);
  wheel.move.moveSet(wheel.strip, wheel.strip.x, hoseiY(wheel.value));
  moveFlg_ = true;
  playSE("SE_TAP");
}

void WheelBox::changeCheckDials() {
  for (Wheel& wheel : wheels_) wheel.strip.y = hoseiY(wheel.value);
  clearCheckFlg_ = showsAnswer();
  moveFlg_ = false;
}

bool WheelBox::showsAnswer() const { return std::ranges::equal(wheels_, rules_.answer, {}, &Wheel::value); }

double WheelBox::hoseiY(int value) const { return defaultDialY_ - value * MOVE_LENGTH; }

}  // namespace quonta
