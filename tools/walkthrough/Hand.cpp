/*
 * Plays the part of a finger: finds a point where a press would reach an object, explains why
 * there is none, and turns gestures into pointer events on the stage. Each event is followed by a
 * step of the headless game, so a gesture takes as many frames as it has moves, and the game sees
 * each position in turn. The longer gestures are built from `press`, `moveTo` and `release`, in
 * that order.
 */
#include "walkthrough/Hand.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quonta::walkthrough {
namespace {

/// An object is probed on a grid of this many points each way from its middle.
constexpr int PROBES = 8;
constexpr double TRACE_UNITS_PER_FRAME = 24;
constexpr double TURN_DEGREES_PER_FRAME = 6;
constexpr int LINGER_FRAMES = 2;

// An object is deaf when an ancestor has switched off its children, when its own mouse is off, or
// when it is no container.
bool isDeaf(const rt::DisplayObject& object) {
  for (const rt::Container* above = object.parent(); above; above = above->parent()) {
    if (!above->mouseChildren) return true;
  }
  return !object.mouseEnabled || !object.asContainer();
}

// Gives 17 by 17 points, nearest the middle first, so that the search settles on the most central
// point that works. Dividing by 17 keeps them off the edges: over a width of 170 they lie 10
// apart, from -80 to 80.
std::vector<rt::Point> probesOver(const rt::Rect& area) {
  std::vector<rt::Point> points;
  const rt::Point middle = area.center();
  for (int row = -PROBES; row <= PROBES; ++row) {
    for (int column = -PROBES; column <= PROBES; ++column) {
      points.push_back(middle + rt::Point{column * area.width, row * area.height} * (1.0 / (2 * PROBES + 1)));
    }
  }
  std::ranges::stable_sort(points, {}, [&](rt::Point point) { return rt::distance(point, middle); });
  return points;
}

}  // namespace

bool Hand::onScreen(rt::Point point) const {
  const rt::Rect view = headless_.runtime.stage.viewArea();
  return view.contains(point) && point.x >= 0 && point.x < rt::Stage::DESIGN_AREA.width;
}

bool Hand::reaches(rt::Point point, const rt::DisplayObject& object) const {
  const rt::Container* container = object.asContainer();
  return container && onScreen(point) && container->contains(headless_.runtime.stage.targetAt(point));
}

std::optional<rt::Point> Hand::pointOn(const rt::DisplayObject& object, const rt::Container* surface) const {
  if (!object.isShown()) return std::nullopt;
  // A deaf object is never the target itself, so a press on it is judged by place: the point must
  // lie on its shape and the surface around it must take the press.
  const bool byPosition = surface && surface->contains(object) && isDeaf(object);
  for (const rt::Point point : probesOver(object.globalBounds())) {
    if (byPosition ? object.hitTestPoint(point, true) && reaches(point, *surface) : reaches(point, object)) {
      return point;
    }
  }
  return std::nullopt;
}

std::string Hand::obstacle(const rt::DisplayObject& object) const {
  const rt::Point middle = object.globalBounds().center();
  // The order matters: the target under the middle is asked for only once the object is known to
  // be shown, to have an area and to be on the screen.
  if (!object.isShown()) return "is hidden";
  if (object.globalBounds().empty()) return "has no art and no zone";
  if (!onScreen(middle)) return "is off the screen";
  const std::string taker = headless_.runtime.stage.targetAt(middle).path();
  return (isDeaf(object) ? "is switched off; the press goes to " : "is covered by ") + taker;
}

void Hand::press(rt::Point point) {
  headless_.runtime.stage.pointerMove(point);
  headless_.runtime.stage.pointerDown(point);
  headless_.step();
}

void Hand::moveTo(rt::Point point) {
  if (!onScreen(point)) throw Failure("the finger leaves the screen");
  headless_.runtime.stage.pointerMove(point);
  headless_.step();
}

void Hand::release(rt::Point point) {
  headless_.runtime.stage.pointerUp(point);
  headless_.step();
}

// The press and the release step a frame each, so 10 frames of holding take 12 in all.
void Hand::hold(rt::Point point, int frames) {
  press(point);
  headless_.step(frames);
  release(point);
}

void Hand::swipe(rt::Point from, rt::Point to, int frames) {
  press(from);
  // Counting from 1 to `frames` makes the last move land on `to` itself; the 1.0 keeps the
  // fraction from being cut to whole numbers.
  for (int frame = 1; frame <= frames; ++frame) moveTo(from + (to - from) * (1.0 * frame / frames));
  release(to);
}

void Hand::trace(std::span<const rt::Point> points) {
  // Needs at least one point.
  press(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    const rt::Point from = points[i - 1], to = points[i];
    // A stretch of 60 units takes 1 + 2 = 3 frames of 20 units each. The 1 gives even a repeated
    // point a frame and keeps the divisor above zero.
    const int frames = 1 + static_cast<int>(rt::distance(from, to) / TRACE_UNITS_PER_FRAME);
    for (int frame = 1; frame <= frames; ++frame) moveTo(from + (to - from) * (1.0 * frame / frames));
    headless_.step(LINGER_FRAMES);
  }
  release(points.back());
}

void Hand::circle(rt::Point from, rt::Point center, double degrees) {
  // A turn of 90 degrees takes 1 + 15 = 16 frames of 5.625 degrees; the sign of `degrees` sets
  // only the direction.
  const int frames = 1 + static_cast<int>(std::abs(degrees) / TURN_DEGREES_PER_FRAME);
  const auto at = [&](int frame) {
    return center + rt::Matrix::rotation(degrees * frame / frames).apply(from - center);
  };
  press(from);
  for (int frame = 1; frame <= frames; ++frame) moveTo(at(frame));
  headless_.step(LINGER_FRAMES);
  release(at(frames));
}

}  // namespace quonta::walkthrough
