// Captured frames written as PNG files on threads of their own, so that
// encoding overlaps drawing. At most a few frames wait: Push blocks beyond
// that, so memory stays flat however long the capture.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "resources/png_file.h"

namespace nt {

class TPngQueue {
 public:
  TPngQueue(int width, int height, TPngCompression compression, int threads, size_t capacity);
  // Writes what is queued, then stops the threads.
  ~TPngQueue();
  TPngQueue(const TPngQueue&) = delete;
  TPngQueue& operator=(const TPngQueue&) = delete;

  // Queues one RGB frame (top row first) for `path`. Rethrows the first
  // failure of an earlier write, after which nothing more is written.
  void Push(std::string path, std::vector<uint8_t> rgb);
  // Waits until every queued frame is on disk; rethrows the first failure.
  void Finish();

 private:
  struct TJob {
    std::string path;
    std::vector<uint8_t> rgb;
  };
  void Work();
  void RethrowFailure();

  const int width_, height_;
  const TPngCompression compression_;
  const size_t capacity_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<TJob> jobs_;
  size_t busy_ = 0;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

}  // namespace nt
