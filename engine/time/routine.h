#pragma once
// Timed routines as C++20 coroutines, resumed by the frame loop.
//
//   eng::Routine Blink(SceneObject* o) {
//     co_await eng::Wait(1.5f);          // game seconds (stops while the time scale is 0)
//     co_await eng::WaitRealtime(1.f);   // real seconds
//     co_await eng::EndOfFrame();        // after this frame's updates
//     co_await eng::NextFrame();         // next frame's update pass
//     co_await eng::WaitUntil([&] { return ready; });
//     co_await Other();                  // runs a nested routine to its end
//   }
//   component->StartCoroutine(Blink(o));
//
// The handle is destroyed with the routine; an exception inside a routine is logged and ends
// that routine only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace eng {

using RoutineId = uint64_t;

struct WaitSpec {
  enum Kind { None, GameSeconds, RealSeconds, EndOfFrame, NextFrame, Until } kind = None;
  double seconds = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    WaitSpec wait;                              // what the innermost frame waits for
    std::coroutine_handle<promise_type> child;  // nested routine being awaited
    std::coroutine_handle<> parent;             // who awaits this one
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  Handle handle() const { return h_; }
  Handle release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  bool done() const { return !h_ || h_.done(); }

  // Awaiting a Routine runs it as a nested step of the caller.
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> parent) noexcept {
      parent.promise().child = child;
      child.promise().parent = parent;
    }
    void await_resume() {
      if (child && child.promise().error) std::rethrow_exception(child.promise().error);
    }
  };
  // The nested routine lives in the awaiting frame's temporary until it finishes.
  Awaiter operator co_await() && { return Awaiter{h_}; }

 private:
  Handle h_;
};

// Awaitable that parks the current routine with a wait spec.
struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(spec); }
  void await_resume() const noexcept {}
};

inline WaitAwaiter Wait(double gameSeconds) {
  return {WaitSpec{WaitSpec::GameSeconds, gameSeconds, {}}};
}
inline WaitAwaiter WaitRealtime(double realSeconds) {
  return {WaitSpec{WaitSpec::RealSeconds, realSeconds, {}}};
}
inline WaitAwaiter EndOfFrame() { return {WaitSpec{WaitSpec::EndOfFrame, 0, {}}}; }
inline WaitAwaiter NextFrame() { return {WaitSpec{WaitSpec::NextFrame, 0, {}}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> pred) {
  return {WaitSpec{WaitSpec::Until, 0, std::move(pred)}};
}

}  // namespace eng
