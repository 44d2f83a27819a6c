#pragma once

#include <cstdint>
#include <map>

#include "runtime/Signal.h"
#include "runtime/Weak.h"

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  /// Milliseconds since the program started; never goes back.
  virtual double now() const = 0;
  /// Milliseconds since 1970.
  virtual std::int64_t unixTime() const = 0;
};

/// The one loop: frames, timers and queued calls, delivered one after another on one thread. It never
/// sleeps; whoever drives it calls `runDue` again at `nextDue`.
class Loop {
 public:
  using Callback = std::function<void()>;

  static constexpr double DESIGN_FRAME_RATE = 24;

  explicit Loop(const Clock& clock);

  /// Milliseconds since the program started.
  double now() const { return clock_.now(); }
  std::int64_t unixSeconds() const { return clock_.unixTime() / 1000; }
  std::int64_t unixMilliseconds() const { return clock_.unixTime(); }

  double frameRate() const { return frameRate_; }
  /// At 0 no frames come; timers and queued calls go on.
  void setFrameRate(double framesPerSecond);
  std::int64_t frameCount() const { return frameCount_; }

  /// The three phases of a frame: timelines advance, the per-frame listeners run, frame scripts run.
  Signal<> frameBegin, enterFrame, frameEnd;

  Subscription after(double milliseconds, Callback callback);
  Subscription every(double milliseconds, Callback callback);
  /// Queues a call as an event of its own. It is dropped if `owner` is gone by then.
  void post(const Tracked& owner, Callback callback, double delayMilliseconds = 0);

  /// Runs `event` now. What is given to `retire` lives until the outermost event has ended.
  void dispatch(const Callback& event);
  void retire(std::shared_ptr<const void> object);

  /// Delivers the timers that are due and at most one frame: late frames are dropped, not caught up.
  void runDue();
  /// When `runDue` next has work, on the clock; infinity if never.
  double nextDue() const;

 private:
  struct Timer : Subscription::State {
    Callback callback;
    double period = 0;
  };
  struct Entry {
    std::weak_ptr<Timer> timer;
    /// A posted call has no handle, so the queue owns it.
    std::shared_ptr<Timer> posted;
  };

  Subscription schedule(double delay, double period, Callback callback);
  void runTimers(double until);
  void runFrame();
  void releaseRetired();

  const Clock& clock_;
  double frameRate_ = 0;
  double nextFrame_ = 0;
  std::int64_t frameCount_ = 0;
  int eventDepth_ = 0;
  std::multimap<double, Entry> timers_;
  std::vector<std::shared_ptr<const void>> retired_;
};

}  // namespace rt
