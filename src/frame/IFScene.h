#pragma once

#include <string_view>

#include "runtime/display/Clip.h"

namespace quonta {

/// The scenes of the game. Each is made known to the library under its class name, beside its class:
///     const rt::ClassRegistration<TitleScene> registration{"TitleScene"};
enum class SceneId { NONE, TITLE, SELECT, GAME };

/// "TitleScene", "SelectScene" or "GameScene"; empty for `NONE`.
std::string_view className(SceneId scene);

/// What the scene controller asks of a scene.
class IFScene {
 public:
  virtual ~IFScene() = default;

  /// The transition clip is about to uncover the scene: register input and start the frames.
  virtual void _start() = 0;
  /// One frame. The scene subscribes it itself; the controller never calls it.
  virtual void play_loop() = 0;
  /// The scene is being left: stop frames, input, sounds and clips. It stays on display until it is covered.
  /// This and `_delete` also reach a scene that was created but never started.
  virtual void _remove() = 0;
  /// The scene is covered and about to be destroyed.
  virtual void _delete() = 0;
  /// The scene is put on hold under another, and comes back.
  virtual void _taiki() = 0;
  virtual void _fukki() = 0;
  /// The app is suspended, and resumes.
  virtual void _chudan() = 0;
  virtual void _active() = 0;
};

/// The base of the scenes: a clip, cut to the tallest visible area, that keeps the subscription of its
/// `play_loop` and pauses it when held or suspended.
class Scene : public rt::Clip, public IFScene {
 public:
  static constexpr rt::Rect AREA{0, -75, 640, 1270};

  /// Stops the frames, ends the pointer registrations of the scene and below it, and stops every ad slot and
  /// clip.
  void _remove() override;
  void _delete() override {}
  void _taiki() override;
  void _fukki() override { startLoop(); }
  void _chudan() override { stopLoop(); }
  void _active() override { startLoop(); }

 protected:
  Scene();
  explicit Scene(std::string_view libraryName);

  /// `play_loop` runs once in every frame from the next one on, however often this is called.
  void startLoop();
  void stopLoop() { frames_.cancel(); }

 private:
  rt::Subscription frames_;
};

}  // namespace quonta
