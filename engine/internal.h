#pragma once
// Engine internals shared by its own source files (not for the game).

#include <memory>

#include "engine/engine.h"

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

}  // namespace eng
