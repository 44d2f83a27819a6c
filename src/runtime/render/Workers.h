#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "runtime/render/RasterCache.h"

namespace rt {

class WorkerJob;

/// A few threads that turn drawings into pixels ahead of need. A piece of work must own everything it reads:
/// it shares nothing with the loop, and it may still run after whoever asked for it is gone.
class Workers {
 public:
  using Work = std::function<Raster()>;
  using Job = WorkerJob;

  /// With no threads nothing is drawn ahead, and the loop draws everything itself when it needs it.
  explicit Workers(int threads);
  /// Drops the work that no thread has begun and waits for the rest.
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  /// As many as leave a core to the loop, and few enough not to crowd a phone.
  static int suitableCount();
  bool any() const { return !threads_.empty(); }

  /// Work expected to make a raster of so many `bytes`. Drawing holds layers as large as the piece besides,
  /// so a thread begins the next piece only while the pieces being drawn leave room for it under the limit;
  /// one piece is always drawn, however large.
  std::shared_ptr<Job> submit(Work work, std::size_t bytes);
  void limitDrawing(std::size_t bytes);
  bool finished(const Job& job) const;
  /// Takes back the work submitted last that no thread has begun; null if there is none.
  std::shared_ptr<Job> takeBackLast();
  /// The job's raster, on the calling thread: waits for a job that a worker has begun, and does one that none
  /// has. What the work threw, it throws here.
  Raster take(Job& job);

 private:
  void serve();
  /// Whether a thread may begin the first piece of work queued.
  bool nextFits() const;

  mutable std::mutex mutex_;
  std::condition_variable queued_, done_;
  std::deque<std::shared_ptr<Job>> queue_;
  /// What the pieces being drawn are expected to take, and how much that may be.
  std::size_t drawingBytes_ = 0;
  std::size_t drawingLimit_ = SIZE_MAX;
  bool stopping_ = false;
  std::vector<std::jthread> threads_;
};

/// One piece of work, from its submission until the loop takes its raster.
class WorkerJob {
  friend class Workers;
  std::function<Raster()> work_;
  std::size_t bytes_ = 0;
  bool done_ = false;
  std::optional<Raster> raster_;
  std::exception_ptr error_;
};

}  // namespace rt
