#pragma once

#include "runtime/Loop.h"
#include "runtime/display/Container.h"

namespace rt {

/// The root of the display list. It advances the timelines and turns the host's pointer into events.
class Stage : public Container {
 public:
  static constexpr Rect DESIGN_AREA{0, 0, 640, 1120};

  /// The whole design area is shown, centred, on a screen of that many pixels.
  Stage(Loop& loop, int screenWidth, int screenHeight);

  /// The app's document goes in here.
  Container& content;
  /// Above the app: what a phone would show natively, such as web views.
  Container& overlay;

  /// The part of the stage plane that the screen shows.
  const Rect& viewArea() const { return viewArea_; }
  /// From stage units to the pixels of the device's screen.
  const Matrix& screenMatrix() const { return screenMatrix_; }
  /// Pixels per stage unit of the last drawing; a window may show the screen at any size.
  double density = 1;

  /// Where the pointer was last seen.
  Point pointer() const { return pointer_; }
  /// What a press at the point would target: the stage itself if nothing else.
  Container& targetAt(Point point);
  Signal<> onPointerLeave;

  /// Input from the host, in stage units. Each is an event of its own.
  void pointerDown(Point point);
  void pointerMove(Point point);
  void pointerUp(Point point);
  void pointerLeave();

 private:
  using Chain = std::vector<Weak<Container>>;
  using PointerSignal = Signal<const PointerEvent&> Container::*;

  void deliver(Point point, PointerSignal signal);
  void hover(Chain chain);
  void advanceTimelines();
  void runFrameScripts();

  Loop& loop_;
  Matrix screenMatrix_;
  Rect viewArea_;
  Point pointer_;
  Chain hovered_;
  std::vector<Weak<Clip>> advanced_;
  Subscription frameBegin_, frameEnd_;
};

}  // namespace rt
