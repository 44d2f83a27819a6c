#pragma once

#include "runtime/display/DisplayObject.h"

namespace quonta {

/// Moves an object along a straight line, fast at first and ever slower: each step leaves `factor` of the
/// distance that remained, and the step that leaves less than one unit lands exactly on the end.
class EasedSlide {
 public:
  /// The object must outlive the slide.
  EasedSlide(rt::DisplayObject& object, double factor) : object_(object), factor_(factor) {}

  /// Sets out from where the object stands now.
  void start(rt::Point end) {
    end_ = end;
    remaining_ = object_.position() - end;
    moving_ = true;
  }

  bool isMoving() const { return moving_; }

  /// One frame's move. True in the step that arrives; while at rest it does nothing and answers false.
  bool step() {
    if (!moving_) return false;
    remaining_ = remaining_ * factor_;
    moving_ = rt::distance(remaining_, {}) >= 1;
    object_.setPosition(moving_ ? end_ + remaining_ : end_);
    return !moving_;
  }

 private:
  rt::DisplayObject& object_;
  double factor_;
  rt::Point end_;
  rt::Point remaining_;
  bool moving_ = false;
};

}  // namespace quonta
