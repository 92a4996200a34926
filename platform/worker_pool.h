#pragma once
// A few threads that run tasks off the main loop: picture decoding, capture encoding. A task
// must own (or share) everything it touches; tasks still queued when the pool goes are dropped.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace plat {

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // `urgent` tasks jump the queue (a picture on screen before one being prepared).
  void Post(std::function<void()> task, bool urgent = false);
  // Tasks queued or running.
  size_t Busy() const;
  int threads() const { return static_cast<int>(threads_.size()); }

  // The process's pool: a quarter of the cores, between 2 and 4 threads.
  static WorkerPool& Shared();

 private:
  void Run();
  mutable std::mutex mu_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> queue_;
  size_t running_ = 0;
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace plat
