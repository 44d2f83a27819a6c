#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "frame/Main.h"
#include "frame/SceneController.h"
#include "host/standins/StandIns.h"
#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace quonta::test {

/// The whole game on virtual time, on the built package and a storage folder of its own. Header only, so that
/// tests of the runtime alone need not link the game.
class App {
  rt::TemporaryFolder storage_;

 public:
  /// Prepares the native side before each launch: `host::installStandIns`, or a function that calls it and
  /// then scripts them. Without one a phone has no extensions at all.
  using NativeSide = std::function<void(rt::Runtime&)>;

  explicit App(rt::Device device = rt::Device::profile(rt::DeviceKind::DESKTOP), Settings settings = {},
               NativeSide nativeSide = {})
      : device_(std::move(device)), settings_(std::move(settings)), nativeSide_(std::move(nativeSide)) {
    launch();
  }
  App(rt::DeviceKind kind, Settings settings = {}, NativeSide nativeSide = {})
      : App(rt::Device::profile(kind), std::move(settings), std::move(nativeSide)) {}
  /// Draws art ahead on so many threads, as the game does outside tests.
  App(rt::DeviceKind kind, int threads) : device_(rt::Device::profile(kind)) {
    drawingThreads = threads;
    launch();
  }
  ~App() { quit(); }

  /// Ends the game as if killed: whatever was not saved is lost. The storage folder stays.
  void quit() {
    if (!headless_) return;
    unixTime_ = headless_->clock.unixTime();
    main_->removeFromParent();
    main_ = nullptr;
    headless_.reset();
  }
  /// Starts the game again after `quit`. No frame has run when this returns.
  void launch() {
    headless_ = std::make_unique<rt::Headless>(packageDir_, storage_.path(), device_, 1, drawingThreads);
    if (unixTime_) headless_->clock.unixStart = *unixTime_;
    if (nativeSide_) nativeSide_(runtime());
    main_ = &runtime().stage.content.add<Main>(settings_);
  }
  /// Starts over on another package, such as a `TestPackage`, which must outlive the app.
  void restartOn(std::string packageDir) {
    packageDir_ = std::move(packageDir);
    restart();
  }
  void restart() {
    quit();
    launch();
  }

  Main& main() { return *main_; }
  rt::Headless& headless() { return *headless_; }
  rt::Runtime& runtime() { return headless_->runtime; }
  rt::RecordingPlatform& platform() { return headless_->platform; }
  const std::string& storageDir() const { return storage_.path(); }

  void step(int frames = 1) { headless_->step(frames); }
  void wait(double milliseconds) { headless_->wait(milliseconds); }
  /// Taps the middle of the object with real pointer events, so whatever covers it gets the tap instead.
  void tap(const rt::DisplayObject& object) { headless_->tap(object.globalBounds().center()); }
  /// Leaves the app and comes back so many seconds later.
  void leaveFor(int seconds) {
    runtime().deactivate();
    wait(seconds * 1000.0);
    runtime().activate();
  }

  /// Runs until the scene has started and the transition clip is gone; false if that does not happen.
  bool waitForScene(SceneId id) {
    const SceneController& scenes = *main_->sceneController;
    return headless_->stepUntil([&] { return scenes.getStartClass() == id && !scenes.isLoading(); }, 240);
  }
  /// The scene that has started; throws if there is none of that class.
  template <class T = Scene>
  T& scene() {
    if (auto* found = dynamic_cast<T*>(main_->sceneController->getStartScene())) return *found;
    throw std::runtime_error("the scene asked for is not running");
  }

  /// Set before `launch`: the game then draws art ahead on so many threads, as it does outside tests.
  int drawingThreads = 0;

 private:
  std::string packageDir_ = rt::programFolder();
  rt::Device device_;
  Settings settings_;
  NativeSide nativeSide_;
  std::optional<std::int64_t> unixTime_;
  std::unique_ptr<rt::Headless> headless_;
  Main* main_ = nullptr;
};

}  // namespace quonta::test
