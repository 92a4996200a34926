// The frame: posted tasks, input, fixed steps, Start and Update, routines, tweens, destroys and the
// screen switch.

#include "engine/engine.h"

#include "engine/input/back_key.h"
#include "engine/internal.h"
#include "engine/store/log.h"

namespace eng {

using namespace internal;

namespace {

constexpr int kMaxFixedStepsPerFrame = 8;  // a long stall must not freeze the game catching up

}  // namespace

void Engine::Post(std::function<void()> fn) {
  std::lock_guard<std::mutex> lock(postMu_);
  posted_.push_back(std::move(fn));
}

void Engine::Frame(double realDt) {
  if (!(realDt >= 0)) realDt = 0;
  BusyScope busy(this);
  ++time_.frameCount;
  time_.unscaledDeltaTime = realDt;
  time_.unscaledTime += realDt;
  double scale = time_.timeScale > 0 ? time_.timeScale : 0;
  time_.deltaTime = realDt * scale;
  time_.time += time_.deltaTime;

  std::vector<std::function<void()>> tasks;
  {
    std::lock_guard<std::mutex> lock(postMu_);
    tasks.swap(posted_);
  }
  for (auto& t : tasks) {
    try {
      t();
    } catch (const std::exception& e) {
      LogLine("posted task failed: ", e.what());
    }
  }

  std::vector<PointerEvent> events;
  events.swap(pointerEvents_);
  for (auto& e : events) HandlePointer(e);
  // Before Update: a screen's own test of the key sees it only when nothing here took it.
  if (input_.GetKeyDown("Back") && HandleBackKey(*this)) input_.keysDown.erase("Back");

  auto liveComponents = [this](std::vector<Component*>* out) {
    std::vector<SceneObject*> objs;
    if (active_)
      for (size_t i = 0; i < active_->roots_.size(); ++i) CollectShown(*active_->roots_[i], &objs);
    for (size_t i = 0; i < persistent_->roots_.size(); ++i)
      CollectShown(*persistent_->roots_[i], &objs);
    for (auto* o : objs)
      for (auto& c : o->components_) out->push_back(c.get());
  };
  // Still shown, enabled and not going away; catches up on OnEnable/OnDisable for `enabled`.
  auto ready = [this](Component* c) {
    SceneObject* o = c->object_;
    if (!c->awoken_ || o->destroyPending_ || !o->IsShown() || !IsLive(o->scene_)) return false;
    if (c->enabled != c->enabledCalled_) {
      c->enabledCalled_ = c->enabled;
      if (c->enabled)
        Guard(c, "OnEnable", [c] { c->OnEnable(); });
      else
        Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (!c->enabled) return false;
    if (!c->started_) {
      c->started_ = true;
      Guard(c, "Start", [c] { c->Start(); });
    }
    return c->enabled && !o->destroyPending_ && o->IsShown();
  };

  fixedAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (time_.fixedDeltaTime > 0 && fixedAccumulator_ >= time_.fixedDeltaTime - 1e-9) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    if (++steps > kMaxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;
      break;
    }
    std::vector<Component*> comps;
    liveComponents(&comps);
    for (auto* c : comps)
      if (ready(c)) Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    StepPhysics();
  }

  {
    std::vector<Component*> comps;
    liveComponents(&comps);
    for (auto* c : comps) ready(c);  // every Start before the first Update
    for (auto* c : comps)
      if (ready(c)) Guard(c, "Update", [c] { c->Update(); });
  }

  RunRoutines(WaitSpec::None);
  tweens_->Update(time_.deltaTime, realDt);
  RunRoutines(WaitSpec::EndOfFrame);
  FlushDestroys();
  busy.Leave();  // the switch below is the safe point
  DoSwitchScene();
  input_.keysDown.clear();
}

}  // namespace eng
