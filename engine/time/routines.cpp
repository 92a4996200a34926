// Timed routines: started by components, resumed by the frame loop.

#include <exception>
#include <utility>

#include "engine/internal.h"
#include "engine/store/log.h"

namespace eng {

Engine* SwapCurrentTweenEngine(Engine* e);  // tween.cpp

namespace {

// > 0 while a routine runs (or a pass walks the list): stopped slots are only marked then,
// since a routine may stop itself or its siblings from inside its own step.
thread_local int gRoutineDepth = 0;

// A little slack so that a wait of 1 s over frames of 0.1 s ends on the tenth frame.
constexpr double kTimeSlack = 1e-6;

std::string OwnerPath(const Component* owner) {
  if (!owner || !owner->object()) return "(no owner)";
  return owner->object()->Path();
}

struct DepthGuard {
  Engine* saved;
  explicit DepthGuard(Engine* e) : saved(SwapCurrentTweenEngine(e)) { ++gRoutineDepth; }
  ~DepthGuard() {
    --gRoutineDepth;
    SwapCurrentTweenEngine(saved);
  }
};

}  // namespace

namespace {

// The innermost awaited frame of a routine and the frame that awaits it (null for the root).
void Innermost(Routine::Handle root, Routine::Handle* inner, Routine::Handle* parent) {
  Routine::Handle p{}, h = root;
  while (h.promise().child && !h.done()) {
    p = h;
    h = h.promise().child;
  }
  *inner = h;
  *parent = p;
}

}  // namespace

// Resumes `h` (a frame of the slot's routine) and keeps going until the routine parks on a
// wait or ends: finished children hand control back to their parents, fresh children run.
static void Drive(Engine& engine, Time& time, Routine::Handle root, Routine::Handle h,
                  Component* const& owner, bool& dead, double& wakeGame, double& wakeReal,
                  int64_t& startFrame) {
  DepthGuard guard(&engine);
  for (;;) {
    if (dead) return;
    h.promise().wait = WaitSpec{};
    h.resume();
    if (dead) return;
    Routine::Handle inner, parent;
    Innermost(root, &inner, &parent);
    if (inner.done()) {
      if (!parent) {
        if (auto err = inner.promise().error) {
          try {
            std::rethrow_exception(err);
          } catch (const std::exception& ex) {
            LogLine("Routine of ", OwnerPath(owner), " failed: ", ex.what());
          } catch (...) {
            LogLine("Routine of ", OwnerPath(owner), " failed: unknown exception");
          }
        }
        dead = true;
        return;
      }
      // The child's frame goes with the parent's temporary once the parent moves on.
      parent.promise().child = {};
      h = parent;
      continue;
    }
    const WaitSpec& w = inner.promise().wait;
    if (w.kind == WaitSpec::None) {  // a nested routine that has not run yet
      h = inner;
      continue;
    }
    startFrame = time.frameCount;
    if (w.kind == WaitSpec::GameSeconds) wakeGame = time.time + w.seconds;
    if (w.kind == WaitSpec::RealSeconds) wakeReal = time.unscaledTime + w.seconds;
    return;
  }
}

RoutineId Engine::StartRoutine(Component* owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return 0;
  auto slot = std::make_unique<RoutineSlot>();
  slot->id = nextRoutine_++;
  slot->owner = owner;
  slot->root = h;
  RoutineSlot* s = slot.get();
  RoutineId id = s->id;
  routines_.push_back(std::move(slot));
  Drive(*this, time_, s->root, s->root, s->owner, s->dead, s->wakeGameTime, s->wakeRealTime,
        s->startFrame);
  if (s->dead && gRoutineDepth == 0) {
    // Ended within its first step: drop it now (nothing of it is on the stack any more).
    for (size_t i = routines_.size(); i-- > 0;)
      if (routines_[i].get() == s) {
        auto gone = std::move(routines_[i]);
        routines_.erase(routines_.begin() + static_cast<long>(i));
        break;
      }
  }
  return id;
}

namespace {

template <class Slots>
void Sweep(Slots& routines) {
  if (gRoutineDepth > 0) return;
  bool any = false;
  for (auto& s : routines) any = any || s->dead;
  if (!any) return;
  Slots gone;
  size_t w = 0;
  for (size_t i = 0; i < routines.size(); ++i) {
    if (routines[i]->dead) {
      gone.push_back(std::move(routines[i]));
      continue;
    }
    if (w != i) routines[w] = std::move(routines[i]);
    ++w;
  }
  routines.resize(w);
  // Destroying frames runs their locals' destructors, which may touch the routine list.
  ++gRoutineDepth;
  gone.clear();
  --gRoutineDepth;
}

}  // namespace

void Engine::StopRoutine(RoutineId id) {
  for (auto& s : routines_)
    if (s->id == id) s->dead = true;
  Sweep(routines_);
}

void Engine::StopRoutines(Component* owner) {
  if (!owner) return;
  for (auto& s : routines_)
    if (s->owner == owner) s->dead = true;
  Sweep(routines_);
}

size_t Engine::RoutineCount() const {
  size_t n = 0;
  for (auto& s : routines_)
    if (!s->dead) ++n;
  return n;
}

void Engine::RunRoutines(WaitSpec::Kind phase) {
  {
    DepthGuard guard(this);
    // Routines started during this pass have had their first step; they wait for the next.
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
      RoutineSlot* s = routines_[i].get();
      if (s->dead) continue;
      Routine::Handle inner, parent;
      Innermost(s->root, &inner, &parent);
      const WaitSpec& w = inner.promise().wait;
      bool ready = false;
      if (phase == WaitSpec::EndOfFrame) {
        ready = w.kind == WaitSpec::EndOfFrame;
      } else if (w.kind != WaitSpec::EndOfFrame && time_.frameCount > s->startFrame) {
        switch (w.kind) {
          case WaitSpec::GameSeconds:
            ready = time_.time + kTimeSlack >= s->wakeGameTime;
            break;
          case WaitSpec::RealSeconds:
            ready = time_.unscaledTime + kTimeSlack >= s->wakeRealTime;
            break;
          case WaitSpec::NextFrame:
            ready = true;
            break;
          case WaitSpec::Until:
            try {
              ready = !w.until || w.until();
            } catch (const std::exception& ex) {
              LogLine("Routine of ", OwnerPath(s->owner), " failed: ", ex.what());
              s->dead = true;
            } catch (...) {
              LogLine("Routine of ", OwnerPath(s->owner), " failed: unknown exception");
              s->dead = true;
            }
            break;
          default:
            ready = true;
            break;
        }
      }
      if (!ready || s->dead) continue;
      Drive(*this, time_, s->root, inner, s->owner, s->dead, s->wakeGameTime, s->wakeRealTime,
            s->startFrame);
    }
  }
  Sweep(routines_);
}

void Engine::OnComponentDestroyed(Component* c) {
  if (!c) return;
  for (auto& s : routines_)
    if (s->owner == c) {
      s->dead = true;
      s->owner = nullptr;
    }
  Sweep(routines_);
}

void Engine::OnObjectDestroyed(SceneObject* o) {
  if (!o) return;
  for (auto& s : routines_)
    if (s->owner && s->owner->object() == o) {
      s->dead = true;
      s->owner = nullptr;
    }
  Sweep(routines_);
  tweens().OnObjectDestroyed(o);
}

}  // namespace eng
