/*
 * Drives a runtime on a clock that moves only when told to. Time jumps to the loop's next due
 * moment, or to a limit if that is sooner, and whatever is due then runs; waits, steps and pointer
 * gestures are built on this.
 */
#include "runtime/Headless.h"

#include <algorithm>
#include <thread>

#include "runtime/render/Renderer.h"

namespace rt {

Headless::Headless(std::string packageDir, std::string storageDir, Device device, std::uint64_t randomSeed,
                   int drawingThreads)
    : runtime({clock, platform, std::move(device), std::move(packageDir), std::move(storageDir), randomSeed,
               drawingThreads}) {}

Headless::~Headless() = default;

void Headless::paceInRealTime() {
  // The start is set back by the virtual time already spent, so that the clock goes on from its
  // present reading.
  pacedFrom_ =
      std::chrono::steady_clock::now() - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double, std::milli>(clock.elapsed));
}

void Headless::advanceTo(double time) {
  if (pacedFrom_) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const auto due =
        *pacedFrom_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(Milliseconds(time));
    std::this_thread::sleep_until(due);
    // The sleep may end late, or the time may have passed already, so the real time is taken and
    // the loop sees the delay.
    time = Milliseconds(std::chrono::steady_clock::now() - *pacedFrom_).count();
  }
  clock.elapsed = std::max(clock.elapsed, time);
}

void Headless::runNext(double limit) {
  advanceTo(std::min(runtime.loop.nextDue(), limit));
  runtime.loop.runDue();
}

void Headless::wait(double milliseconds) {
  // What falls due exactly at the end still runs, and so does anything that callbacks queue up to
  // then.
  const double end = clock.elapsed + milliseconds;
  while (runtime.loop.nextDue() <= end) runNext(end);
  advanceTo(end);
}

void Headless::step(int frames) {
  Loop& loop = runtime.loop;
  for (int i = 0; i < frames; ++i) {
    // A due moment may hold only timers, so a step ends when the frame count changes, not after
    // one run.
    const auto before = loop.frameCount();
    while (loop.frameRate() > 0 && loop.frameCount() == before) runNext(loop.nextDue());
    // The count is unchanged only when the frame rate is 0, perhaps set so by a callback on the
    // way.
    if (loop.frameCount() == before) wait(1000 / Loop::DESIGN_FRAME_RATE);
  }
}

bool Headless::stepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    step();
  }
  return condition();
}

void Headless::tap(Point point) { drag(point, point, 0); }

void Headless::drag(Point from, Point to, int frames) {
  runtime.stage.pointerDown(from);
  step();
  for (int i = 1; i <= frames; ++i) {
    // Six frames from x 0 to 60 move to 10, 20 and so on; the last move is at the target.
    runtime.stage.pointerMove(from + (to - from) * (static_cast<double>(i) / frames));
    step();
  }
  // What follows the finger once a frame needs one more to arrive.
  if (frames > 0) step();
  runtime.stage.pointerUp(to);
  step();
}

const Image& Headless::render() {
  // Image and renderer are kept together between calls, as only changes are drawn onto the earlier
  // picture.
  if (!screen_) {
    screen_ = std::make_unique<Image>(runtime.device.screenWidth, runtime.device.screenHeight);
    renderer_ = std::make_unique<Renderer>();
  }
  Canvas canvas(*screen_);
  renderer_->render(runtime.stage, canvas);
  return *screen_;
}

void Headless::screenshot(const std::string& pngPath) { render().savePng(pngPath); }

}  // namespace rt
