#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>

#include "runtime/display/Shape.h"
#include "support/App.h"

namespace quonta::test {

/// A child clip at the rectangle's corner, filled with it.
inline rt::Clip& addBlock(rt::Container& parent, const rt::Rect& area, rt::Rgb color = 0xff0000) {
  auto& block = parent.add<rt::Clip>();
  block.setPosition({area.x, area.y});
  block.add<rt::Shape>().fill(rt::Outline::rectangle({0, 0, area.width, area.height}), color);
  return block;
}

/// The app with three blank scenes in place of the game's own. They write what happens to them into a log.
class FrameTest : public testing::Test {
 protected:
  class LoggingScene : public Scene {
   public:
    LoggingScene(FrameTest& test, std::string tag) : test_(test), tag_(std::move(tag)) { note("new"); }

    void _start() override {
      note("start");
      startLoop();
      if (test_.onStart) std::exchange(test_.onStart, {})();
    }
    void play_loop() override { ++test_.sceneFrames; }
    void _remove() override {
      note("remove");
      Scene::_remove();
    }
    void _delete() override { note("delete"); }
    void _taiki() override {
      note("taiki");
      Scene::_taiki();
    }
    void _fukki() override {
      note("fukki");
      Scene::_fukki();
    }

   private:
    void note(const std::string& what) { test_.note(tag_ + "." + what + " "); }

    FrameTest& test_;
    std::string tag_;
  };

  explicit FrameTest(Settings settings = {}) : app(rt::DeviceKind::DESKTOP, std::move(settings)) {
    const auto blank = [this](SceneId id, const char* tag) {
      scenes().registScence(id, [this, tag] { return std::make_shared<LoggingScene>(*this, tag); });
    };
    blank(SceneId::TITLE, "title");
    blank(SceneId::SELECT, "select");
    blank(SceneId::GAME, "game");
  }

  SceneController& scenes() { return *app.main().sceneController; }
  rt::Stage& stage() { return app.runtime().stage; }

  void note(const std::string& text) { log_ += text; }
  std::function<void()> noting(std::string text) {
    return [this, text = std::move(text)] { note(text); };
  }
  /// What was noted since the last call.
  std::string takeLog() { return std::exchange(log_, {}); }

  /// Runs until the first scene is uncovered, and returns it.
  Scene& openScene() {
    EXPECT_TRUE(app.waitForScene(SceneId::TITLE));
    takeLog();
    return app.scene();
  }
  /// Runs frame by frame, and tells in which one the condition came true.
  int framesUntil(const std::function<bool()>& condition) {
    const auto before = app.runtime().loop.frameCount();
    EXPECT_TRUE(app.headless().stepUntil(condition, 500));
    return static_cast<int>(app.runtime().loop.frameCount() - before);
  }

  App app;
  int sceneFrames = 0;
  /// Runs inside the next `_start`.
  std::function<void()> onStart;

 private:
  std::string log_;
};

}  // namespace quonta::test
