#include "runtime/render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

namespace {

/// Room for all the layers of the busiest screen: a cache too small for one frame would repaint in every
/// frame.
constexpr std::size_t SCREENFULS = 16;
constexpr std::size_t SMALLEST_BUDGET = 32 << 20;

long quantised(double value) { return std::lround(value * 100'000); }

}  // namespace

void RasterCache::fitTo(int screenWidth, int screenHeight) {
  budget_ = std::max(SMALLEST_BUDGET, SCREENFULS * screenWidth * screenHeight * sizeof(std::uint32_t));
}

std::shared_ptr<const Raster> RasterCache::get(std::uint64_t drawing, const Matrix& scale,
                                               const std::function<Raster()>& make) {
  const Key key{drawing, {quantised(scale.a), quantised(scale.b), quantised(scale.c), quantised(scale.d)}};
  if (const auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastUsed = ++clock_;
    return found->second.raster;
  }
  auto raster = std::make_shared<const Raster>(make());
  const std::size_t size = raster->image.pixels().size_bytes();
  while (bytes_ + size > budget_ && !entries_.empty()) {
    drop(std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUsed; }));
  }
  bytes_ += size;
  ++clock_;
  entries_.emplace(key, Entry{raster, clock_, clock_});
  return raster;
}

std::shared_ptr<const Raster> RasterCache::any(std::uint64_t drawing) const {
  const auto found = entries_.lower_bound({drawing, {std::numeric_limits<long>::min()}});
  return found != entries_.end() && found->first.first == drawing ? found->second.raster : nullptr;
}

RasterCache::Entries::iterator RasterCache::drop(Entries::iterator entry) {
  bytes_ -= entry->second.raster->image.pixels().size_bytes();
  return entries_.erase(entry);
}

RasterCache::Scratch::~Scratch() {
  for (auto entry = cache_.entries_.begin(); entry != cache_.entries_.end();) {
    entry = entry->second.made > since_ ? cache_.drop(entry) : std::next(entry);
  }
}

}  // namespace rt
