#pragma once

#include <span>
#include <vector>

#include "frame/MyMove.h"
#include "hako/ClipRow.h"

namespace quonta {

/// Dials or discs that turn one way, a notch at a time, and come full circle. They are numbered from 1, like
/// their clips. Several may turn at once; the answer is checked only when all stand still.
class TurningParts {
 public:
  struct Scale {
    int positions;
    /// The position at which a part stands as it is drawn.
    int unturned;
    bool clockwise = true;
  };

  /// `start` and `answer` hold a position for each part, and must outlive this.
  TurningParts(ClipRow parts, Scale scale, std::span<const int> start, std::span<const int> answer);

  const ClipRow& clips() const { return parts_; }
  /// Back to the start. A part that is turning runs out its turn first.
  void reset();
  /// Turns a part that stands still by one notch.
  void turn(int number, double seconds, MyMove::EndFunction onEnd = {});
  /// One notch at once.
  void snap(int number);
  /// One tick of every turn.
  void play_loop();

  bool isTurning(int number) const { return states_.at(index(number)).move.isMoving(); }
  bool isTurning() const;
  /// What the last check found. Starting a turn does not change it.
  bool isRight() const { return right_; }

 private:
  struct State {
    /// Notches turned, counting whole circles too.
    int position = 0;
    MyMove move;
  };

  static std::size_t index(int number) { return static_cast<std::size_t>(number - 1); }
  double notch() const { return (scale_.clockwise ? 360.0 : -360.0) / scale_.positions; }
  void check();

  ClipRow parts_;
  Scale scale_;
  std::span<const int> start_, answer_;
  std::vector<State> states_;
  bool right_ = false;
};

}  // namespace quonta
