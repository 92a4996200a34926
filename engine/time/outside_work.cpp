// Holds for work running off the main loop, which runs on simulated time wait for.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "engine/engine.h"

namespace eng {

namespace internal {

// Counts work under way off the main loop and lets a caller wait, up to a time limit, for that
// count to reach zero.
struct OutsideWork {
  std::mutex mu;
  std::condition_variable cv;
  int holds = 0;
};

}  // namespace internal

namespace {

struct Hold {
  // Shared ownership keeps the mutex and the counter valid even when the last hold is dropped
  // after the engine is gone.
  std::shared_ptr<internal::OutsideWork> work;
  explicit Hold(std::shared_ptr<internal::OutsideWork> w) : work(std::move(w)) {
    std::lock_guard lock(work->mu);
    ++work->holds;
  }
  ~Hold() {
    {
      std::lock_guard lock(work->mu);
      --work->holds;
    }
    work->cv.notify_all();
  }
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
};

}  // namespace

std::shared_ptr<void> Engine::HoldForOutsideWork() {
  if (!outside_) outside_ = std::make_shared<internal::OutsideWork>();
  return std::make_shared<Hold>(outside_);
}

bool Engine::SettleOutsideWork(double seconds) {
  // No hold was ever taken, so there is nothing to wait for; below, false means the time ran out
  // first.
  if (!outside_) return true;
  std::unique_lock lock(outside_->mu);
  return outside_->cv.wait_for(lock, std::chrono::duration<double>(seconds),
                               [this] { return outside_->holds == 0; });
}

}  // namespace eng
