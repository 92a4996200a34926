/*
 * Threads started by the constructor wait in Run for tasks that Post queues. One mutex guards the
 * queue, the running count and the stop flag, but is released while a task runs.
 */
#include "platform/worker_pool.h"

#include <algorithm>

#include "engine/store/log.h"

namespace plat {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mu_);
    stop_ = true;
    queue_.clear();
  }
  cv_.notify_all();
  // Waits for tasks already running to finish.
  for (auto& t : threads_) t.join();
}

void WorkerPool::Post(std::function<void()> task, bool urgent) {
  {
    std::lock_guard lock(mu_);
    if (urgent)
      queue_.push_front(std::move(task));
    else
      queue_.push_back(std::move(task));
  }
  cv_.notify_one();
}

size_t WorkerPool::Busy() const {
  std::lock_guard lock(mu_);
  return queue_.size() + running_;
}

void WorkerPool::Run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mu_);
      cv_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      // Checked before the queue, so stopping wins over waiting work.
      if (stop_) return;
      task = std::move(queue_.front());
      queue_.pop_front();
      // Counted under the lock that removed the task, so Busy misses none.
      ++running_;
    }
    try {
      task();
    } catch (const std::exception& e) {
      eng::LogLine("worker task failed: ", e.what());
    }
    std::lock_guard lock(mu_);
    --running_;
  }
}

WorkerPool& WorkerPool::Shared() {
  // 12 cores give 3 threads; an unknown count, reported as 0, gives 2.
  static WorkerPool pool(
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 2, 4));
  return pool;
}

}  // namespace plat
