#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "runtime/render/Image.h"

namespace rt {

/// A drawing turned into pixels.
struct Raster {
  Image image;
  /// From the drawing's coordinates to the image's pixels.
  Matrix matrix;
  /// Pixels that are all opaque; may be empty.
  Rect opaque;
};

/// Rasters by drawing and scale. Beyond a budget of some screenfuls the least recently used are dropped.
class RasterCache {
 public:
  RasterCache(int screenWidth, int screenHeight) { fitTo(screenWidth, screenHeight); }

  /// Sets the budget for a screen of that many pixels.
  void fitTo(int screenWidth, int screenHeight);
  std::size_t bytes() const { return bytes_; }

  std::shared_ptr<const Raster> get(std::uint64_t drawing, const Matrix& scale,
                                    const std::function<Raster()>& make);
  /// The drawing at whatever scale is at hand; null if at none.
  std::shared_ptr<const Raster> any(std::uint64_t drawing) const;

  /// Rasters made while one of these lives are dropped when it goes.
  class Scratch {
   public:
    explicit Scratch(RasterCache& cache) : cache_(cache), since_(cache.clock_) {}
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

   private:
    RasterCache& cache_;
    std::uint64_t since_;
  };

 private:
  using Key = std::pair<std::uint64_t, std::array<long, 4>>;
  struct Entry {
    std::shared_ptr<const Raster> raster;
    std::uint64_t made;
    std::uint64_t lastUsed;
  };
  using Entries = std::map<Key, Entry>;

  Entries::iterator drop(Entries::iterator entry);

  Entries entries_;
  std::size_t budget_ = 0;
  std::size_t bytes_ = 0;
  std::uint64_t clock_ = 0;
};

}  // namespace rt
