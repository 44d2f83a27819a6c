#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"

namespace quonta {

class MyScroll;

/// A text or a picture that scrolls behind a mask, with its meter. For the prefix "_log" it binds the
/// holder's `_logContainerMC`, `_logMaskMC`, `_logBallMC` and `_logBarMC`. A text's meter shows only while
/// there is more of it than the mask holds; a picture's whenever its pane is shown.
class ScrollPane {
 public:
  /// Scroll fractions.
  static constexpr double TOP = 1, END = 0;

  ScrollPane(rt::Clip& holder, const std::string& prefix);
  ~ScrollPane();

  /// Fills the container's `_logTxt`, as typed.
  void setText(std::string_view text);
  /// Adds the picture, centred and at the top; null leaves the pane empty.
  void setPicture(std::shared_ptr<const rt::BitmapData> picture);
  bool hasPicture() const { return hasPicture_; }
  void jumpTo(double fraction);

  /// A shown pane glides and springs back; a hidden one rests.
  void setShown(bool shown);
  void stop();
  void play_loop();

 private:
  void measure();
  void showMeter();

  rt::Clip &container_, &mask_, &ball_, &bar_;
  std::unique_ptr<MyScroll> scroll_;
  bool hasPicture_ = false;
};

}  // namespace quonta
