#pragma once

#include <functional>
#include <string>

#include "runtime/display/DisplayObject.h"

namespace quonta {

/// Moves one object at a time, a step for each `play_loop` of its owner. Starting a motion drops the one
/// under way where it is. An end function is called once, when its motion has ended by itself.
class MyMove {
 public:
  enum class State { IDLE, MOVE, FALL, ROTATION };
  using EndFunction = std::function<void()>;

  /// A straight, eased move: `factor` of the remaining distance is left after each frame.
  void moveSet(rt::DisplayObject& clip, double endX, double endY, double factor = 0.8,
               EndFunction onEnd = {});
  /// A fall along one axis with up to four bounces; bounce n plays the sound `soundTag` + "_" + n. Nothing
  /// starts, and `onEnd` is not called, if the clip is on the end point already.
  void moveSetGravity(rt::DisplayObject& clip, double endX, double endY, std::string soundTag,
                      double speed = 5, EndFunction onEnd = {});
  /// An even turn by so many degrees.
  void moveRotationSet(rt::DisplayObject& clip, double degrees, double seconds = 0.5, EndFunction onEnd = {});

  void play_loop();
  State getMoveFlg() const { return clip_ ? state_ : State::IDLE; }
  bool isMoving() const { return getMoveFlg() != State::IDLE; }

  /// Puts the clip where its motion would have ended, without calling the end function.
  void moveAllStop();
  /// Leaves the clip where it is, without calling the end function.
  void _remove();

 private:
  struct Slide {
    rt::Point start;
    double factor = 0, distance = 0, remaining = 0;
  };
  struct Fall {
    /// The coordinate that moves, and +1 or -1 as it grows or shrinks towards the ground.
    double rt::DisplayObject::*axis = nullptr;
    double direction = 1, ground = 0, speed = 0;
    int bounces = 0;
    std::string soundTag;
  };
  struct Turn {
    double end = 0, step = 0;
    int framesLeft = 0;
  };

  void begin(State state, rt::DisplayObject& clip, EndFunction onEnd);
  /// Each does one frame, and tells whether the motion is over.
  bool stepSlide();
  bool stepFall();
  bool stepTurn();

  State state_ = State::IDLE;
  rt::Weak<rt::DisplayObject> clip_;
  EndFunction endFunction_;
  rt::Point end_;
  Slide slide_;
  Fall fall_;
  Turn turn_;
};

}  // namespace quonta
