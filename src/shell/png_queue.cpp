/*
 * Writes RGB frames to PNG files on worker threads. Push queues a frame, blocking while capacity
 * jobs already wait, and Finish waits until the queue is empty and no worker is busy. Every wait
 * ends early once a worker has recorded a failure, which both Push and Finish then rethrow.
 */
#include "shell/png_queue.h"

namespace nt {

TPngQueue::TPngQueue(int width, int height, TPngCompression compression, int threads, size_t capacity)
    : width_(width), height_(height), compression_(compression), capacity_(capacity) {
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

TPngQueue::~TPngQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void TPngQueue::RethrowFailure() {
  if (failure_) std::rethrow_exception(failure_);
}

void TPngQueue::Push(std::string path, std::vector<uint8_t> rgb) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return jobs_.size() < capacity_ || failure_; });
  RethrowFailure();
  jobs_.push_back({std::move(path), std::move(rgb)});
  changed_.notify_all();
}

void TPngQueue::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return (jobs_.empty() && busy_ == 0) || failure_; });
  RethrowFailure();
}

void TPngQueue::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return !jobs_.empty() || stopping_; });
    // While stopping, queued jobs are still written. After a failure, a worker quits at its next
    // wake-up and leaves queued jobs unwritten.
    if (jobs_.empty() || failure_) return;
    TJob job = std::move(jobs_.front());
    jobs_.pop_front();
    ++busy_;
    changed_.notify_all();
    lock.unlock();
    std::exception_ptr failed;
    try {
      WritePng(job.path, width_, height_, 3, job.rgb, compression_);
    } catch (...) {
      failed = std::current_exception();
    }
    lock.lock();
    --busy_;
    // Only the first failure is kept.
    if (failed && !failure_) failure_ = failed;
    changed_.notify_all();
  }
}

}  // namespace nt
