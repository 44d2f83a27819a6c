#include "runtime/render/Workers.h"

#include <algorithm>
#include <utility>

#include "runtime/Memory.h"

namespace rt {

namespace {
/// Each drawing holds layers as large as the piece; more threads held more memory than they saved time.
constexpr int MOST_THREADS = 2;
}  // namespace

Workers::Workers(int threads) {
  if (threads > 0) shareHeapsBetweenThreads();
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { serve(); });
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

std::shared_ptr<Workers::Job> Workers::submit(Work work) {
  auto job = std::make_shared<Job>();
  job->work_ = std::move(work);
  {
    const std::scoped_lock lock(mutex_);
    queue_.push_back(job);
  }
  queued_.notify_one();
  return job;
}

bool Workers::finished(const Job& job) const {
  const std::scoped_lock lock(mutex_);
  return job.done_;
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
  bool drew = false;
  while (true) {
    if (std::exchange(drew, false) && queue_.empty()) {
      lock.unlock();
      releaseThreadFonts();
      lock.lock();
    }
    queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    const std::shared_ptr<Job> job = std::move(queue_.front());
    queue_.pop_front();
    const Work work = std::exchange(job->work_, {});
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
    drew = true;
    done_.notify_all();
  }
}

}  // namespace rt
