#pragma once

#include "runtime/display/Clip.h"

namespace quonta {

/// A ring of the ten digits that turns one digit at a time and takes some ticks to do it. The art draws digit
/// n at 36 × n degrees clockwise of the ring's mark, so a clockwise turn brings the next lower digit to the
/// mark. The angle is the running sum of the turns: ten clockwise turns leave the ring at 360 degrees.
class NumberDial {
 public:
  enum class Way { CLOCKWISE, COUNTER_CLOCKWISE };

  static constexpr int DIGITS = 10;
  static constexpr double ONE_ROTATION = 360.0 / DIGITS;

  NumberDial(rt::Clip& ring, int ticksPerTurn);

  /// Digit 0 at the mark, at once; a turn under way is dropped.
  void reset();
  /// Starts a turn, unless one is under way. The digit changes at once to the one the turn brings.
  void turn(Way way);
  /// One tick of the turn. True in the tick in which the turn ends.
  bool play_loop();

  bool isTurning() const { return ticks_ > 0; }
  /// The digit at the mark, or the one a turn is bringing there.
  int number() const { return number_; }
  /// The way of the turn under way, or of the last one.
  Way way() const { return way_; }
  int ticksPerTurn() const { return ticksPerTurn_; }

 private:
  void draw() { ring_.rotation = angle_; }

  rt::Clip& ring_;
  const int ticksPerTurn_;
  /// Degrees per tick of a turn.
  const double oneMovement_;
  int number_ = 0;
  /// Whole turns, clockwise counting up, so that a turn ends on an exact angle.
  int notches_ = 0;
  double angle_ = 0;
  int ticks_ = 0;
  Way way_ = Way::CLOCKWISE;
};

}  // namespace quonta
