#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Container.h"

namespace quonta {

class DepthManager;
class DummyHitArea;

/// Scrolls a tall content clip vertically behind its mask (`setMask`). The content follows a drag, glides on
/// and springs back from beyond its ends; those of its child containers that are out of view are hidden.
/// Places are fractions: 1 shows the content's top, 0 its bottom.
class MyScroll {
 public:
  /// The content must have its mask, which shares its parent's coordinates.
  explicit MyScroll(rt::Container& content);
  MyScroll(const MyScroll&) = delete;
  MyScroll& operator=(const MyScroll&) = delete;
  ~MyScroll();

  /// Measures the content again; call it after every change. Content lower than the view stays where it is.
  void checkMySize();
  void OrderDepth(double fraction);
  /// Limited to 0..1; 1 if there is nothing to scroll.
  double getNowPercent() const;
  bool hasRange() const { return maxY_ > minY_; }

  /// Attaches a scroll bar. The knob has its origin at its centre and shares its parent with the track.
  void toUseDepthMeter(rt::Container& knob, rt::Container& track, rt::Container* upButton = nullptr,
                       rt::Container* downButton = nullptr);
  void toEjectDepthMeter();

  /// Switch `play_loop` on and off. A drag moves the content either way.
  void _start() { started_ = true; }
  void _stop() { started_ = false; }
  /// One frame of gliding, springing back, hiding and moving the knob.
  void play_loop();
  /// Faster than 5 units a frame.
  bool isMoving() const;

  /// Lets drags on a further object scroll the content too.
  void addRegistHandler(rt::Container& handler);
  /// Lets go of the content and of all input for good.
  void _remove();

 private:
  enum class Press { NONE, HELD, DRAGGING };
  enum class Spring { NONE, TO_MIN, TO_MAX };

  void endPressOn(rt::Container& object);
  void press(double stageY);
  void drag(double stageY);
  void startSpring();
  void glide();
  void cull();
  double fraction() const;

  rt::Weak<rt::Container> content_;
  std::shared_ptr<DummyHitArea> hitArea_;
  std::unique_ptr<DepthManager> depthManager_;
  std::vector<rt::Weak<rt::Container>> handlers_;
  std::vector<rt::Subscription> listeners_;

  bool started_ = false;
  Press press_ = Press::NONE;
  Spring spring_ = Spring::NONE;
  double pointerY_ = 0;
  /// The last step of the drag and the speed of the glide, both as added to the content's y.
  double dragStep_ = 0;
  double speed_ = 0;
  /// The content's y when its bottom, and when its top, meets that of the view.
  double minY_ = 0;
  double maxY_ = 0;
  std::optional<rt::Rect> view_;
  std::optional<double> culledAt_;
};

}  // namespace quonta
