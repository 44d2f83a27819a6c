/*
 * Scrolls a container vertically by finger, with a glide after the release and a spring back from
 * beyond either end. Pointer events only change the press state, the position and the speed;
 * `play_loop` does the rest each frame: spring, glide, hiding of children outside the mask, and
 * the depth meter. `checkMySize` derives the limits that all of these share, so it must run again
 * when the content or its mask changes size.
 */
#include "frame/MyScroll.h"

#include <algorithm>
#include <cmath>

#include "frame/DepthManager.h"
#include "frame/DummyHitArea.h"
#include "frame/IFScene.h"
#include "frame/Utility.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

/// A finger that has moved no more than this many whole units is still tapping.
constexpr double DRAG_THRESHOLD = 10;
constexpr double FRICTION = 0.92;
constexpr double SLOWEST_SPEED = 0.2;
/// A spring-back starts at this share of its distance per frame.
constexpr double SPRING = 1.0 / 8;
constexpr double MOVING_SPEED = 5;

// The object itself counts if it is a scene; the result is null if there is none above it.
rt::Container* sceneAround(rt::Container* object) {
  while (object && !dynamic_cast<IFScene*>(object)) object = object->parent();
  return object;
}

}  // namespace

MyScroll::MyScroll(rt::Container& content) : content_(content), hitArea_(std::make_shared<DummyHitArea>()) {
  // The scene listens too, so that a release outside the content still ends the press.
  if (rt::Container* scene = sceneAround(&content)) endPressOn(*scene);
  addRegistHandler(content);
  listeners_.push_back(rt::runtime().stage.onPointerLeave.connect([this] { press_ = Press::NONE; }));
  checkMySize();
}

MyScroll::~MyScroll() = default;

void MyScroll::addRegistHandler(rt::Container& handler) {
  if (std::ranges::count(handlers_, &handler, &rt::Weak<rt::Container>::get) > 0) return;
  handlers_.emplace_back(handler);
  listeners_.push_back(handler.onPress.connect([this](const auto& event) { press(event.stage.y); }));
  listeners_.push_back(handler.onMove.connect([this](const auto& event) { drag(event.stage.y); }));
  endPressOn(handler);
}

void MyScroll::endPressOn(rt::Container& object) {
  const auto endPress = [this](const rt::PointerEvent&) { press_ = Press::NONE; };
  listeners_.push_back(object.onRelease.connect(endPress));
  listeners_.push_back(object.onRollOut.connect(endPress));
}

void MyScroll::checkMySize() {
  if (!content_) return;
  hitArea_->_remove();
  hitArea_->_start(*content_, content_->localBounds());

  const double y = content_->y;
  const rt::Rect bounds = content_->boundsUnder(content_->matrix());
  const rt::DisplayObject* mask = content_->mask();
  // Without a mask there is no view: the content's own y stands in for both edges, and no child is
  // hidden.
  view_ = mask ? std::optional(mask->boundsUnder(mask->matrix())) : std::nullopt;
  minY_ = (view_ ? view_->bottom() : y) - Utility::_abs2pt(bounds.bottom(), y);
  maxY_ = (view_ ? view_->y : y) + Utility::_abs2pt(bounds.y, y);
  // Content too short to scroll would leave the limits crossed. Both then become the present y, to
  // which a drag springs back.
  if (maxY_ < minY_) minY_ = maxY_ = y;
  // Forces the next frame to check the children again, even if the content has not moved.
  culledAt_.reset();
}

void MyScroll::OrderDepth(double fraction) {
  // With limits of -400 and 100, a fraction of 0 gives -400, 0.25 gives -275 and 1 gives 100,
  // where the content's top shows.
  if (content_) content_->y = minY_ + (maxY_ - minY_) * fraction;
}

double MyScroll::fraction() const {
  // The result leaves 0 to 1 while the content is pulled past an end; the meter gets it like that,
  // and `getNowPercent` clamps it.
  return content_ && hasRange() ? (content_->y - minY_) / (maxY_ - minY_) : 1;
}

double MyScroll::getNowPercent() const { return std::clamp(fraction(), 0.0, 1.0); }

bool MyScroll::isMoving() const { return std::max(std::abs(speed_), std::abs(dragStep_)) > MOVING_SPEED; }

void MyScroll::toUseDepthMeter(rt::Container& knob, rt::Container& track, rt::Container* upButton,
                               rt::Container* downButton) {
  toEjectDepthMeter();
  depthManager_ = std::make_unique<DepthManager>(*this, knob, track);
  if (upButton && downButton) depthManager_->addUpDownBtn(*upButton, *downButton);
}

void MyScroll::toEjectDepthMeter() {
  if (depthManager_) depthManager_->_remove();
  depthManager_.reset();
}

void MyScroll::press(double stageY) {
  // Content and its handlers may report the same press; only the first report sets the starting
  // point.
  if (press_ == Press::HELD) return;
  press_ = Press::HELD;
  spring_ = Spring::NONE;
  // A new press catches content that is still gliding or springing.
  dragStep_ = speed_ = 0;
  pointerY_ = stageY;
}

void MyScroll::drag(double stageY) {
  const double step = stageY - pointerY_;
  // `pointerY_` stays at the press until the drag begins, so small steps add up. At 10.9 units the
  // finger is still tapping; at 11 the content follows by the whole 11.
  if (press_ == Press::HELD && std::abs(std::trunc(step)) > DRAG_THRESHOLD) press_ = Press::DRAGGING;
  if (press_ != Press::DRAGGING || !content_) return;
  content_->y += step;
  // The last step stays behind as the speed of the glide after the release.
  dragStep_ = speed_ = step;
  pointerY_ = stageY;
}

void MyScroll::play_loop() {
  if (!started_ || !content_) return;
  if (press_ == Press::NONE) {
    // A spring under way keeps its speed and only decays; winding it again here would reset that
    // speed in every frame.
    if (spring_ == Spring::NONE) startSpring();
    if (speed_ != 0) glide();
  }
  cull();
  if (depthManager_) depthManager_->synchroDepth(fraction());
}

void MyScroll::startSpring() {
  const double y = content_->y;
  const double nearestEnd = std::clamp(y, minY_, maxY_);
  if (y == nearestEnd) return;
  // Content at 180 with an upper limit of 100 starts at (100 - 180) / 8 = -10, which replaces any
  // glide outwards.
  speed_ = (nearestEnd - y) * SPRING;
  spring_ = y < minY_ ? Spring::TO_MIN : Spring::TO_MAX;
}

void MyScroll::glide() {
  speed_ *= FRICTION;
  // After a gentle release the spring is wound afresh in every frame, so the content eases in.
  if (std::abs(dragStep_) < 1) {
    dragStep_ = 0;
    spring_ = Spring::NONE;
  }
  if (std::abs(speed_) < SLOWEST_SPEED) {
    speed_ = 0;
    spring_ = Spring::NONE;
  }
  double& y = content_->y;
  y += speed_;
  // Content that reaches or crosses its limit is pinned there, or it would run on into the range.
  if ((spring_ == Spring::TO_MAX && y <= maxY_) || (spring_ == Spring::TO_MIN && y >= minY_)) {
    y = spring_ == Spring::TO_MAX ? maxY_ : minY_;
    speed_ = 0;
    spring_ = Spring::NONE;
  }
}

void MyScroll::cull() {
  // Children added while the content rests are not looked at until it moves or `checkMySize` runs.
  if (!view_ || culledAt_ == content_->y) return;
  culledAt_ = content_->y;
  for (const auto& child : content_->children()) {
    if (!child->asContainer()) continue;
    const double top = child->y + content_->y;
    const double height = child->height();
    // A full height of slack on both sides allows for origins that are not at a child's top. In a
    // view from 0 to 600, a child 50 high shows from -50 to 650.
    child->visible = top + height >= view_->y && top - height <= view_->bottom();
  }
}

void MyScroll::_remove() {
  hitArea_->_remove();
  toEjectDepthMeter();
  // The listeners capture `this`, so they go together with the content; `play_loop` and `drag`
  // then find no content and return.
  listeners_.clear();
  content_.reset();
  dragStep_ = speed_ = 0;
}

}  // namespace quonta
