#pragma once

#include "data/Notice.h"
#include "runtime/display/Clip.h"

namespace quonta {

class Main;

/// The save store's last word: it covers the visible area, takes the pointer there and stays on top of
/// everything until the app ends. It can appear before any of `Main`'s services exists, so it uses none.
class ErrorNotice : public rt::Clip {
 public:
  static constexpr const char* NAME = "_errorNotice";

  /// Puts the notice up, in place of an earlier one.
  static void show(Main& main, Notice notice);

  ErrorNotice(Main& main, Notice notice);

 private:
  void cover(double width, double height);
  void placeEmblem(bool roomy);
  /// The label on a plate of its size, with room around it.
  void fitButton(rt::Clip& button, const std::string& label);
  void wireButton(rt::Clip& button);
  void play_loop();

  Main& main_;
  std::function<void()> action_;
  bool pressed_ = false;
  rt::Subscription frame_, press_, release_, rollOut_;
};

}  // namespace quonta
