#pragma once

namespace quonta {

/// Waits for the frame rate to recover after a scene was built: it passes once a share of the nominal frames
/// has arrived within a window of time, or else after three seconds, so that a slow device gets its scene
/// too.
class SettleCheck {
 public:
  struct Rule {
    double ratio = 0;
    double seconds = 0;
  };

  /// All times are milliseconds on the loop's clock.
  void start(Rule rule, int fps, double now);
  void countFrame(double now);
  /// The time since the last frame was spent suspended, and does not bring the limit nearer.
  void resume(double now) { lastFrame_ = now; }
  /// Judges the frames counted so far; a window that filled too late starts again.
  void test(double now);
  bool passed() const { return passed_; }

 private:
  double framesNeeded_ = 0;
  double windowLength_ = 0;
  double windowStart_ = 0;
  double lastFrame_ = 0;
  double runningTime_ = 0;
  int frames_ = 0;
  bool passed_ = false;
};

}  // namespace quonta
