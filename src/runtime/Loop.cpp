/*
 * Runs timers and frames against one clock. The queue is ordered by due time and refers to
 * scheduled timers weakly, leaving their life to the subscription, while a posted call is held by
 * the queue and tied to its owner's life. Each run takes the due timers first and then at most one
 * frame.
 */
#include "runtime/Loop.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace rt {

namespace {
constexpr double NEVER = std::numeric_limits<double>::infinity();
constexpr double SHORTEST_PERIOD = 1;
}  // namespace

Loop::Loop(const Clock& clock) : clock_(clock), nextFrame_(NEVER) { setFrameRate(DESIGN_FRAME_RATE); }

void Loop::setFrameRate(double framesPerSecond) {
  if (framesPerSecond == frameRate_) return;
  frameRate_ = framesPerSecond;
  // The wait starts afresh at the new rate. With NEVER, a stopped loop needs no special case in
  // nextDue() or runDue().
  nextFrame_ = frameRate_ > 0 ? now() + 1000 / frameRate_ : NEVER;
}

Subscription Loop::after(double milliseconds, Callback callback) {
  return schedule(milliseconds, 0, std::move(callback));
}

Subscription Loop::every(double milliseconds, Callback callback) {
  // A period of 0 would mean a single run, so it is raised to the shortest one.
  const double period = std::max(milliseconds, SHORTEST_PERIOD);
  return schedule(period, period, std::move(callback));
}

Subscription Loop::schedule(double delay, double period, Callback callback) {
  auto timer = std::make_shared<Timer>();
  timer->callback = std::move(callback);
  timer->period = period;
  timers_.emplace(now() + delay, Entry{timer});
  return Subscription(std::move(timer));
}

void Loop::post(const Tracked& owner, Callback callback, double delayMilliseconds) {
  auto timer = std::make_shared<Timer>();
  timer->callback = [lifetime = owner.lifetime(), callback = std::move(callback)] {
    if (!lifetime.expired()) callback();
  };
  // The second reference keeps the timer alive, as no subscription is handed out.
  timers_.emplace(now() + delayMilliseconds, Entry{timer, timer});
}

void Loop::dispatch(const Callback& event) {
  ++eventDepth_;
  try {
    event();
  } catch (...) {
    --eventDepth_;
    throw;
  }
  // Retired objects go only when the outermost event ends, so code further up the stack can still
  // use them.
  if (--eventDepth_ == 0) releaseRetired();
}

void Loop::retire(std::shared_ptr<const void> object) { retired_.push_back(std::move(object)); }

void Loop::releaseRetired() {
  // A destructor may retire further objects.
  while (!retired_.empty()) std::exchange(retired_, {});
}

void Loop::runDue() {
  runTimers(now());
  if (nextFrame_ <= now()) runFrame();
}

double Loop::nextDue() const {
  return timers_.empty() ? nextFrame_ : std::min(nextFrame_, timers_.begin()->first);
}

void Loop::runTimers(double until) {
  // Counted, so that a call which keeps queuing itself cannot starve the frames.
  for (auto left = timers_.size(); left > 0 && !timers_.empty() && timers_.begin()->first <= until; --left) {
    // Taken out before the callback runs, since that may change the queue.
    const auto node = timers_.extract(timers_.begin());
    const auto timer = node.mapped().timer.lock();
    if (!timer || !timer->active) continue;
    if (timer->period > 0) {
      const double next = node.key() + timer->period;
      // Missed runs are dropped. With period 10, a timer due at 100 and run at 105 is next due at
      // 110; run at 135, it is next due at 145.
      timers_.emplace(next > until ? next : until + timer->period, Entry{timer});
    } else {
      timer->active = false;
    }
    dispatch(timer->callback);
  }
}

void Loop::runFrame() {
  const double period = 1000 / frameRate_;
  nextFrame_ += period;
  // A frame late by a full period or more drops the missed ones and counts from now; a smaller
  // delay keeps the old rhythm.
  if (nextFrame_ <= now()) nextFrame_ = now() + period;
  ++frameCount_;
  // One dispatch spans all three signals, so that what is retired early in the frame lives until
  // frameEnd is over.
  dispatch([this] {
    frameBegin.emit();
    enterFrame.emit();
    frameEnd.emit();
  });
}

}  // namespace rt
