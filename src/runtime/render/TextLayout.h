#pragma once

#include <memory>

#include "runtime/display/StyledText.h"
#include "runtime/display/TextField.h"

namespace rt {

/// Text broken into rows and measured, in stage units and independent of the scale it is drawn at.
class TextLayout {
 public:
  TextLayout(const StyledText& content, const TextFormat& format, double boxWidth);
  ~TextLayout();

  double width() const { return width_; }
  double height() const { return lineCount() * rowHeight_; }
  int lineCount() const { return lineCount_; }
  bool usesOnlyItsFont() const;

  /// Draws only the rows that the canvas's clip lets through, so a long log costs no more than a short one.
  void paint(Canvas& canvas, const Matrix& matrix, double alpha) const;

 private:
  struct Shaped;

  TextFormat format_;
  double boxWidth_;
  double rowHeight_;
  double width_ = 0;
  int lineCount_ = 0;
  std::unique_ptr<Shaped> shaped_;
};

}  // namespace rt
