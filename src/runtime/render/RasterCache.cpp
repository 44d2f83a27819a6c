#include "runtime/render/RasterCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/render/Workers.h"

namespace rt {

namespace {

/// Room for all the layers of the busiest screen, which shows about twelve screenfuls of art at once, and for
/// what comes next: a cache too small for one frame would repaint in every frame, and one with little room
/// beyond it would draw on the loop what it dropped a moment before.
constexpr std::size_t SCREENFULS = 16;
/// What a piece of unknown size is taken to need until it is back: an eighth of a screenful.
constexpr std::size_t GUESSED_SHARE = SCREENFULS * 8;
constexpr std::size_t SMALLEST_BUDGET = 32 << 20;
/// What is on its way may take up to a half of the budget, so that it cannot push out all that shows.
constexpr std::size_t AHEAD_SHARE = 2;
/// Those that came back go last while they take no more than this share of the budget.
constexpr std::size_t RECURRING_SHARE = 8;
/// How many dropped drawings are remembered.
constexpr std::size_t DROPPED_REMEMBERED = 512;
/// The workers draw at once only what fits in three screenfuls: two pieces the size of the screen, but not
/// two of the largest, whose layers would swell the memory the more.
constexpr std::size_t DRAWN_AT_ONCE = 3;

long quantised(double value) { return std::lround(value * 100'000); }

}  // namespace

RasterCache::RasterCache(int screenWidth, int screenHeight, int workers)
    : workers_(std::make_unique<Workers>(workers)) {
  fitTo(screenWidth, screenHeight);
}

// The workers go first, so that none is still drawing for entries that are gone.
RasterCache::~RasterCache() { workers_.reset(); }

void RasterCache::fitTo(int screenWidth, int screenHeight) {
  budget_ = std::max(SMALLEST_BUDGET, SCREENFULS * screenWidth * screenHeight * sizeof(std::uint32_t));
  workers_->limitDrawing(budget_ / SCREENFULS * DRAWN_AT_ONCE);
}

RasterCache::Key RasterCache::keyOf(std::uint64_t drawing, const Matrix& scale) {
  return {drawing, {quantised(scale.a), quantised(scale.b), quantised(scale.c), quantised(scale.d)}};
}

std::shared_ptr<const Raster> RasterCache::get(std::uint64_t drawing, const Matrix& scale,
                                               const std::function<Raster()>& make, std::string_view what,
                                               std::size_t bytes) {
  const Key key = keyOf(drawing, scale);
  if (const auto found = entries_.find(key); found != entries_.end()) {
    found->second.lastUsed = ++clock_;
    return found->second.raster;
  }
  if (auto pending = pending_.extract(key)) {
    pendingBytes_ -= pending.mapped().bytes;
    const auto take = [&] { return workers_->take(*pending.mapped().job); };
    return keep(key, tallied(take, what, "waited for", tally_.waitedFor, tally_.waitingMs));
  }
  makeRoomFor(bytes);
  return keep(key, tallied(make, what, "drawn here", tally_.drawnHere, tally_.drawingMs));
}

double RasterCache::now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Raster RasterCache::tallied(const std::function<Raster()>& make, std::string_view what, const char* how,
                            int& count, double& milliseconds) {
  const double start = now();
  struct Nested {
    int& depth;
    explicit Nested(int& d) : depth(++d) {}
    ~Nested() { --depth; }
  };
  Raster made = [&] {
    const Nested inside(drawingDepth_);
    return make();
  }();
  const double took = since(start);
  if (drawingDepth_ == 0) {
    ++count;
    milliseconds += took;
  }
  if (took > tally_.longestMs) {
    tally_.longestMs = took;
    tally_.longest = std::string(what) + " " + std::to_string(made.image.width()) + "x" +
                     std::to_string(made.image.height()) + ", " + how;
  }
  return made;
}

void RasterCache::makeRoomFor(std::size_t size) {
  // What the frame shows goes last: dropped, it would be drawn again in the next, on the loop. What is only
  // wanted later gives way to it first, even while on its way.
  while (!makeRoom(size, shownSince_)) {
    if (!takeBackLatest()) {
      makeRoom(size);
      return;
    }
  }
}

// The workers' queue holds only work on its way that has not been taken, so what it gives back is pending.
bool RasterCache::takeBackLatest() {
  const auto job = workers_->takeBackLast();
  if (!job) return false;
  const auto pending = std::ranges::find(pending_, job, [](const auto& entry) { return entry.second.job; });
  pendingBytes_ -= pending->second.bytes;
  pending_.erase(pending);
  return true;
}

std::shared_ptr<const Raster> RasterCache::keep(const Key& key, Raster made) {
  auto raster = std::make_shared<const Raster>(std::move(made));
  const std::size_t size = raster->image.pixels().size_bytes();
  makeRoomFor(size);
  const auto dropped = std::ranges::find(dropped_, key);
  const bool recurring = dropped != dropped_.end();
  if (recurring) dropped_.erase(dropped);
  if (const auto old = entries_.find(key); old != entries_.end()) drop(old);
  bytes_ += size;
  if (recurring) recurringBytes_ += size;
  ++clock_;
  entries_.emplace(key, Entry{raster, clock_, clock_, recurring});
  return raster;
}

std::shared_ptr<Image> RasterCache::holdElsewhere(Image image) {
  const std::size_t size = image.pixels().size_bytes();
  *heldElsewhere_ += size;
  return {new Image(std::move(image)), [held = heldElsewhere_, size](const Image* image) {
            *held -= size;
            delete image;
          }};
}

void RasterCache::markShown(std::uint64_t drawing, const Matrix& scale) {
  if (const auto found = entries_.find(keyOf(drawing, scale)); found != entries_.end())
    found->second.lastUsed = ++clock_;
}

std::shared_ptr<const Raster> RasterCache::any(std::uint64_t drawing) const {
  const auto found = entries_.lower_bound({drawing, {std::numeric_limits<long>::min()}});
  return found != entries_.end() && found->first.first == drawing ? found->second.raster : nullptr;
}

bool RasterCache::drawsAhead() const { return workers_->any(); }

bool RasterCache::drawAhead(std::uint64_t drawing, const Matrix& scale, std::size_t bytes,
                            const std::function<Work()>& prepare) {
  if (!workers_->any()) return false;
  const Key key = keyOf(drawing, scale);
  // Asked for again, so wanted soon: kept as if just used.
  if (entries_.contains(key)) {
    markShown(drawing, scale);
    return false;
  }
  if (pending_.contains(key) || keepingOnly_) return true;
  if (bytes == 0) bytes = budget_ / GUESSED_SHARE;
  if (pendingBytes_ + bytes > budget_ / AHEAD_SHARE) return true;
  // What is on the screen stays: pushed out, it would be drawn again on the loop in the next frame. So does
  // what the last frame asked for, such as what a pop-up waits for unseen, which a hold asks for in each
  // frame.
  if (!makeRoom(bytes, wantedSince_)) return true;
  pendingBytes_ += bytes;
  pending_.emplace(key, Pending{workers_->submit(prepare(), bytes), bytes});
  return true;
}

void RasterCache::collect() {
  // The new frame begins before what comes in, which makes room from what the last frame did not show, and
  // may take back work still queued.
  const std::uint64_t began = clock_;
  std::vector<decltype(pending_)::node_type> finished;
  for (auto pending = pending_.begin(); pending != pending_.end();) {
    if (workers_->finished(*pending->second.job)) {
      pendingBytes_ -= pending->second.bytes;
      finished.push_back(pending_.extract(pending++));
    } else {
      ++pending;
    }
  }
  for (auto& node : finished) {
    try {
      keep(node.key(), workers_->take(*node.mapped().job));
    } catch (const std::exception&) {
      // Drawn again when needed, on the loop, where the failure is reported.
    }
  }
  wantedSince_ = std::exchange(shownSince_, began);
}

RasterCache::Entries::iterator RasterCache::leastWanted(std::uint64_t keptFrom) {
  const bool shielded = recurringBytes_ <= budget_ / RECURRING_SHARE;
  auto least = entries_.end();
  const auto rank = [&](const Entry& entry) {
    return std::pair{shielded && entry.recurring, entry.lastUsed};
  };
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.lastUsed > keptFrom) continue;
    if (least == entries_.end() || rank(entry->second) < rank(least->second)) least = entry;
  }
  return least;
}

bool RasterCache::makeRoom(std::size_t size, std::uint64_t keptFrom) {
  while (bytes_ + pendingBytes_ + *heldElsewhere_ + size > budget_) {
    const auto least = leastWanted(keptFrom);
    if (least == entries_.end()) return false;
    dropped_.push_back(least->first);
    if (dropped_.size() > DROPPED_REMEMBERED) dropped_.pop_front();
    drop(least);
  }
  return true;
}

RasterCache::Entries::iterator RasterCache::drop(Entries::iterator entry) {
  const std::size_t size = entry->second.raster->image.pixels().size_bytes();
  bytes_ -= size;
  if (entry->second.recurring) recurringBytes_ -= size;
  return entries_.erase(entry);
}

RasterCache::Scratch::~Scratch() {
  for (auto entry = cache_.entries_.begin(); entry != cache_.entries_.end();) {
    entry = entry->second.made > since_ ? cache_.drop(entry) : std::next(entry);
  }
}

}  // namespace rt
