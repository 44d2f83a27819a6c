#include "runtime/render/Workers.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "runtime/Memory.h"

namespace rt {

namespace {
/// Each drawing holds layers as large as the piece; more threads held more memory than they saved time.
constexpr int MOST_THREADS = 2;
}  // namespace

Workers::Workers(int threads) {
  if (threads > 0) shareHeapsBetweenThreads();
  for (int i = 0; i < threads; ++i) threads_.push_back(drawingThread("draw", [this] { serve(); }));
}

Workers::~Workers() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  threads_.clear();
}

int Workers::suitableCount() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, MOST_THREADS);
}

std::shared_ptr<Workers::Job> Workers::submit(Work work, std::size_t bytes) {
  auto job = std::make_shared<Job>();
  job->work_ = std::move(work);
  job->bytes_ = bytes;
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(job);
  }
  queued_.notify_one();
  return job;
}

void Workers::limitDrawing(std::size_t bytes) {
  {
    const std::scoped_lock lock(mutex_);
    drawingLimit_ = bytes;
  }
  queued_.notify_all();
}

bool Workers::nextFits() const {
  return !queue_.empty() && (drawingBytes_ == 0 || drawingBytes_ + queue_.front()->bytes_ <= drawingLimit_);
}

bool Workers::finished(const Job& job) const {
  const std::scoped_lock lock(mutex_);
  return job.done_;
}

std::shared_ptr<Workers::Job> Workers::takeBackLast() {
  const std::scoped_lock lock(mutex_);
  if (queue_.empty()) return nullptr;
  std::shared_ptr<Job> job = std::move(queue_.back());
  queue_.pop_back();
  job->work_ = {};
  return job;
}

Raster Workers::take(Job& job) {
  std::unique_lock lock(mutex_);
  if (job.work_) {
    const Work work = std::exchange(job.work_, {});
    std::erase_if(queue_, [&](const auto& queued) { return queued.get() == &job; });
    lock.unlock();
    return work();
  }
  done_.wait(lock, [&] { return job.done_; });
  if (job.error_) std::rethrow_exception(job.error_);
  return std::move(*job.raster_);
}

void Workers::serve() {
  std::unique_lock lock(mutex_);
  // Fonts are let go once the queue is empty and no font matching of this thread's runs; until then they are
  // tried again every so often.
  constexpr auto FONTS_AGAIN = std::chrono::milliseconds(20);
  bool holdsFonts = false;
  // The queue is taken in turn: a large piece that waits for room holds back those after it, which would
  // otherwise keep it waiting.
  const auto woken = [this] { return stopping_ || nextFits(); };
  while (true) {
    if (holdsFonts && queue_.empty()) {
      lock.unlock();
      holdsFonts = !releaseThreadFonts();
      lock.lock();
    }
    if (holdsFonts) {
      queued_.wait_for(lock, FONTS_AGAIN, woken);
    } else {
      queued_.wait(lock, woken);
    }
    if (stopping_) return;
    if (!nextFits()) continue;
    const std::shared_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    const Work work = std::exchange(job->work_, {});
    drawingBytes_ += job->bytes_;
    lock.unlock();
    std::optional<Raster> raster;
    std::exception_ptr error;
    try {
      raster = work();
    } catch (...) {
      error = std::current_exception();
    }
    lock.lock();
    job->raster_ = std::move(raster);
    job->error_ = error;
    job->done_ = true;
    drawingBytes_ -= job->bytes_;
    holdsFonts = true;
    done_.notify_all();
    queued_.notify_all();
  }
}

}  // namespace rt
