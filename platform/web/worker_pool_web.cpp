// The browser build runs on one thread (platform/web/README.md): a task posted to the pool runs
// at once, on the caller's thread, so whoever waits for it never waits.

#include "engine/store/log.h"
#include "platform/worker_pool.h"

namespace plat {

WorkerPool::WorkerPool(int) {}

WorkerPool::~WorkerPool() = default;

void WorkerPool::Post(std::function<void()> task, bool) {
  try {
    task();
  } catch (const std::exception& e) {
    eng::LogLine("worker task failed: ", e.what());
  }
}

size_t WorkerPool::Busy() const { return 0; }

void WorkerPool::Run() {}

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool(0);
  return pool;
}

}  // namespace plat
