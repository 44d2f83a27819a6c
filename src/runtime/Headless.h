#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Runtime.h"

namespace rt {

class Renderer;

class VirtualClock final : public Clock {
 public:
  double now() const override { return elapsed; }
  std::int64_t unixTime() const override { return unixStart + static_cast<std::int64_t>(elapsed); }

  double elapsed = 0;
  std::int64_t unixStart = 1'800'000'000'000;
};

/// A platform that only notes what it was asked.
class RecordingPlatform final : public Platform {
 public:
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  void setClipboard(const std::string& text) override { clipboard = text; }
  void setKeepAwake(bool awake) override { keepAwake = awake; }
  void exit(int code) override { exitCode = code; }

  std::vector<std::string> openedUrls;
  std::string clipboard;
  bool keepAwake = false;
  std::optional<int> exitCode;
};

/// A whole runtime on virtual time and without a window, for tests and tools. Nothing is drawn until asked.
class Headless {
 public:
  /// Without drawing threads, as tests have it, all drawing happens on the loop's thread, in a fixed order.
  Headless(std::string packageDir, std::string storageDir,
           Device device = Device::profile(DeviceKind::DESKTOP), std::uint64_t randomSeed = 1,
           int drawingThreads = 0);
  ~Headless();

  /// From now on virtual time runs no faster than the wall clock: whatever waits for a frame or a timer
  /// sleeps until it is due, and a frame that ends late makes the loop drop those it missed, as on a device.
  void paceInRealTime();

  /// Lets time pass, delivering every frame and timer on the way.
  void wait(double milliseconds);
  /// Runs until so many frames have been delivered; at frame rate 0, for as long as they would have taken.
  void step(int frames = 1);
  /// Steps until the condition holds; false if it still does not after `maxFrames`.
  bool stepUntil(const std::function<bool()>& condition, int maxFrames = 2400);

  /// Presses, holds for a frame, releases and lets one more frame pass. Points are on the stage.
  void tap(Point point);
  /// Presses, moves in even steps of one frame, releases and lets one more frame pass.
  void drag(Point from, Point to, int frames = 6);

  /// Draws what changed since the last call, at the device's screen size, and returns the screen.
  const Image& render();
  void screenshot(const std::string& pngPath);

  VirtualClock clock;
  RecordingPlatform platform;
  Runtime runtime;

 private:
  void runNext(double limit);
  /// Moves the clock on to `time`; when paced, sleeps until then and catches up with the wall clock.
  void advanceTo(double time);

  std::unique_ptr<Image> screen_;
  std::unique_ptr<Renderer> renderer_;
  /// The wall clock's time at which the virtual clock read 0.
  std::optional<std::chrono::steady_clock::time_point> pacedFrom_;
};

}  // namespace rt
