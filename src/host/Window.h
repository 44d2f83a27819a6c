#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/Runtime.h"
#include "runtime/render/Renderer.h"

namespace host {

/// Shows the stage in a resizable window and hands the window's input and focus to the runtime.
class Window {
 public:
  /// Throws `rt::Error` if it cannot be opened.
  explicit Window(rt::Runtime& runtime);

  /// Sleeps until there is input or the time is up, and delivers all the input there is.
  void pump(double milliseconds);
  /// Brings the window up to date; costs next to nothing if it is.
  void present();

 private:
  void handle(const SDL_Event& event);
  void handleWindowEvent(const SDL_WindowEvent& event);
  void setActive(bool active);
  rt::Point stagePoint(int x, int y) const;

  rt::Runtime& runtime_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_;
  rt::Image screen_{1, 1};
  rt::Renderer renderer_;
  /// True from the start: a window that is never given the focus must still run.
  bool active_ = true;
  bool pressed_ = false;
  bool exposed_ = false;
};

}  // namespace host
