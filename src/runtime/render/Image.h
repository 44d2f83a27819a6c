#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/Memory.h"

namespace rt {

/// Pixels in rows from the top, each 0xAARRGGBB with the colour multiplied by the alpha.
class Image {
 public:
  /// Transparent.
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
  std::span<std::uint32_t> pixels() { return pixels_; }
  std::span<const std::uint32_t> pixels() const { return pixels_; }
  std::uint32_t& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }

  /// The bytes of a PNG file.
  std::string encodePng() const;
  /// Throws `Error` if the file cannot be written.
  void savePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t, PageAllocator<std::uint32_t>> pixels_;
};

}  // namespace rt
