#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

class Workers;
class WorkerJob;

/// Rasters by drawing and scale. Beyond a budget of some screenfuls the least recently used are dropped, but
/// those that came back after being dropped, such as the fades and frames that every scene shows, go last
/// while they take no more than an eighth of the budget; more would crowd out the scene that shows.
/// Rasters may also be drawn ahead on worker threads; those count against the budget from when they are asked
/// for, at their expected size. The pictures that the game keeps of its own, such as a snapshot or a page
/// about to curl, take from the same budget while they live, so that one figure bounds all the pixels kept
/// whatever the scene.
class RasterCache {
 public:
  using Work = std::function<Raster()>;

  /// With no workers, nothing is drawn ahead.
  RasterCache(int screenWidth, int screenHeight, int workers = 0);
  ~RasterCache();

  /// Sets the budget for a screen of that many pixels.
  void fitTo(int screenWidth, int screenHeight);
  std::size_t bytes() const { return bytes_; }
  /// What the pictures kept outside the cache take.
  std::size_t heldElsewhere() const { return *heldElsewhere_; }

  /// The image, counted against the budget for as long as the pointer or one of its copies lives, on any
  /// thread and even after the cache has gone.
  std::shared_ptr<Image> holdElsewhere(Image image);

  /// The raster at hand; else waits for the one on its way, or has `make` draw it now, after making room for
  /// the `bytes` it is expected to take (0 if not known), so that its pixels can take those of what is
  /// dropped.
  std::shared_ptr<const Raster> get(std::uint64_t drawing, const Matrix& scale,
                                    const std::function<Raster()>& make, std::string_view what = {},
                                    std::size_t bytes = 0);
  /// The raster, if at hand, is on the screen: kept as if just used.
  void markShown(std::uint64_t drawing, const Matrix& scale);
  /// The drawing at whatever scale is at hand; null if at none.
  std::shared_ptr<const Raster> any(std::uint64_t drawing) const;

  /// Has a worker draw what `prepare` returns, unless the raster is at hand or on its way, or the budget has
  /// no room for so many `bytes` more (0 if not known yet) without dropping what was used since the frame
  /// before this one began. `prepare` runs here, the work it returns on another thread. True while the raster
  /// is not at hand, whether on its way or not yet taken on.
  bool drawAhead(std::uint64_t drawing, const Matrix& scale, std::size_t bytes,
                 const std::function<Work()>& prepare);
  /// Takes in what the workers have finished, at the start of a frame. A drawing that failed is forgotten, to
  /// fail again, with its message, if it is ever needed.
  void collect();
  bool drawsAhead() const;

  /// What the loop has spent on art, so that the benchmark can say where a slow frame went. A piece drawn
  /// inside another counts once, with the outer one's time.
  struct Tally {
    int drawnHere = 0, waitedFor = 0, measuredHere = 0;
    double drawingMs = 0, waitingMs = 0, measuringMs = 0;
    /// The piece that took longest since `longest` was last cleared, with its size and how it came.
    std::string longest;
    double longestMs = 0;
  };
  const Tally& tally() const { return tally_; }
  /// Starts looking for the longest piece afresh.
  void forgetLongest() {
    tally_.longest.clear();
    tally_.longestMs = 0;
  }
  /// Times the loop's measuring of a piece.
  template <typename Measuring>
  auto measuring(Measuring&& measure) {
    ++tally_.measuredHere;
    const auto start = now();
    auto measures = measure();
    tally_.measuringMs += since(start);
    return measures;
  }

  /// While one of these lives, asking to draw ahead keeps what is at hand as if just used and takes nothing
  /// on, so that all of a set of art can be kept before room is made for what of it is missing.
  class KeepingOnly {
   public:
    explicit KeepingOnly(RasterCache& cache) : cache_(cache), was_(std::exchange(cache.keepingOnly_, true)) {}
    KeepingOnly(const KeepingOnly&) = delete;
    KeepingOnly& operator=(const KeepingOnly&) = delete;
    ~KeepingOnly() { cache_.keepingOnly_ = was_; }

   private:
    RasterCache& cache_;
    bool was_;
  };

  /// Runs `ask`, which asks for art to be drawn ahead, twice: first only keeping what of it is at hand, then
  /// asking for what is missing, so that the room that this makes is not taken from the rest. Once only if
  /// already keeping, or if `ask` says whether any is still to come and none is. Returns what the last run
  /// returns.
  template <typename Ask>
  auto keepingFirst(Ask&& ask) {
    if (keepingOnly_) return ask();
    constexpr bool SAYS_WHAT_IS_TO_COME = std::is_same_v<decltype(ask()), bool>;
    {
      const KeepingOnly keeping(*this);
      if constexpr (SAYS_WHAT_IS_TO_COME) {
        // All of it at hand, as it mostly is when asked for in each frame: nothing to ask for.
        if (!ask()) return false;
      } else {
        ask();
      }
    }
    return ask();
  }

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
    /// Made again after being dropped.
    bool recurring;
  };
  using Entries = std::map<Key, Entry>;
  struct Pending {
    std::shared_ptr<WorkerJob> job;
    std::size_t bytes;
  };

  static Key keyOf(std::uint64_t drawing, const Matrix& scale);
  static double now();
  static double since(double start) { return now() - start; }
  /// Makes the raster by `make`, as `how` ("drawn here" or "waited for"), and tallies it.
  Raster tallied(const std::function<Raster()>& make, std::string_view what, const char* how, int& count,
                 double& milliseconds);
  std::shared_ptr<const Raster> keep(const Key& key, Raster raster);
  /// Drops the least recently used, but none used after `keptFrom`, until what is kept here and elsewhere,
  /// what is on its way and `size` fit in the budget; false if they do not.
  bool makeRoom(std::size_t size, std::uint64_t keptFrom = std::numeric_limits<std::uint64_t>::max());
  /// Makes room from what the frame does not show, then from what no worker has begun to draw ahead, and
  /// failing that from any.
  void makeRoomFor(std::size_t size);
  /// Takes back the work asked for last that no worker has begun; false if there is none.
  bool takeBackLatest();
  Entries::iterator drop(Entries::iterator entry);
  /// What to drop first among those used up to `keptFrom`; the end if none is.
  Entries::iterator leastWanted(std::uint64_t keptFrom);

  Entries entries_;
  std::unique_ptr<Workers> workers_;
  /// Work handed to the workers, with the bytes it was guessed to take.
  std::map<Key, Pending> pending_;
  std::size_t pendingBytes_ = 0;
  std::shared_ptr<std::atomic<std::size_t>> heldElsewhere_ = std::make_shared<std::atomic<std::size_t>>(0);
  std::size_t budget_ = 0;
  std::size_t bytes_ = 0;
  std::size_t recurringBytes_ = 0;
  /// The drawings dropped last, oldest first, to know those that come back.
  std::deque<Key> dropped_;
  std::uint64_t clock_ = 0;
  /// The clock when the frame began: what was used since is on the screen, or wanted for it.
  std::uint64_t shownSince_ = 0;
  /// The clock when the frame before began: what was used since was on the screen or asked for in that frame.
  std::uint64_t wantedSince_ = 0;
  Tally tally_;
  int drawingDepth_ = 0;
  bool keepingOnly_ = false;
};

}  // namespace rt
