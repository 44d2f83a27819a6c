#pragma once

#include <optional>
#include <string_view>

#include "runtime/render/Canvas.h"

namespace rt {

/// A picture of a web page.
class Picture {
 public:
  /// Nothing unless the bytes are a whole PNG or JPEG file of at most `mostPixels`. A larger one is refused
  /// from its header, before any memory is spent on it.
  static std::optional<Picture> decode(std::string_view bytes, long mostPixels);

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  /// Stretches it over a rectangle of canvas pixels.
  void paint(Canvas& canvas, const Rect& area) const;

 private:
  explicit Picture(Image image) : image_(std::move(image)) {}

  Image image_;
  /// At the size last painted, so that scrolling only copies.
  mutable std::optional<Image> scaled_;
};

}  // namespace rt
