#pragma once
// Engine internals shared by its own source files (not for the game).

#include <exception>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/store/log.h"

namespace eng {

// One started routine. `root` is the routine the owner started; the innermost awaited child
// (followed through promise().child) holds the wait that decides when it resumes.
struct Engine::RoutineSlot {
  RoutineId id = 0;
  Component* owner = nullptr;
  Routine::Handle root;
  double wakeGameTime = 0;  // for GameSeconds waits: resume when time.time >= this
  double wakeRealTime = 0;  // for RealSeconds waits
  int64_t startFrame = 0;   // NextFrame waits resume on a later frame than this
  bool dead = false;        // stopped; removed at a safe point
  ~RoutineSlot() {
    if (root) root.destroy();  // destroys nested children through their temporaries
  }
};

// Owns the live tweens. Implemented in tween.cpp.
class Engine::TweenSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem();
  // dt: scaled game seconds of this frame; realDt: unscaled.
  void Update(double dt, double realDt);
  void OnObjectDestroyed(SceneObject* o);
  size_t Count() const;
  struct Impl;
  std::unique_ptr<Impl> impl;
};

// Defined in scene.cpp: every object reference a component holds.
void ForEachObjectRef(Component& c, const std::function<void(SceneObject*&)>& fn);

// Helpers of the engine's parts (life, screens, frame, input, drawing).
namespace internal {

// Marks the engine as inside a frame or a screen switch, where freeing the screen would pull the
// floor from under the running callback.
struct BusyScope {
  explicit BusyScope(Engine* e) : engine(e), outer(e->busy_) { e->busy_ = true; }
  ~BusyScope() { Leave(); }
  void Leave() {
    if (!outer && engine) engine->busy_ = false;
    engine = nullptr;
  }
  Engine* engine;
  bool outer;
};

inline std::string Describe(const Component* c) {
  std::string type = c->type() ? c->type()->name : std::string("component");
  return type + " on " + (c->object() ? c->object()->Path() : std::string("?"));
}

// Runs a component callback; an exception ends that callback only.
template <class F>
void Guard(Component* c, const char* what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogLine(Describe(c), ": ", what, " failed: ", e.what());
  } catch (...) {
    LogLine(Describe(c), ": ", what, " failed");
  }
}

inline void Collect(SceneObject& o, std::vector<SceneObject*>* out) {
  out->push_back(&o);
  for (size_t i = 0; i < o.children().size(); ++i) Collect(*o.children()[i], out);
}

// Shown objects, parents before children.
inline void CollectShown(SceneObject& o, std::vector<SceneObject*>* out) {
  if (!o.activeSelf()) return;
  out->push_back(&o);
  for (size_t i = 0; i < o.children().size(); ++i) CollectShown(*o.children()[i], out);
}

template <class T>
T* Enabled(const SceneObject* o) {
  for (auto& c : o->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled) return t;
  return nullptr;
}

}  // namespace internal

}  // namespace eng
